#pragma once

#include <QColor>
#include <QString>

namespace hobwright::appinfo {

// From project(VERSION) in CMake, like the package and both programs.
inline const QString version = QStringLiteral(HOBWRIGHT_VERSION);
inline const QString makerName = QStringLiteral("Hobwright Labs");
inline const QString donationUrl = QStringLiteral("https://buymeacoffee.com/hobwright");
inline const QColor donationColor{0xFF, 0xDD, 0x00};

} // namespace hobwright::appinfo
