#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace hobwright {

// The control byte of a recipe record packs, high bit to low:
//   bit 7     rollover (temperature above 255 °F, stored with an offset of 255)
//   bits 6-5  timer end code
//   bit 4     unused, always written as 0
//   bits 3-2  intensity code
//   bits 1-0  timer start code

enum class Intensity { low, medLow, medHigh, high };
enum class TimerStart { immediate, atTemp, manual };
enum class TimerEnd { off, keepWarm, repeat };

// Per-enumeration constants: the enumeration's name, each value's identifier and label, and the
// value that `fromValue` falls back to. The labels are written into exchange files as they are;
// `context` is the one their translations are found under, for display only. A value's code in the
// control byte equals its index.
template <typename E> struct EnumTraits;

template <> struct EnumTraits<Intensity> {
    static constexpr const char* typeName = "Intensity";
    static constexpr const char* context = "hobwright::Intensity";
    static constexpr std::array<Intensity, 4> values{Intensity::low, Intensity::medLow,
                                                     Intensity::medHigh, Intensity::high};
    static constexpr std::array<const char*, 4> identifiers{"low", "medLow", "medHigh", "high"};
    static constexpr std::array<const char*, 4> labels{
        QT_TRANSLATE_NOOP("hobwright::Intensity", "Low"),
        QT_TRANSLATE_NOOP("hobwright::Intensity", "Med-Low"),
        QT_TRANSLATE_NOOP("hobwright::Intensity", "Med-High"),
        QT_TRANSLATE_NOOP("hobwright::Intensity", "High")};
    static constexpr Intensity fallback = Intensity::low;
};

template <> struct EnumTraits<TimerStart> {
    static constexpr const char* typeName = "TimerStart";
    static constexpr const char* context = "hobwright::TimerStart";
    static constexpr std::array<TimerStart, 3> values{TimerStart::immediate, TimerStart::atTemp,
                                                      TimerStart::manual};
    static constexpr std::array<const char*, 3> identifiers{"immediate", "atTemp", "manual"};
    static constexpr std::array<const char*, 3> labels{
        QT_TRANSLATE_NOOP("hobwright::TimerStart", "Immediate"),
        QT_TRANSLATE_NOOP("hobwright::TimerStart", "At Temp"),
        QT_TRANSLATE_NOOP("hobwright::TimerStart", "Manual")};
    static constexpr TimerStart fallback = TimerStart::immediate;
};

template <> struct EnumTraits<TimerEnd> {
    static constexpr const char* typeName = "TimerEnd";
    static constexpr const char* context = "hobwright::TimerEnd";
    static constexpr std::array<TimerEnd, 3> values{TimerEnd::off, TimerEnd::keepWarm,
                                                    TimerEnd::repeat};
    static constexpr std::array<const char*, 3> identifiers{"off", "keepWarm", "repeat"};
    static constexpr std::array<const char*, 3> labels{
        QT_TRANSLATE_NOOP("hobwright::TimerEnd", "Off"),
        QT_TRANSLATE_NOOP("hobwright::TimerEnd", "Keep Warm"),
        QT_TRANSLATE_NOOP("hobwright::TimerEnd", "Repeat")};
    static constexpr TimerEnd fallback = TimerEnd::off;
};

// The value's code in the control byte.
template <typename E> constexpr int value(E e) {
    return static_cast<int>(e);
}

// The label as exchange files write and read it, for example "Med-Low".
template <typename E> QString label(E e) {
    return QString::fromLatin1(EnumTraits<E>::labels[static_cast<std::size_t>(e)]);
}

// The label shown to the user, in the user's language ("Med-Low", "Mittel-niedrig").
template <typename E> QString translatedLabel(E e) {
    return QCoreApplication::translate(EnumTraits<E>::context,
                                       EnumTraits<E>::labels[static_cast<std::size_t>(e)]);
}

// The identifier used by the exchange formats, for example "medLow".
template <typename E> QString identifier(E e) {
    return QString::fromLatin1(EnumTraits<E>::identifiers[static_cast<std::size_t>(e)]);
}

// The text form, for example "Intensity.medLow".
template <typename E> QString enumText(E e) {
    return QString::fromLatin1(EnumTraits<E>::typeName) + QLatin1Char('.') + identifier(e);
}

// The first value whose code equals `code`, or the enumeration's fallback.
template <typename E> E fromValue(int code) {
    for (E e : EnumTraits<E>::values) {
        if (value(e) == code) {
            return e;
        }
    }
    return EnumTraits<E>::fallback;
}

// The value whose identifier is exactly `name`, if any.
template <typename E> std::optional<E> fromIdentifier(const QString& name) {
    for (E e : EnumTraits<E>::values) {
        if (identifier(e) == name) {
            return e;
        }
    }
    return std::nullopt;
}

// The decoded control byte. An immutable value.
struct ControlInfo {
    bool rollover = false;
    TimerEnd timerEnd = TimerEnd::off;
    Intensity intensity = Intensity::low;
    TimerStart timerStart = TimerStart::immediate;

    static ControlInfo fromByte(int byte);

    ControlInfo copyWith(bool newRollover) const;

    // The byte every writer of a control byte stores; bit 4 is always 0.
    std::uint8_t encode() const;

    QString toString() const;

    bool operator==(const ControlInfo&) const = default;
};

} // namespace hobwright
