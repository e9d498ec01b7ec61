#pragma once

#include "models/temperature_unit.h"

#include <QRectF>
#include <QSettings>
#include <QStringList>

#include <memory>
#include <optional>

namespace hobwright {

// The application's preferences over the platform's own per-user store (QSettings): display unit,
// language, recent files, window bounds. Every read works before init() and gives the default;
// every write before init() does nothing. Every value read is measured before it is used: one too
// long for what it holds reads as the default and is dropped from the store when it is opened, and
// a recent file longer than a path can be is dropped from the list.
class SettingsService {
public:
    SettingsService();
    // A service already working on the given store (tests use a throw-away one).
    explicit SettingsService(std::unique_ptr<QSettings> prefs);
    ~SettingsService();

    // Opens the store. Called once at start-up before anything reads settings.
    void init();

    TemperatureUnit getTemperatureUnit() const;
    void setTemperatureUnit(TemperatureUnit unit);

    // The language chosen in the application, or empty to follow the system's.
    QString getLanguage() const;
    void setLanguage(const QString& code);

    // Whether the window is shown in its high-contrast look; the standard look when never chosen.
    bool getHighContrast() const;
    void setHighContrast(bool highContrast);

    // Most recent first, at most five.
    QStringList getRecentFiles() const;
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);
    void clearRecentFiles();

    // Stored bounds are used only when all four values are there, at least 800 by 600, and the
    // top-left corner is not negative.
    std::optional<QRectF> getWindowBounds() const;
    void saveWindowBounds(const QRectF& bounds);

private:
    void _dropOversizedValues();
    std::optional<double> _readNumber(const QString& key) const;
    void _storeRecentFiles(const QStringList& paths);

    std::unique_ptr<QSettings> _prefs;
};

// The application's one settings store.
SettingsService& settingsService();

} // namespace hobwright
