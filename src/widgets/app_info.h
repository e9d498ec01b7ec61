/*
 * Gathers the version, maker and donation details as `inline` constants, so all files that include
 * them share one object.
 */
#pragma once

#include <QColor>
#include <QString>

namespace hobwright::appinfo {

inline const QString version = QStringLiteral("1.0.2");
inline const QString makerName = QStringLiteral("Hobwright Labs");
inline const QString donationUrl = QStringLiteral("https://buymeacoffee.com/hobwright");
inline const QColor donationColor{0xFF, 0xDD, 0x00};

} // namespace hobwright::appinfo
