#pragma once

#include "models/recipe.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace hobwright::testing {

// A recipe as the application would make it: settings bytes 0 and 1 zero, the given values set
// through the setters.
Recipe makeRecipe(const QString& name, int fahrenheit,
                  std::chrono::seconds timer = std::chrono::seconds(0),
                  Intensity intensity = Intensity::low,
                  TimerStart timerStart = TimerStart::immediate, TimerEnd timerEnd = TimerEnd::off);

// New recipes with these names, the first at `fahrenheit` and each next one `step` hotter.
RecipeRefs refsNamed(const QStringList& names, int fahrenheit = 200, int step = 0);

// The names of the recipes, in order.
QStringList namesOf(const RecipeRefs& recipes);

// The names of the recipes in the device file at `path`, in file order.
QStringList namesIn(const QString& path);

// Writes a device file of recipes with these names, all at 300 °F, to `path`; returns `path`.
QString writeDeviceFile(const QString& path, const QStringList& names);

// Writes `bytes` to `path`, replacing the file; false when that failed.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace hobwright::testing
