#include "models/preset.h"

namespace hobwright {

Preset::Preset(QStringView id, QStringView name, QStringView category, int temperature,
               QStringView description, Intensity intensity, std::chrono::seconds timer,
               TimerStart timerStart, TimerEnd timerEnd)
    : id_(id.toString()), name_(name.toString()), category_(category.toString()),
      temperature_(temperature), description_(description.toString()), intensity_(intensity),
      timer_(timer), timerStart_(timerStart), timerEnd_(timerEnd) {}

Recipe Preset::toRecipe(const QString& name) const {
    return Recipe::create(name, temperature_, timer_, intensity_, timerStart_, timerEnd_);
}

} // namespace hobwright
