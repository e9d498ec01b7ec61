/*
 * Turns 36-byte cooking records into editable recipes and back, and words their values for
 * display. A record is split into a name and raw settings bytes; getters decode those bytes on
 * each call and setters write into them, so no decoded copy can go stale. Temperature is spread
 * over two bytes, its own and the rollover bit in the control byte, so the temperature and control
 * setters each read the current state before writing. The checksum is computed only when a record
 * is written out. The display texts are built from the getters.
 */
#include "models/recipe.h"

#include <QStringList>

#include <stdexcept>

namespace hobwright {

namespace {
// Offsets within the settings bytes, not the record: temperature, at 2 here, is byte 28 + 2 = 30
// of the record.
constexpr std::size_t temperatureByte = 2;
constexpr std::size_t controlByte = 3;
constexpr std::size_t hoursByte = 4;
constexpr std::size_t minutesByte = 5;
constexpr std::size_t secondsByte = 6;
// Temperatures above 255 °F are stored as the temperature minus 255 with the rollover bit set.
constexpr int rolloverOffset = Recipe::rolloverThreshold;
constexpr qint64 secondsPerHour = 3600;
constexpr qint64 secondsPerMinute = 60;
} // namespace

// Takes settings of any length, as setSettings does, which is why getters check the size first and
// setters grow short settings to eight bytes.
Recipe::Recipe(QString name, SettingsBytes settings)
    : _name(std::move(name)), _settings(std::move(settings)) {}

Recipe Recipe::create(const QString& name, int fahrenheit, std::chrono::seconds timer,
                      Intensity intensity, TimerStart timerStart, TimerEnd timerEnd) {
    if (fahrenheit < 0 || fahrenheit > maxTemperature) {
        throw std::range_error(tr("Temperature must be 75-510°F").toStdString());
    }
    Recipe recipe(name);
    // The temperature must be stored before setControlInfo runs, because that derives the rollover
    // bit from it. setTemperature would refuse the values 0 to 74 accepted here.
    recipe._storeTemperature(fahrenheit);
    recipe.setTimer(timer);
    // The rollover bit follows the temperature whatever is passed here.
    recipe.setControlInfo(ControlInfo{
        .rollover = false, .timerEnd = timerEnd, .intensity = intensity, .timerStart = timerStart});
    return recipe;
}

Recipe Recipe::fromBytes(const QByteArray& bytes) {
    if (bytes.size() != recordSize) {
        throw std::invalid_argument(tr("Recipe data must be 36 bytes").toStdString());
    }
    qsizetype nameLength = 0;
    // A name of 28 characters fills its field with no zero after it, so the length limit has to
    // end the scan too.
    while (nameLength < nameSize && bytes[nameLength] != '\0') {
        ++nameLength;
    }
    QString name = QString::fromLatin1(bytes.constData(), nameLength);
    SettingsBytes settings(bytes.begin() + nameSize, bytes.end());
    return Recipe(std::move(name), std::move(settings));
}

QByteArray Recipe::toBytes() const {
    QByteArray record(recordSize, '\0');
    const qsizetype nameLength = std::min<qsizetype>(_name.size(), nameSize);
    for (qsizetype i = 0; i < nameLength; ++i) {
        record[i] = static_cast<char>(_name.at(i).unicode() & 0xFF);
    }
    // At most seven settings bytes are copied, leaving the last place for the checksum; settings
    // that are too short leave zeros.
    const std::size_t copied = std::min<std::size_t>(_settings.size(), settingsSize - 1);
    for (std::size_t i = 0; i < copied; ++i) {
        record[nameSize + static_cast<qsizetype>(i)] = static_cast<char>(_settings[i]);
    }
    // The checksum is the low byte of the sum of the first 35 bytes: a sum of 300 is stored as 44.
    unsigned sum = 0;
    for (qsizetype i = 0; i < recordSize - 1; ++i) {
        sum += static_cast<std::uint8_t>(record[i]);
    }
    record[recordSize - 1] = static_cast<char>(sum & 0xFF);
    return record;
}

Recipe Recipe::copyWith(const QString& newName) const {
    return Recipe(newName, _settings);
}

int Recipe::temperature() const {
    // Both bytes are needed, so settings of fewer than four bytes read as 0. A stored 145 with the
    // rollover bit set reads as 145 + 255 = 400.
    if (_settings.size() <= controlByte) {
        return 0;
    }
    return _settings[temperatureByte] + (controlInfo().rollover ? rolloverOffset : 0);
}

void Recipe::setTemperature(int fahrenheit) {
    if (fahrenheit < minTemperature || fahrenheit > maxTemperature) {
        throw std::range_error(tr("Temperature must be 75-510°F").toStdString());
    }
    _storeTemperature(fahrenheit);
}

// Does no range check, so callers must pass 0 to 510 for the value to fit its byte. 255 is stored
// as it is with the bit clear, 256 as 1 with the bit set, and 510 as 255.
void Recipe::_storeTemperature(int fahrenheit) {
    const bool rollover = fahrenheit > rolloverOffset;
    const ControlInfo info = controlInfo().copyWith(rollover);
    _settings.resize(std::max<std::size_t>(_settings.size(), settingsSize), 0);
    _settings[temperatureByte] =
        static_cast<std::uint8_t>(rollover ? fahrenheit - rolloverOffset : fahrenheit);
    _settings[controlByte] = info.encode();
}

std::chrono::seconds Recipe::timer() const {
    if (_settings.size() <= secondsByte) {
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(_settings[hoursByte] * secondsPerHour +
                                _settings[minutesByte] * secondsPerMinute + _settings[secondsByte]);
}

void Recipe::setTimer(std::chrono::seconds duration) {
    const qint64 total = duration.count();
    if (total < 0) {
        throw std::range_error(tr("Timer cannot be negative").toStdString());
    }
    // Both checks come before any write, so a refused duration leaves the recipe unchanged. 5430
    // seconds are stored as 1, 30 and 30.
    const qint64 hours = total / secondsPerHour;
    if (hours > maxTimerHours) {
        throw std::range_error(tr("Timer hours cannot exceed 255").toStdString());
    }
    _settings.resize(std::max<std::size_t>(_settings.size(), settingsSize), 0);
    _settings[hoursByte] = static_cast<std::uint8_t>(hours);
    _settings[minutesByte] = static_cast<std::uint8_t>((total % secondsPerHour) / secondsPerMinute);
    _settings[secondsByte] = static_cast<std::uint8_t>(total % secondsPerMinute);
}

ControlInfo Recipe::controlInfo() const {
    if (_settings.size() <= controlByte) {
        return ControlInfo{};
    }
    return ControlInfo::fromByte(_settings[controlByte]);
}

void Recipe::setControlInfo(const ControlInfo& info) {
    // Read before the control byte is replaced, since temperature() depends on the old rollover
    // bit. At 400 the byte holds 145, and losing the bit would turn the recipe into 145 degrees.
    const bool rollover = temperature() > rolloverOffset;
    _settings.resize(std::max<std::size_t>(_settings.size(), settingsSize), 0);
    _settings[controlByte] = info.copyWith(rollover).encode();
}

QString Recipe::formatTimer(std::chrono::seconds duration) {
    const qint64 total = duration.count();
    const qint64 hours = total / secondsPerHour;
    // Counts the minutes of the whole duration, hence the remainder by 60 below: 5430 seconds give
    // 90 minutes, shown as "1h 30m" with the seconds dropped.
    const qint64 minutes = total / secondsPerMinute;
    const qint64 seconds = total % secondsPerMinute;
    if (total == 0) {
        return QString();
    }
    if (hours >= 1) {
        return tr("%1h %2m", "a timer: hours and minutes").arg(hours).arg(minutes % 60);
    }
    if (minutes >= 1) {
        return seconds == 0
                   ? tr("%1m", "a timer: minutes").arg(minutes)
                   : tr("%1m%2s", "a timer: minutes and seconds").arg(minutes).arg(seconds);
    }
    return tr("%1s", "a timer: seconds").arg(total);
}

QString Recipe::timerDisplay() const {
    return formatTimer(timer());
}

QString Recipe::temperatureDisplay() const {
    return QString::number(temperature()) + QStringLiteral("°F");
}

QString Recipe::fullDescription() const {
    const ControlInfo info = controlInfo();
    QStringList parts{temperatureDisplay()};
    const bool timed = hasTimer();
    if (timed) {
        parts << timerDisplay();
    }
    parts << QStringLiteral("[%1]").arg(translatedLabel(info.intensity));
    // How the timer starts and ends is told only when one is set.
    if (timed) {
        parts << QStringLiteral("(%1)").arg(translatedLabel(info.timerStart));
        if (info.timerEnd != TimerEnd::off) {
            parts << QStringLiteral("→") + translatedLabel(info.timerEnd);
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString Recipe::settingsHex() const {
    QString hex;
    hex.reserve(static_cast<qsizetype>(_settings.size()) * 2);
    for (std::uint8_t byte : _settings) {
        // Padded to two digits, so that 10 gives "0a" and each byte keeps its place in the text.
        hex += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return hex;
}

QString Recipe::toString() const {
    return _name + QStringLiteral(": ") + fullDescription();
}

} // namespace hobwright
