// Placeholder implementation; the full store is built with the services work.
#include "services/settings_service.h"

namespace hobwright {

SettingsService::SettingsService() = default;
SettingsService::~SettingsService() = default;

void SettingsService::init() { _prefs = std::make_unique<QSettings>(); }

TemperatureUnit SettingsService::getTemperatureUnit() const { return TemperatureUnit::fahrenheit; }
void SettingsService::setTemperatureUnit(TemperatureUnit) {}
int SettingsService::fahrenheitToCelsius(int fahrenheit) { return (fahrenheit - 32) * 5 / 9; }
QStringList SettingsService::getRecentFiles() const { return {}; }
void SettingsService::addRecentFile(const QString&) {}
void SettingsService::removeRecentFile(const QString&) {}
void SettingsService::clearRecentFiles() {}
std::optional<QRectF> SettingsService::getWindowBounds() const { return std::nullopt; }
void SettingsService::saveWindowBounds(const QRectF&) {}

SettingsService& settingsService() {
    static SettingsService instance;
    return instance;
}

} // namespace hobwright
