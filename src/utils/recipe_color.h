#pragma once

#include <QString>

#include <cstdint>

namespace hobwright {

// A recipe's accent colour (0xRRGGBB) from its name's keywords, else from its temperature in
// degrees Fahrenheit. Used by the card, the chip and the dial so a recipe looks the same
// everywhere.
std::uint32_t getRecipeColor(const QString& name, int temperature);

} // namespace hobwright
