/*
 * Builds the spoken sentences out of smaller phrases, so a value is worded alike wherever it is
 * heard. The list entry joins the name with the temperature, intensity and timer phrases; the
 * timer phrase in turn is made from the duration and the way the timer starts. The functions keep
 * no state, and their words pass through tr(), while the degree texts are fixed.
 */
#include "utils/recipe_spoken_text.h"

#include <QStringList>

namespace hobwright {

namespace {

// The singular and the plural are two texts, so that a count reads right in English with no
// translation loaded; each language gives both its forms for either.
QString hours(qint64 number) {
    // tr() takes the number that selects the plural form as an int, hence the narrowing.
    const int n = int(number);
    return n == 1 ? RecipeSpokenText::tr("%n hour", nullptr, n)
                  : RecipeSpokenText::tr("%n hours", nullptr, n);
}

QString minutes(qint64 number) {
    const int n = int(number);
    return n == 1 ? RecipeSpokenText::tr("%n minute", nullptr, n)
                  : RecipeSpokenText::tr("%n minutes", nullptr, n);
}

QString seconds(qint64 number) {
    const int n = int(number);
    return n == 1 ? RecipeSpokenText::tr("%n second", nullptr, n)
                  : RecipeSpokenText::tr("%n seconds", nullptr, n);
}

QString recipes(int n) {
    return n == 1 ? RecipeSpokenText::tr("%n recipe", nullptr, n)
                  : RecipeSpokenText::tr("%n recipes", nullptr, n);
}

QString startPhrase(TimerStart timerStart) {
    switch (timerStart) {
    case TimerStart::immediate:
        return RecipeSpokenText::tr("starts immediately");
    case TimerStart::atTemp:
        return RecipeSpokenText::tr("starts at temperature");
    case TimerStart::manual:
        return RecipeSpokenText::tr("starts manually");
    }
    // Reached only by a value outside the three enumerators; the switch has no default, so a
    // compiler can warn when a new one is not handled.
    return {};
}

} // namespace

QString RecipeSpokenText::temperature(int fahrenheit, TemperatureUnit unit) {
    if (unit == TemperatureUnit::celsius) {
        return QStringLiteral("%1 °C").arg(fahrenheitToCelsius(fahrenheit));
    }
    return QStringLiteral("%1 °F").arg(fahrenheit);
}

QString RecipeSpokenText::dial(int fahrenheit, TemperatureUnit unit) {
    return tr("Temperature %1").arg(temperature(fahrenheit, unit));
}

QString RecipeSpokenText::duration(std::chrono::seconds duration) {
    const qint64 total = duration.count();
    QStringList parts;
    // For 3930 seconds this gives 1 hour, then 65 % 60 = 5 minutes, then 30 seconds. Hours are not
    // wrapped into days: 90000 seconds reads as 25 hours.
    if (const qint64 wholeHours = total / 3600; wholeHours > 0) {
        parts << hours(wholeHours);
    }
    if (const qint64 wholeMinutes = total / 60 % 60; wholeMinutes > 0) {
        parts << minutes(wholeMinutes);
    }
    // Parts that are zero are left out, so 3600 seconds is just "1 hour". Only when nothing was
    // added before are zero seconds spoken, which keeps the text from being empty.
    if (const qint64 wholeSeconds = total % 60; wholeSeconds > 0 || parts.isEmpty()) {
        parts << seconds(wholeSeconds);
    }
    return parts.join(QLatin1Char(' '));
}

QString RecipeSpokenText::timer(std::chrono::seconds duration, TimerStart timerStart) {
    // Negative durations end here as well, so duration() is only called from here with at least
    // one second.
    if (duration.count() <= 0) {
        return tr("No timer");
    }
    return tr("Timer %1, %2", "a timer's duration and how it starts")
        .arg(RecipeSpokenText::duration(duration), startPhrase(timerStart));
}

QString RecipeSpokenText::intensity(Intensity intensity) {
    return tr("Intensity %1").arg(translatedLabel(intensity));
}

QString RecipeSpokenText::summary(const Recipe& recipe, TemperatureUnit unit) {
    const ControlInfo info = recipe.controlInfo();
    return QStringList{recipe.name(), temperature(recipe.temperature(), unit),
                       intensity(info.intensity), timer(recipe.timer(), info.timerStart)}
        .join(QStringLiteral(", "));
}

QString RecipeSpokenText::count(bool filtered, int shown, int total) {
    // One sentence with the plural of the recipes in all, which the noun agrees with.
    if (filtered) {
        // tr() fills in %n with the total and leaves %1 for arg(). The total alone picks the noun:
        // 1 shown of 12 gives "Showing 1 of 12 recipes".
        return total == 1
                   ? tr("Showing %1 of %n recipe", "recipes shown of the recipes in all", total)
                         .arg(shown)
                   : tr("Showing %1 of %n recipes", "recipes shown of the recipes in all", total)
                         .arg(shown);
    }
    // Without a filter the number shown plays no part.
    return recipes(total);
}

} // namespace hobwright
