#pragma once

#include "platform/mounted_volumes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hobwright::file_place {

// Where a file lies, in the words a person knows it by: the label of the drive it is on, else its
// folder, counted from the home folder when it lies inside it ("Documents/old", "~" for the home
// folder itself).
QString placeOf(const QString& path, const QList<MountedVolume>& volumes);

// The file's name, with its place beside it when another path of `others` has the same name, so
// that files of one name are told apart: "HWD310.FA1 — USBSTICK", "HWD310.FA1 — Documents/old".
QString nameTellingApart(const QString& path, const QStringList& others,
                         const QList<MountedVolume>& volumes);

} // namespace hobwright::file_place
