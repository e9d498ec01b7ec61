/*
 * Words a file's location for display and adds it to the file name only when another path shares
 * that name. Paths are cleaned before they are compared, and the work is on their text.
 */
#include "widgets/common/file_place.h"

#include <QDir>
#include <QFileInfo>

namespace hobwright::file_place {

namespace {

bool liesUnder(const QString& path, const QString& folder) {
    const QString root = QDir::cleanPath(folder);
    // The closing slash keeps /media/usb from matching /media/usb2/file; a root of "/" already has
    // it. A folder does not lie under itself.
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

QString placeOf(const QString& path, const QList<MountedVolume>& volumes) {
    const QString cleaned = QDir::cleanPath(path);
    // The first matching volume wins, so the order of the list matters when one is mounted inside
    // another.
    for (const MountedVolume& volume : volumes) {
        if (liesUnder(cleaned, volume.rootPath)) {
            return volume.name;
        }
    }
    const QString folder = QFileInfo(cleaned).path();
    const QString home = QDir::cleanPath(QDir::homePath());
    if (folder == home) {
        return QStringLiteral("~");
    }
    if (liesUnder(folder, home)) {
        return QDir(home).relativeFilePath(folder);
    }
    return folder;
}

QString nameTellingApart(const QString& path, const QStringList& others,
                         const QList<MountedVolume>& volumes) {
    const QString name = QFileInfo(path).fileName();
    const QString cleaned = QDir::cleanPath(path);
    for (const QString& other : others) {
        // The file's own path may be among the others and does not count as a namesake.
        if (QDir::cleanPath(other) != cleaned && QFileInfo(other).fileName() == name) {
            return QStringLiteral("%1 \u2014 %2").arg(name, placeOf(path, volumes));
        }
    }
    return name;
}

} // namespace hobwright::file_place
