// Reading fields as values, and values as text.
#include "platform/reportwriter/expressions/value.h"

#include "platform/fields/display.h"

namespace ksw::reportwriter {

// Turns stored fields into values and values into printed text, choosing the conversion by `Kind`.
// `read_field` maps the field's type to a kind and decodes the stored form accordingly, while
// `to_text` and `is_empty` ask the value itself for its kind. Field types other than number, date
// and logical are read as text.
Kind kind_of(FieldType type) {
    switch (type) {
    case FieldType::number:
        return Kind::number;
    case FieldType::date:
        return Kind::date;
    case FieldType::logical:
        return Kind::flag;
    default:
        return Kind::text;
    }
}

QString describe(Kind kind) {
    constexpr std::array names{"text", "a number", "a date", "a yes or no", "a value"};
    // The names stand in the order of `Kind`, which serves as the index, so a new kind needs its
    // name at the same place.
    return names.at(static_cast<std::size_t>(kind));
}

Value read_field(const Row& row, const tables::FieldSpec& field) {
    const tables::Value stored = row.value(field.name);
    switch (kind_of(field.type)) {
    case Kind::number:
        return Amount::decode(stored);
    case Kind::date:
        return Date::decode(stored);
    case Kind::flag:
        return Flag::decode(stored);
    default:
        return Text::decode(stored);
    }
}

QString to_text(const Value& value) {
    switch (kind_of(value)) {
    case Kind::number:
        return QString::fromStdString(std::get<Decimal>(value).to_string());
    case Kind::date:
        return date_text(std::get<QDate>(value));
    case Kind::flag:
        return std::get<bool>(value) ? "Yes" : "No";
    default:
        return std::get<QString>(value);
    }
}

bool is_empty(const Value& value) {
    switch (kind_of(value)) {
    case Kind::number:
        return std::get<Decimal>(value).is_zero();
    case Kind::date:
        return !std::get<QDate>(value).isValid();
    case Kind::flag:
        return !std::get<bool>(value);
    default:
        // Text of blanks alone counts as empty, though `to_text` would still give the blanks.
        return QStringView(std::get<QString>(value)).trimmed().isEmpty();
    }
}

} // namespace ksw::reportwriter
