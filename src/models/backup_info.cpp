// Placeholder implementation; the full formatting is built with the services work.
#include "models/backup_info.h"

namespace hobwright {

QString BackupInfo::formattedSize() const { return QString::number(size) + QStringLiteral(" B"); }
QString BackupInfo::formattedTimestamp() const { return timestamp.toString(Qt::ISODate); }

} // namespace hobwright
