#pragma once

#include "models/control_byte.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace hobwright {

using SettingsBytes = std::vector<std::uint8_t>;

class Recipe;
using RecipeList = std::vector<Recipe>;
// The home screen's list: recipe identity is the object, so views and commands hold shared
// pointers to the very recipes in the list (two recipes may share a name and bytes).
using RecipeRef = std::shared_ptr<Recipe>;
using RecipeRefs = std::vector<RecipeRef>;

// One stored cooking program: a name and the eight settings bytes of its 36-byte record.
// Record layout: name (28 bytes, one byte per character, zero-padded), then settings bytes
//   0-1 not interpreted, 2 temperature, 3 control byte, 4-6 timer h/m/s, 7 checksum.
// Everything but the name is derived from the bytes on each call.
class Recipe {
    Q_DECLARE_TR_FUNCTIONS(hobwright::Recipe)

public:
    static constexpr int recordSize = 36;
    static constexpr int nameSize = 28;
    static constexpr int settingsSize = 8;
    static constexpr int minTemperature = 75;
    static constexpr int maxTemperature = 510;
    // The highest temperature the edit dialog and the wizard offer.
    static constexpr int maxDialogTemperature = 482;
    static constexpr int maxTimerHours = 255;
    // Above this many degrees the record stores the temperature less 255, with the rollover bit.
    static constexpr int rolloverThreshold = 255;

    explicit Recipe(QString name = QString(),
                    SettingsBytes settings = SettingsBytes(settingsSize, 0));

    // A new recipe with the values stored as the setters store them, so that its bytes are exactly
    // what the cooktop expects (rollover included); settings bytes 0, 1 and 7 are 0. Any
    // temperature a record can hold (0 to 510) is kept, so that a dialog saves a file's odd value
    // unchanged; beyond that, and for a timer out of range, it throws as the setters do.
    static Recipe create(const QString& name, int fahrenheit, std::chrono::seconds timer,
                         Intensity intensity, TimerStart timerStart, TimerEnd timerEnd);

    // Decodes one record. Throws std::invalid_argument unless `bytes` holds exactly 36 bytes.
    static Recipe fromBytes(const QByteArray& bytes);

    // A fresh record with the checksum computed; names are cut to 28 characters.
    QByteArray toBytes() const;

    Recipe copyWith(const QString& newName) const;

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    const SettingsBytes& settings() const { return _settings; }
    void setSettings(SettingsBytes settings) { _settings = std::move(settings); }

    // Degrees Fahrenheit: the temperature byte, plus 255 when the rollover bit is set.
    int temperature() const;
    // Throws std::range_error "Temperature must be 75-510°F" outside that range.
    void setTemperature(int fahrenheit);

    std::chrono::seconds timer() const;
    bool hasTimer() const { return timer().count() > 0; }
    // Throws std::range_error when the duration is negative or has more than 255 whole hours.
    void setTimer(std::chrono::seconds duration);

    ControlInfo controlInfo() const;
    // The rollover bit is always taken from the current temperature, never from `info`.
    void setControlInfo(const ControlInfo& info);

    QString timerDisplay() const;
    QString temperatureDisplay() const;
    QString fullDescription() const;
    QString settingsHex() const;
    QString toString() const;

    // "1h 30m", "5m", "5m30s", "45s" in English, "1 h 30 min" in German; "" for zero.
    static QString formatTimer(std::chrono::seconds duration);

private:
    void _storeTemperature(int fahrenheit);

    QString _name;
    SettingsBytes _settings;
};

} // namespace hobwright
