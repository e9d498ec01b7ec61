#pragma once

#include <QString>

#include <cstdint>

namespace hobwright {

// A recipe's accent colour (0xRRGGBB) from its name's keywords, else from its temperature in
// degrees Fahrenheit. Used by the card, the chip and the dial so a recipe looks the same
// everywhere.
std::uint32_t getRecipeColor(const QString& name, int temperature);

// The colour of a temperature band: below 150 °F blue, below 250 amber, below 400 orange, else
// red. Recipes without a keyword colour, the dial and the edit dialog's figure use it.
std::uint32_t temperatureBandColor(int fahrenheit);

} // namespace hobwright
