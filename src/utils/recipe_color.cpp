// Placeholder implementation: temperature bands only; the keyword rules come with the catalogue.
#include "utils/recipe_color.h"

namespace hobwright {

std::uint32_t getRecipeColor(const QString&, int temperature) {
    if (temperature < 150) {
        return 0x00A8E8;
    }
    if (temperature < 250) {
        return 0xFFB347;
    }
    return temperature < 400 ? 0xFF6B00 : 0xFF3D00;
}

} // namespace hobwright
