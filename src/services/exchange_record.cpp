/*
 * Converts between Recipe and ExchangeRecord, the flat form that ExportService hands to the writer
 * and gets back from its byte readers. Going out, the name is encoded into the caller's buffer and
 * the record only views it; coming back, the view is decoded into a new Recipe. The label
 * functions turn text into enum values by comparing bytes, without building a string, and give a
 * default instead of failing.
 */
#include "services/exchange_record.h"

#include <QStringDecoder>

#include <string_view>

namespace hobwright {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Equal in ASCII letters of either case; `lowered` is in lower case.
bool equalsLowered(QByteArrayView text, std::string_view lowered) {
    // Checking the length first keeps the loop's index inside `text`. It also means blanks count:
    // "low " has four bytes against three and does not match.
    if (std::size_t(text.size()) != lowered.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        if (lower(text[qsizetype(i)]) != lowered[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// Encoding another recipe into the same `nameBytes` invalidates the previous record's name, so a
// loop sharing one buffer must finish with each record before making the next.
ExchangeRecord ExchangeRecord::of(const Recipe& recipe, QByteArray& nameBytes) {
    nameBytes = recipe.name().toUtf8();
    const ControlInfo info = recipe.controlInfo();
    return {.name = nameBytes,
            .temperature = recipe.temperature(),
            .timer = recipe.timer(),
            .intensity = info.intensity,
            .timerStart = info.timerStart,
            .timerEnd = info.timerEnd};
}

Recipe ExchangeRecord::toRecipe() const {
    // A U+FEFF starting the name is part of it, as in the file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    Recipe recipe(decoder.decode(name));
    // Nothing is clamped here, unlike in ExportService::_createRecipe, so the record's temperature
    // must already be in range.
    recipe.setTemperature(temperature);
    recipe.setTimer(timer);
    // The recipe sets the rollover flag from its own temperature.
    recipe.setControlInfo(
        ControlInfo{.timerEnd = timerEnd, .intensity = intensity, .timerStart = timerStart});
    return recipe;
}

Intensity ExchangeRecord::intensityOf(QByteArrayView text) {
    if (equalsLowered(text, "low")) {
        return Intensity::low;
    }
    // Only the hyphenated and joined spellings match; "Med Low" with a blank falls through to
    // high.
    if (equalsLowered(text, "med-low") || equalsLowered(text, "medlow")) {
        return Intensity::medLow;
    }
    if (equalsLowered(text, "med-high") || equalsLowered(text, "medhigh")) {
        return Intensity::medHigh;
    }
    return Intensity::high;
}

TimerStart ExchangeRecord::timerStartOf(QByteArrayView text) {
    if (equalsLowered(text, "immediate")) {
        return TimerStart::immediate;
    }
    if (equalsLowered(text, "manual")) {
        return TimerStart::manual;
    }
    return TimerStart::atTemp;
}

TimerEnd ExchangeRecord::timerEndOf(QByteArrayView text) {
    if (equalsLowered(text, "keep warm") || equalsLowered(text, "keepwarm")) {
        return TimerEnd::keepWarm;
    }
    if (equalsLowered(text, "repeat")) {
        return TimerEnd::repeat;
    }
    return TimerEnd::off;
}

} // namespace hobwright
