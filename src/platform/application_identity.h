#pragma once

#include <QString>

namespace hobwright {

// Who the application is to the system: its names (which also place the preferences), version,
// window icon, and the desktop entry that matches its windows to the icon on Wayland.
class ApplicationIdentity {
public:
    // The reverse-DNS name of the desktop entry, the icon, the metainfo and the MIME package.
    static const QString desktopId;

    // Names, version and desktop entry; call before anything reads preferences. Needs no
    // application object, so that --help and --version can be answered without a display.
    static void apply();

    // The logo, 256 pixels, for every window; call once the QApplication exists.
    static void setWindowIcon();
};

} // namespace hobwright
