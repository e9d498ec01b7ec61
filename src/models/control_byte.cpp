/*
 * Converts between the packed control byte and its four fields by shifting and masking. For
 * example, 0xA9 decodes to rollover, keep warm, medium-high and at-temp, and encode builds 0xA9
 * again.
 */
#include "models/control_byte.h"

namespace hobwright {

namespace {
constexpr int rolloverMask = 0x80;
constexpr int timerEndShift = 5;
constexpr int intensityShift = 2;
constexpr int twoBits = 0x03;
} // namespace

// Two bits can hold 3, which the timer enumerations lack, so that code becomes their fallback.
// With bit 4 also ignored, 0x13 decodes to all defaults and encodes as 0x00.
ControlInfo ControlInfo::fromByte(int byte) {
    return ControlInfo{
        .rollover = (byte & rolloverMask) != 0,
        .timerEnd = fromValue<TimerEnd>((byte >> timerEndShift) & twoBits),
        .intensity = fromValue<Intensity>((byte >> intensityShift) & twoBits),
        .timerStart = fromValue<TimerStart>(byte & twoBits),
    };
}

ControlInfo ControlInfo::copyWith(bool newRollover) const {
    ControlInfo copy = *this;
    copy.rollover = newRollover;
    return copy;
}

std::uint8_t ControlInfo::encode() const {
    const int byte =
        (rollover ? rolloverMask : 0) | ((value(timerEnd) & twoBits) << timerEndShift) |
        ((value(intensity) & twoBits) << intensityShift) | (value(timerStart) & twoBits);
    return static_cast<std::uint8_t>(byte);
}

QString ControlInfo::toString() const {
    return QStringLiteral("ControlInfo(intensity: %1, timerStart: %2, timerEnd: %3, rollover: %4)")
        .arg(label(intensity), label(timerStart), label(timerEnd),
             rollover ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace hobwright
