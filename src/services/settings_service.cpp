#include "services/settings_service.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace hobwright {

namespace {

const QString temperatureUnitKey = QStringLiteral("temperature_unit");
const QString recentFilesKey = QStringLiteral("recent_files");
const QString windowXKey = QStringLiteral("window_x");
const QString windowYKey = QStringLiteral("window_y");
const QString windowWidthKey = QStringLiteral("window_width");
const QString windowHeightKey = QStringLiteral("window_height");
const QString celsiusText = QStringLiteral("celsius");
constexpr qsizetype maxRecentFiles = 5;

bool isNumberType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

SettingsService::SettingsService() = default;
SettingsService::SettingsService(std::unique_ptr<QSettings> prefs) : _prefs(std::move(prefs)) {}
SettingsService::~SettingsService() = default;

void SettingsService::init() {
    _prefs = std::make_unique<QSettings>();
}

TemperatureUnit SettingsService::getTemperatureUnit() const {
    if (!_prefs) {
        return TemperatureUnit::fahrenheit;
    }
    const QVariant value = _prefs->value(temperatureUnitKey);
    const bool celsius = value.typeId() == QMetaType::QString && value.toString() == celsiusText;
    return celsius ? TemperatureUnit::celsius : TemperatureUnit::fahrenheit;
}

void SettingsService::setTemperatureUnit(TemperatureUnit unit) {
    if (_prefs) {
        _prefs->setValue(temperatureUnitKey, unit == TemperatureUnit::celsius
                                                 ? celsiusText
                                                 : QStringLiteral("fahrenheit"));
    }
}

int SettingsService::fahrenheitToCelsius(int fahrenheit) {
    // Worked in 64 bits so that no stored temperature can overflow the product.
    const qint64 scaled = (qint64(fahrenheit) - 32) * 5;
    return int(std::llround(double(scaled) / 9.0));
}

QStringList SettingsService::getRecentFiles() const {
    if (!_prefs) {
        return {};
    }
    const QVariant value = _prefs->value(recentFilesKey);
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    const nlohmann::json list =
        nlohmann::json::parse(value.toString().toStdString(), nullptr, false);
    if (!list.is_array()) {
        return {};
    }
    QStringList paths;
    for (const auto& entry : list) {
        // An entry that is not a text cannot be a path; the others are still worth keeping.
        if (entry.is_string()) {
            paths.append(QString::fromStdString(entry.get<std::string>()));
        }
    }
    return paths;
}

void SettingsService::addRecentFile(const QString& path) {
    if (!_prefs) {
        return;
    }
    QStringList paths = getRecentFiles();
    paths.removeOne(path);
    paths.prepend(path);
    while (paths.size() > maxRecentFiles) {
        paths.removeLast();
    }
    _storeRecentFiles(paths);
}

void SettingsService::removeRecentFile(const QString& path) {
    if (!_prefs) {
        return;
    }
    QStringList paths = getRecentFiles();
    paths.removeOne(path);
    _storeRecentFiles(paths);
}

void SettingsService::clearRecentFiles() {
    if (_prefs) {
        _prefs->remove(recentFilesKey);
    }
}

void SettingsService::_storeRecentFiles(const QStringList& paths) {
    nlohmann::json list = nlohmann::json::array();
    for (const QString& path : paths) {
        list.push_back(path.toStdString());
    }
    const std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    _prefs->setValue(recentFilesKey, QString::fromStdString(text));
}

std::optional<double> SettingsService::_readNumber(const QString& key) const {
    const QVariant value = _prefs->value(key);
    double number = 0;
    if (isNumberType(value)) {
        number = value.toDouble();
    } else if (value.typeId() == QMetaType::QString) {
        // Text-based stores (the ini files used on Linux) hand numbers back as text.
        bool ok = false;
        number = value.toString().toDouble(&ok);
        if (!ok) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<QRectF> SettingsService::getWindowBounds() const {
    if (!_prefs) {
        return std::nullopt;
    }
    const auto x = _readNumber(windowXKey);
    const auto y = _readNumber(windowYKey);
    const auto width = _readNumber(windowWidthKey);
    const auto height = _readNumber(windowHeightKey);
    if (!x || !y || !width || !height) {
        return std::nullopt;
    }
    if (*width < 800 || *height < 600 || *x < 0 || *y < 0) {
        return std::nullopt;
    }
    return QRectF(*x, *y, *width, *height);
}

void SettingsService::saveWindowBounds(const QRectF& bounds) {
    if (!_prefs) {
        return;
    }
    _prefs->setValue(windowXKey, bounds.left());
    _prefs->setValue(windowYKey, bounds.top());
    _prefs->setValue(windowWidthKey, bounds.right() - bounds.left());
    _prefs->setValue(windowHeightKey, bounds.bottom() - bounds.top());
}

SettingsService& settingsService() {
    static SettingsService instance;
    return instance;
}

} // namespace hobwright
