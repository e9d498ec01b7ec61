#pragma once

#include "theme/hobwright_theme.h"

#include <QColor>
#include <QString>

namespace hobwright::appinfo {

// From project(VERSION) in CMake, like the package and both programs.
inline const QString version = QStringLiteral(HOBWRIGHT_VERSION);
inline const QString makerName = QStringLiteral("Hobwright Labs");
inline const QString donationUrl = QStringLiteral("https://buymeacoffee.com/hobwright");
inline const QColor donationColor = palette::donation;

} // namespace hobwright::appinfo
