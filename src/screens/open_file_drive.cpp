/*
 * Finds out whether a path lies on a drive unplugged since the open file's path was remembered,
 * and words that for the user. The removable volume's root and name are noted while it is mounted,
 * because the list of volumes no longer has them once it is gone. Later checks compare that root
 * with the volumes mounted at the time.
 */
#include "screens/open_file_drive.h"

#include "platform/mounted_volumes.h"
#include "services/recipe_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace hobwright {

bool OpenFileDrive::isOnVolume(const QString& path, const MountedVolume& volume) {
    // The closing slash keeps similar names apart: root /media/usb holds /media/usb/a.fa1 but not
    // /media/usb2/a.fa1.
    const QString root = QDir::cleanPath(volume.rootPath);
    return QDir::cleanPath(path).startsWith(
        root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

void OpenFileDrive::remember(const std::optional<QString>& path) {
    // A path on the remembered drive keeps root and name without a new lookup, which would lose
    // them if the drive were already out.
    if (path && !_root.isEmpty() && isOnVolume(*path, {_root, _name})) {
        return;
    }
    _root.clear();
    _name.clear();
    if (!path) {
        return;
    }
    for (const MountedVolume& volume : mountedVolumes()->removableVolumes()) {
        if (isOnVolume(*path, volume)) {
            _root = volume.rootPath;
            _name = volume.name;
            return;
        }
    }
}

std::optional<QString> OpenFileDrive::goneDriveHolding(const QString& path) const {
    const std::optional<QString>& open = _book.filePath();
    if (!open) {
        return std::nullopt;
    }
    const QString notPluggedIn =
        QCoreApplication::translate("hobwright::OpenFileDrive", "%1 is not plugged in", "a drive");
    if (!_root.isEmpty() && isOnVolume(path, {_root, QString()})) {
        const QList<MountedVolume> mounted = mountedVolumes()->removableVolumes();
        const bool stillThere =
            std::any_of(mounted.cbegin(), mounted.cend(), [this](const MountedVolume& volume) {
                return QDir::cleanPath(volume.rootPath) == QDir::cleanPath(_root);
            });
        if (!stillThere) {
            return notPluggedIn.arg(_name);
        }
    }
    // Also a drive this computer does not count as removable: the folder is on another file
    // system than when the file was opened, and the file is not in it.
    const bool inOpenFilesFolder =
        QFileInfo(path).absolutePath() == QFileInfo(*open).absolutePath();
    if (inOpenFilesFolder && _book.openFileDriveIsGone()) {
        // The name is empty when no removable volume matched the path, so the sentence names the
        // open file instead.
        return _name.isEmpty()
                   ? QCoreApplication::translate("hobwright::OpenFileDrive",
                                                 "The drive %1 was on is not plugged in", "a file")
                         .arg(QFileInfo(*open).fileName())
                   : notPluggedIn.arg(_name);
    }
    return std::nullopt;
}

} // namespace hobwright
