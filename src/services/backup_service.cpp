// Placeholder implementation; the full service is built with the services work.
#include "services/backup_service.h"

namespace hobwright {

QString BackupService::getBackupDirectory() { return QString(); }
std::optional<QString> BackupService::createBackup(const QString&) { return std::nullopt; }
QList<BackupInfo> BackupService::getBackups(const std::optional<QString>&) { return {}; }
bool BackupService::deleteBackup(const BackupInfo&) { return false; }
qint64 BackupService::getTotalBackupSize() { return 0; }
void BackupService::clearAllBackups() {}

} // namespace hobwright
