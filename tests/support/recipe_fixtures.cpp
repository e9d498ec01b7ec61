#include "support/recipe_fixtures.h"

#include <QFile>

namespace hobwright::testing {

Recipe makeRecipe(const QString& name, int fahrenheit, std::chrono::seconds timer,
                  Intensity intensity, TimerStart timerStart, TimerEnd timerEnd) {
    Recipe recipe(name);
    recipe.setTemperature(fahrenheit);
    recipe.setTimer(timer);
    recipe.setControlInfo(ControlInfo{
        .rollover = false, .timerEnd = timerEnd, .intensity = intensity, .timerStart = timerStart});
    return recipe;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace hobwright::testing
