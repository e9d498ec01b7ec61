#pragma once

#include <QString>

#include <optional>

namespace hobwright {

class RecipeBook;
struct MountedVolume;

// The removable drive the open file lay on when it was opened or saved: its folder and name. Save
// never writes into the folder a drive that was taken out leaves behind.
class OpenFileDrive {
public:
    explicit OpenFileDrive(const RecipeBook& book) : _book(book) {}

    // Asked when the file becomes the open one, while its drive is surely there. A file named
    // again on the drive it was on keeps that drive, also when the drive is out at the moment.
    void remember(const std::optional<QString>& path);
    // What to tell when `path` lies on a drive that is no longer plugged in ("USBNAME is not
    // plugged in"): the drive the open file was on, or the folder the open file's drive left.
    std::optional<QString> goneDriveHolding(const QString& path) const;

    static bool isOnVolume(const QString& path, const MountedVolume& volume);

private:
    const RecipeBook& _book;
    QString _root;
    QString _name;
};

} // namespace hobwright
