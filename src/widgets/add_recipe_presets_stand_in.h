/*
 * Holds a fixed table of cooking presets and turns a chosen one into a Recipe. Presets::all owns
 * the table, and the category functions work from it on each call, so a new row appears in their
 * results without further changes. A Preset has no setters; its cooking values leave it through
 * toRecipe.
 */
#pragma once

// TEMPORARY stand-in for models/presets.h while the built-in presets are written elsewhere: the
// same interface with only the Eggs and Tea presets. The add dialog includes it only when
// models/presets.h is missing; delete this file once that header is in.

#include "models/control_byte.h"
#include "models/recipe.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <vector>

// A macro, so that code including this header can test for it with #ifdef.
#define HOBWRIGHT_PRESETS_STAND_IN 1

namespace hobwright {

class Preset {
public:
    // The strings are taken by value and moved into the members, which spares a second copy. The
    // initialisers follow the order in which the members are declared, since that is the order in
    // which they run.
    Preset(QString id, QString name, QString category, int temperature, QString description,
           Intensity intensity, std::chrono::seconds timer, TimerStart timerStart,
           TimerEnd timerEnd)
        : id_(std::move(id)), name_(std::move(name)), category_(std::move(category)),
          temperature_(temperature), description_(std::move(description)), intensity_(intensity),
          timer_(timer), timerStart_(timerStart), timerEnd_(timerEnd) {}

    const QString& id() const { return id_; }
    const QString& name() const { return name_; }
    const QString& category() const { return category_; }
    int temperature() const { return temperature_; }
    const QString& description() const { return description_; }

    // The caller supplies the recipe's name, which may differ from the preset's own. Temperature,
    // timer and control settings are carried over, with rollover off for every preset; the id,
    // category and description stay behind.
    Recipe toRecipe(const QString& name) const {
        Recipe recipe(name);
        recipe.setTemperature(temperature_);
        recipe.setTimer(timer_);
        recipe.setControlInfo(ControlInfo{.rollover = false,
                                          .timerEnd = timerEnd_,
                                          .intensity = intensity_,
                                          .timerStart = timerStart_});
        return recipe;
    }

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

class Presets {
public:
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid and later calls cost nothing extra.
    static const std::vector<Preset>& all() {
        using std::chrono::seconds;
        using I = Intensity;
        using S = TimerStart;
        using E = TimerEnd;
        // Temperatures are in Fahrenheit, the unit in which a Recipe holds them, and timers in
        // seconds: 7200 is two hours, and 0 means no timer. Rows of one group must spell the
        // category exactly alike, because it is compared as text.
        static const std::vector<Preset> presets{
            {"eggs_pasteurized", "Eggs Pasteurized", "Eggs", 131, "Pasteurizing eggs in shell",
             I::medHigh, seconds(7200), S::atTemp, E::keepWarm},
            {"eggs_scrambled_slow", "Slow Scrambled Eggs", "Eggs", 175,
             "French-style slow scrambled eggs", I::low, seconds(0), S::immediate, E::off},
            {"egg_poached", "Poached Egg", "Eggs", 183, "Traditional poached eggs", I::medLow,
             seconds(300), S::manual, E::keepWarm},
            {"french_omelet", "French Omelet", "Eggs", 228, "Classic French omelet", I::low,
             seconds(120), S::manual, E::off},
            {"eggs_fried", "Fried Eggs", "Eggs", 248, "Fried eggs", I::medHigh, seconds(0),
             S::immediate, E::off},
            {"tea_green", "Green Tea", "Tea", 176, "Green tea brewing", I::medHigh, seconds(120),
             S::atTemp, E::keepWarm},
            {"tea_white", "White Tea", "Tea", 185, "White tea brewing", I::medHigh, seconds(120),
             S::atTemp, E::keepWarm},
            {"tea_oolong", "Oolong Tea", "Tea", 194, "Oolong tea brewing", I::medHigh, seconds(120),
             S::atTemp, E::keepWarm},
            {"tea_herbal", "Herbal Tea", "Tea", 203, "Herbal tea brewing", I::medHigh, seconds(180),
             S::atTemp, E::keepWarm},
            {"tea_black", "Black Tea", "Tea", 212, "Black tea brewing", I::medHigh, seconds(180),
             S::atTemp, E::keepWarm},
        };
        return presets;
    }

    // Each category is listed once and sorted by name, whatever the order of the rows: the five
    // egg rows add a single "Eggs".
    static QStringList categories() {
        QStringList names;
        for (const Preset& preset : all()) {
            if (!names.contains(preset.category())) {
                names << preset.category();
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Returns copies in table order, which the caller may change without touching the table. A
    // category that no row carries gives an empty vector.
    static std::vector<Preset> byCategory(const QString& category) {
        std::vector<Preset> presets;
        std::copy_if(all().begin(), all().end(), std::back_inserter(presets),
                     [&](const Preset& preset) { return preset.category() == category; });
        return presets;
    }
};

} // namespace hobwright
