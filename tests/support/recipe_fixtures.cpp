/*
 * Builds recipes in memory and device files on disk for the tests, and lists the names in either,
 * so that a test can compare plain string lists.
 */
#include "support/recipe_fixtures.h"

#include "services/file_service.h"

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

RecipeRefs refsNamed(const QStringList& names, int fahrenheit, int step) {
    RecipeRefs refs;
    for (const QString& name : names) {
        // Each name gets a Recipe of its own, even when a name occurs twice. With fahrenheit 200
        // and step 25, three names get 200, 225 and 250.
        refs.push_back(std::make_shared<Recipe>(makeRecipe(name, fahrenheit)));
        fahrenheit += step;
    }
    return refs;
}

QStringList namesOf(const RecipeRefs& recipes) {
    QStringList names;
    for (const RecipeRef& recipe : recipes) {
        names << recipe->name();
    }
    return names;
}

QStringList namesIn(const QString& path) {
    QStringList names;
    for (const Recipe& recipe : FileService::loadFile(path)) {
        names << recipe.name();
    }
    return names;
}

QString writeDeviceFile(const QString& path, const QStringList& names) {
    RecipeList recipes;
    for (const QString& name : names) {
        recipes.push_back(makeRecipe(name, 300));
    }
    FileService::saveFile(path, recipes);
    return path;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A write that stores fewer bytes than given counts as failed; when the open fails, no write
    // is tried. Empty bytes leave an empty file and give true.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace hobwright::testing
