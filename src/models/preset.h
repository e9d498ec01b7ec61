#pragma once

#include "models/control_byte.h"
#include "models/recipe.h"

#include <QString>
#include <QStringView>

#include <chrono>

namespace hobwright {

// One built-in cooking program. An immutable value; `toRecipe` turns it into a new recipe.
class Preset {
public:
    Preset(QStringView id, QStringView name, QStringView category, int temperature,
           QStringView description, Intensity intensity, std::chrono::seconds timer,
           TimerStart timerStart, TimerEnd timerEnd);

    const QString& id() const { return _id; }
    const QString& name() const { return _name; }
    // One of the preset categories, compared exactly; not a category derived from the name.
    const QString& category() const { return _category; }
    int temperature() const { return _temperature; }
    const QString& description() const { return _description; }
    Intensity intensity() const { return _intensity; }
    std::chrono::seconds timer() const { return _timer; }
    TimerStart timerStart() const { return _timerStart; }
    TimerEnd timerEnd() const { return _timerEnd; }

    // A recipe named `name` (taken unchanged) with the preset's settings: bytes 0, 1 and the
    // checksum slot zero. Throws std::range_error when the preset's values do not fit a record.
    Recipe toRecipe(const QString& name) const;

    bool operator==(const Preset&) const = default;

private:
    QString _id;
    QString _name;
    QString _category;
    int _temperature;
    QString _description;
    Intensity _intensity;
    std::chrono::seconds _timer;
    TimerStart _timerStart;
    TimerEnd _timerEnd;
};

} // namespace hobwright
