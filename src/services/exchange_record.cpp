#include "services/exchange_record.h"

#include <QStringDecoder>

namespace hobwright {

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
    recipe.setTemperature(temperature);
    recipe.setTimer(timer);
    // The recipe sets the rollover flag from its own temperature.
    recipe.setControlInfo(
        ControlInfo{.timerEnd = timerEnd, .intensity = intensity, .timerStart = timerStart});
    return recipe;
}

} // namespace hobwright
