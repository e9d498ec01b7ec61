#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>

namespace hobwright {

// What a screen reader says for the views that show a recipe only as painted pixels: the dial,
// the timer ring, the intensity bars, the temperature chip and a card of the list. Temperatures
// are spoken in the unit the view shows, with the number the view paints.
class RecipeSpokenText {
    Q_DECLARE_TR_FUNCTIONS(hobwright::RecipeSpokenText)

public:
    // "450 °F", or the Celsius number the views show followed by "°C".
    static QString temperature(int fahrenheit, TemperatureUnit unit);
    // "Temperature 450 °F".
    static QString dial(int fahrenheit, TemperatureUnit unit);
    // "1 hour 5 minutes 30 seconds"; whole seconds only.
    static QString duration(std::chrono::seconds duration);
    // "Timer 3 minutes, starts at temperature", or "No timer" for a zero duration.
    static QString timer(std::chrono::seconds duration, TimerStart timerStart);
    // "Intensity Med-High".
    static QString intensity(Intensity intensity);
    // A list entry: "Seared Steak, 450 °F, Intensity High, Timer 3 minutes, starts at
    // temperature".
    static QString summary(const Recipe& recipe, TemperatureUnit unit);
    // The list's count line as a sentence: "12 recipes" or "Showing 3 of 12 recipes".
    static QString count(bool filtered, int shown, int total);
};

} // namespace hobwright
