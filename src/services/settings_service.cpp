#include "services/settings_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace hobwright {

namespace {

const QString temperatureUnitKey = QStringLiteral("temperature_unit");
const QString highContrastKey = QStringLiteral("high_contrast");
const QString recentFilesKey = QStringLiteral("recent_files");
const QString windowXKey = QStringLiteral("window_x");
const QString windowYKey = QStringLiteral("window_y");
const QString windowWidthKey = QStringLiteral("window_width");
const QString windowHeightKey = QStringLiteral("window_height");
const QString languageKey = QStringLiteral("language");
const QString celsiusText = QStringLiteral("celsius");
constexpr qsizetype maxRecentFiles = 5;

// Every value is measured before it is used: the store is a file anyone with the user's rights
// may have written, and a value of megabytes would hold up every read of it.
//
// Five paths of the longest length with every byte escaped take about 120 KiB; a longer text is
// no list this application wrote, and reads like one it cannot decode.
constexpr qsizetype maxRecentFilesText = qsizetype{1024} * 1024;
// Longer than any path can be: such an entry is dropped.
constexpr std::size_t maxPathBytes = PATH_MAX - 1;
// Enough for any number written in full, "-1.7976931348623157e+308" included.
constexpr qsizetype maxNumberText = 64;
// "celsius" or "fahrenheit"
constexpr qsizetype maxUnitText = 16;
// A language's code, "de" or "pt_BR"
constexpr qsizetype maxLanguageText = 16;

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

// How much text a value holds; text-based stores give texts and lists of texts.
qsizetype textLength(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().size();
    case QMetaType::QByteArray:
        return value.toByteArray().size();
    case QMetaType::QStringList: {
        qsizetype length = 0;
        for (const QString& text : value.toStringList()) {
            length += text.size();
        }
        return length;
    }
    default:
        return 0;
    }
}

// The text stored under a key; none when it is another kind of value or longer than `maxLength`.
std::optional<QString> boundedText(const QVariant& value, qsizetype maxLength) {
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    QString text = value.toString();
    if (text.size() > maxLength) {
        return std::nullopt;
    }
    return text;
}

} // namespace

SettingsService::SettingsService() = default;
SettingsService::SettingsService(std::unique_ptr<QSettings> prefs) : _prefs(std::move(prefs)) {
    _dropOversizedValues();
}
SettingsService::~SettingsService() = default;

void SettingsService::init() {
    _prefs = std::make_unique<QSettings>();
    _dropOversizedValues();
}

// The store is written back whole with every change: a value too long for its key would be
// written again with each one, in front of the window at the first start. It reads as the
// default anyway, so it is dropped at once.
void SettingsService::_dropOversizedValues() {
    const std::array<std::pair<QString, qsizetype>, 8> limits = {{
        {temperatureUnitKey, maxUnitText},
        {languageKey, maxLanguageText},
        {highContrastKey, maxUnitText},
        {recentFilesKey, maxRecentFilesText},
        {windowXKey, maxNumberText},
        {windowYKey, maxNumberText},
        {windowWidthKey, maxNumberText},
        {windowHeightKey, maxNumberText},
    }};
    for (const auto& [key, maxLength] : limits) {
        if (textLength(_prefs->value(key)) > maxLength) {
            _prefs->remove(key);
        }
    }
}

TemperatureUnit SettingsService::getTemperatureUnit() const {
    if (!_prefs) {
        return TemperatureUnit::fahrenheit;
    }
    const std::optional<QString> text = boundedText(_prefs->value(temperatureUnitKey), maxUnitText);
    return text == celsiusText ? TemperatureUnit::celsius : TemperatureUnit::fahrenheit;
}

void SettingsService::setTemperatureUnit(TemperatureUnit unit) {
    if (_prefs) {
        _prefs->setValue(temperatureUnitKey, unit == TemperatureUnit::celsius
                                                 ? celsiusText
                                                 : QStringLiteral("fahrenheit"));
    }
}

QString SettingsService::getLanguage() const {
    if (!_prefs) {
        return {};
    }
    return boundedText(_prefs->value(languageKey), maxLanguageText).value_or(QString());
}

void SettingsService::setLanguage(const QString& code) {
    if (!_prefs) {
        return;
    }
    if (code.isEmpty()) {
        _prefs->remove(languageKey);
    } else {
        _prefs->setValue(languageKey, code);
    }
}

// Only a stored true chooses the high-contrast look; any other value reads as the standard one.
bool SettingsService::getHighContrast() const {
    if (!_prefs) {
        return false;
    }
    const QVariant value = _prefs->value(highContrastKey);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    return boundedText(value, maxUnitText) == QStringLiteral("true");
}

void SettingsService::setHighContrast(bool highContrast) {
    if (_prefs) {
        _prefs->setValue(highContrastKey, highContrast);
    }
}

QStringList SettingsService::getRecentFiles() const {
    if (!_prefs) {
        return {};
    }
    const std::optional<QString> text =
        boundedText(_prefs->value(recentFilesKey), maxRecentFilesText);
    if (!text) {
        return {};
    }
    const nlohmann::json list = nlohmann::json::parse(text->toStdString(), nullptr, false);
    if (!list.is_array()) {
        return {};
    }
    QStringList paths;
    for (const auto& entry : list) {
        // An entry that is not a text, or is longer than a path can be, cannot be a path; the
        // others are still worth keeping. A store written by something else may hold any number;
        // the menu shows five.
        if (entry.is_string() && entry.get_ref<const std::string&>().size() <= maxPathBytes) {
            paths.append(QString::fromStdString(entry.get_ref<const std::string&>()));
        }
        if (paths.size() == maxRecentFiles) {
            break;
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
    } else if (const std::optional<QString> text = boundedText(value, maxNumberText)) {
        // Text-based stores (the ini files used on Linux) hand numbers back as text.
        bool ok = false;
        number = text->toDouble(&ok);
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
    const std::array<std::pair<QString, double>, 4> values = {{
        {windowXKey, bounds.left()},
        {windowYKey, bounds.top()},
        {windowWidthKey, bounds.right() - bounds.left()},
        {windowHeightKey, bounds.bottom() - bounds.top()},
    }};
    // Every start reports the restored bounds once more. Writing them again would flush the
    // preferences file to disk in front of the window's first frame, for nothing.
    const bool unchanged = std::all_of(values.begin(), values.end(), [this](const auto& value) {
        return _readNumber(value.first) == value.second;
    });
    if (unchanged) {
        return;
    }
    for (const auto& [key, value] : values) {
        _prefs->setValue(key, value);
    }
}

SettingsService& settingsService() {
    static SettingsService instance;
    return instance;
}

} // namespace hobwright
