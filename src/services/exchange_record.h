#pragma once

#include "models/control_byte.h"
#include "models/recipe.h"

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>

namespace hobwright {

// One recipe as the exchange formats give it, its name as UTF-8 bytes held elsewhere: what a
// reader that never makes a Recipe hands to a writer. Its values are ones a Recipe can keep (a
// temperature up to 510 °F, a timer up to 255 h 59 min 59 s).
struct ExchangeRecord {
    QByteArrayView name;
    int temperature = 0;
    std::chrono::seconds timer{0};
    Intensity intensity = Intensity::high;
    TimerStart timerStart = TimerStart::atTemp;
    TimerEnd timerEnd = TimerEnd::off;

    // The record of a recipe; `nameBytes` keeps its name's UTF-8 for as long as the record is used.
    static ExchangeRecord of(const Recipe& recipe, QByteArray& nameBytes);
    // The recipe an exchange file's reader makes of these values.
    Recipe toRecipe() const;

    // The labels as the importer reads them, for ASCII text: in any letter case, "Med-Low" also
    // as "MedLow", "Keep Warm" as "KeepWarm"; anything else is the default (High, At Temp, Off).
    static Intensity intensityOf(QByteArrayView ascii);
    static TimerStart timerStartOf(QByteArrayView ascii);
    static TimerEnd timerEndOf(QByteArrayView ascii);
};

} // namespace hobwright
