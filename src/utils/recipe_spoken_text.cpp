/*
 * Builds spoken phrases from small parts: temperature, intensity and timer each give one phrase,
 * and summary joins them with the recipe's name. The functions keep no state, so the text depends
 * only on the arguments.
 */
#include "utils/recipe_spoken_text.h"

#include <QStringList>

namespace hobwright {

namespace {

// Makes the plural by adding "s", so it suits only regular nouns; zero takes the plural too.
QString counted(qint64 number, const QString& singular) {
    return QStringLiteral("%1 %2%3").arg(number).arg(singular,
                                                     number == 1 ? QString() : QStringLiteral("s"));
}

QString startPhrase(TimerStart timerStart) {
    switch (timerStart) {
    case TimerStart::immediate:
        return QStringLiteral("starts immediately");
    case TimerStart::atTemp:
        return QStringLiteral("starts at temperature");
    case TimerStart::manual:
        return QStringLiteral("starts manually");
    }
    // Reached only by a value that none of the cases names.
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
    return QStringLiteral("Temperature ") + temperature(fahrenheit, unit);
}

QString RecipeSpokenText::duration(std::chrono::seconds duration) {
    const qint64 total = duration.count();
    QStringList parts;
    // 3930 seconds give 1 hour, then 65 % 60 = 5 minutes, then 30 seconds. Parts that are zero are
    // left out.
    if (const qint64 hours = total / 3600; hours > 0) {
        parts << counted(hours, QStringLiteral("hour"));
    }
    if (const qint64 minutes = total / 60 % 60; minutes > 0) {
        parts << counted(minutes, QStringLiteral("minute"));
    }
    // With no larger part present the seconds are spoken even at zero, so the result is never
    // empty.
    if (const qint64 seconds = total % 60; seconds > 0 || parts.isEmpty()) {
        parts << counted(seconds, QStringLiteral("second"));
    }
    return parts.join(QLatin1Char(' '));
}

QString RecipeSpokenText::timer(std::chrono::seconds duration, TimerStart timerStart) {
    if (duration.count() <= 0) {
        return QStringLiteral("No timer");
    }
    // The class name is needed in the call because the parameter `duration` hides the function.
    return QStringLiteral("Timer %1, %2")
        .arg(RecipeSpokenText::duration(duration), startPhrase(timerStart));
}

QString RecipeSpokenText::intensity(Intensity intensity) {
    return QStringLiteral("Intensity ") + label(intensity);
}

QString RecipeSpokenText::summary(const Recipe& recipe, TemperatureUnit unit) {
    const ControlInfo info = recipe.controlInfo();
    return QStringList{recipe.name(), temperature(recipe.temperature(), unit),
                       intensity(info.intensity), timer(recipe.timer(), info.timerStart)}
        .join(QStringLiteral(", "));
}

QString RecipeSpokenText::count(bool filtered, int shown, int total) {
    // The noun follows the total, not the number shown: "Showing 1 of 12 recipes", but "Showing 1
    // of 1 recipe".
    if (filtered) {
        return QStringLiteral("Showing %1 of %2")
            .arg(shown)
            .arg(counted(total, QStringLiteral("recipe")));
    }
    return counted(total, QStringLiteral("recipe"));
}

} // namespace hobwright
