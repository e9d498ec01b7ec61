#pragma once

#include "models/preset.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hobwright {

// The built-in presets, compiled into the application and never changed.
class Presets {
public:
    // All presets, in the order the add dialog lists them.
    static const std::vector<Preset>& all();

    // The distinct preset categories, sorted by character codes.
    static QStringList categories();

    // The texts of a preset in the user's language, to show; the preset itself keeps them as
    // written, which the categories are compared by.
    static QString translatedCategory(const QString& category);
    static QString translatedName(const Preset& preset);
    static QString translatedDescription(const Preset& preset);

    // The presets whose category is exactly `category`, in the order of `all`.
    static std::vector<Preset> byCategory(const QString& category);
};

} // namespace hobwright
