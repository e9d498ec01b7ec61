/*
 * Keeps a built-in program's settings in strings of its own, copied from the views passed in, and
 * creates recipes from them.
 */
#include "models/preset.h"

namespace hobwright {

Preset::Preset(QStringView id, QStringView name, QStringView category, int temperature,
               QStringView description, Intensity intensity, std::chrono::seconds timer,
               TimerStart timerStart, TimerEnd timerEnd)
    : _id(id.toString()), _name(name.toString()), _category(category.toString()),
      _temperature(temperature), _description(description.toString()), _intensity(intensity),
      _timer(timer), _timerStart(timerStart), _timerEnd(timerEnd) {}

// Range checks are left to Recipe::create, whose exceptions pass through to the caller.
Recipe Preset::toRecipe(const QString& name) const {
    return Recipe::create(name, _temperature, _timer, _intensity, _timerStart, _timerEnd);
}

} // namespace hobwright
