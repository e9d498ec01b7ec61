#include "models/temperature_unit.h"

#include <QtGlobal>

#include <cmath>

namespace hobwright {

int fahrenheitToCelsius(int fahrenheit) {
    // Worked in 64 bits so that no stored temperature can overflow the product.
    const qint64 scaled = (qint64(fahrenheit) - 32) * 5;
    return int(std::llround(double(scaled) / 9.0));
}

} // namespace hobwright
