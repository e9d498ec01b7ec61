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

    const QString& id() const { return id_; }
    const QString& name() const { return name_; }
    // One of the preset categories, compared exactly; not a category derived from the name.
    const QString& category() const { return category_; }
    int temperature() const { return temperature_; }
    const QString& description() const { return description_; }
    Intensity intensity() const { return intensity_; }
    std::chrono::seconds timer() const { return timer_; }
    TimerStart timerStart() const { return timerStart_; }
    TimerEnd timerEnd() const { return timerEnd_; }

    // A recipe named `name` (taken unchanged) with the preset's settings: bytes 0, 1 and the
    // checksum slot zero. Throws std::range_error when the preset's values do not fit a record.
    Recipe toRecipe(const QString& name) const;

    bool operator==(const Preset&) const = default;

private:
    QString id_;
    QString name_;
    QString category_;
    int temperature_;
    QString description_;
    Intensity intensity_;
    std::chrono::seconds timer_;
    TimerStart timerStart_;
    TimerEnd timerEnd_;
};

} // namespace hobwright
