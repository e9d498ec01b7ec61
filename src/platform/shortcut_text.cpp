/*
 * Rewrites shortcut names outside macOS: "Save (Shift+Cmd+S)" becomes "Save (Shift+Ctrl+S)".
 */
#include "platform/shortcut_text.h"

namespace hobwright {

QString shortcutText(const QString& text) {
#ifdef Q_OS_MACOS
    return text;
#else
    QString result = text;
    return result.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
#endif
}

} // namespace hobwright
