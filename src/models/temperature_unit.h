#pragma once

namespace hobwright {

// The unit temperatures are shown in; records always store degrees Fahrenheit.
enum class TemperatureUnit { fahrenheit, celsius };

// Whole degrees Fahrenheit to whole degrees Celsius, for display; halves round away from zero.
int fahrenheitToCelsius(int fahrenheit);

} // namespace hobwright
