/*
 * Turns the facts about one backup copy into compact JSON bytes and reads such bytes back into a
 * BackupInfo. Decoding takes nothing on trust: the text must parse, each key must have its type,
 * the size must fit and the timestamp must be readable, or the caller gets nothing at all.
 * Encoding stores the timestamp text as given, without checking it.
 */
#include "services/backup_description.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace hobwright {

namespace {

using Json = nlohmann::json;

std::optional<QString> stringField(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

std::optional<qint64> sizeField(const Json& object) {
    const auto it = object.find("size");
    // 8192.0 is a number but not a whole-number size as the application writes it.
    if (it == object.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    // A size above 9223372036854775807 would turn negative when read as qint64, so it is refused.
    // Negative sizes pass.
    if (it->is_number_unsigned() &&
        it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
        return std::nullopt;
    }
    return it->get<qint64>();
}

// A description is one flat object, so nothing inside its members is ever needed. Dropping it as
// it is read keeps a deeply nested file from being built, and torn down, by recursion.
bool keepTopLevelOnly(int depth, Json::parse_event_t event, Json&) {
    const bool opensContainer =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost object starts at depth 0 and is kept. A container held by one of its members
    // starts at depth 1 and is dropped, so a required key holding one makes decode() give nothing.
    return depth == 0 || !opensContainer;
}

} // namespace

QByteArray BackupDescription::encode(const QString& originalPath, const QString& originalName,
                                     const QString& timestamp, qint64 size) {
    // Plain nlohmann::json would sort the keys; the ordered kind keeps them as inserted.
    nlohmann::ordered_json description;
    description["originalPath"] = originalPath.toStdString();
    description["originalName"] = originalName.toStdString();
    description["timestamp"] = timestamp.toStdString();
    description["size"] = size;
    // The replace handler substitutes U+FFFD for invalid UTF-8, where the default one would throw.
    return QByteArray::fromStdString(
        description.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<BackupInfo> BackupDescription::decode(const QByteArray& bytes,
                                                    const QString& copyPath) {
    // With the final false, malformed text yields a discarded value instead of an exception, and
    // the object check below turns it away.
    const Json object = Json::parse(bytes.begin(), bytes.end(), keepTopLevelOnly, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto originalPath = stringField(object, "originalPath");
    const auto originalName = stringField(object, "originalName");
    const auto timestamp = stringField(object, "timestamp");
    const auto size = sizeField(object);
    if (!originalPath || !originalName || !timestamp || !size) {
        return std::nullopt;
    }
    const QDateTime time = parseTimestamp(*timestamp);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return BackupInfo{copyPath, *originalName, time, *size, *originalPath};
}

QString BackupDescription::formatTimestamp(qint64 microsecondsSinceEpoch) {
    qint64 milliseconds = microsecondsSinceEpoch / 1000;
    qint64 microseconds = microsecondsSinceEpoch % 1000;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 gives 0 and -1, which
    // become -1 ms and 999 µs.
    if (microseconds < 0) {
        milliseconds -= 1;
        microseconds += 1000;
    }
    QString text = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime)
                       .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (microseconds != 0) {
        // Padded to three digits: 7 µs after .123 gives .123007.
        text += QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
    }
    return text;
}

QDateTime BackupDescription::parseTimestamp(const QString& text) {
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime) {
        return time;
    }
    return time.toLocalTime();
}

} // namespace hobwright
