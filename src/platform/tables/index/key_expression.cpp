// Text keys are the row's own bytes. A bare number or date is a double, arranged to sort as bytes.
#include "platform/tables/index/key_expression.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"
#include "platform/tables/outcome.h"

#include <array>
#include <bit>
#include <charconv>

namespace ksw::tables {
namespace {

using std::chrono::sys_days;

// Turns a tag's expression into a list of fields, and that list into keys. The constructor first
// tries the text as one bare date or number field, then as a sum of text terms, and so settles
// parts_, type_ and format_, which steer everything after. key_of builds the stored key of a row,
// while lowest and highest turn what a caller typed into bounds in the same byte order. Both sides
// go through number_key for dates and numbers, so a change to its encoding affects stored keys and
// searches alike.
constexpr int julian_day_of_1970 = 2'440'588;

// Indexed by unsigned char in key_of, since a byte above 127 held in a signed char would give a
// negative index.
constexpr std::array<char, 256> capitals = [] {
    std::array<char, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = upper_letter(static_cast<char>(code));
    return table;
}();

// Makes doubles sort as plain bytes, most significant byte first. Setting the sign bit lifts zero
// and the positives above the negatives, and inverting a negative puts larger magnitudes lower:
// 1.0 becomes BFF0 and zeros, -1.0 becomes 400F followed by FF bytes. Negative zero is not below
// 0, so it gets the same key as zero.
std::string number_key(double number) {
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    const auto bits = std::bit_cast<std::uint64_t>(number);
    return be_bytes(8, number < 0 ? ~bits : bits | sign);
}

// Goes through decimal text because from_chars rounds to the nearest double, whatever the locale,
// so equal texts give equal keys.
std::string number_key(const Decimal& number) {
    const std::string text = number.to_string();
    double nearest = 0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    return number_key(nearest);
}

// Day 0 of sys_days is 1 January 1970, which becomes 2440588. Whole days of this size are exact in
// a double.
double julian(sys_days day) {
    return static_cast<double>(day.time_since_epoch().count() + julian_day_of_1970);
}

// Searching the calendar copes with any beginning: "2024", "202402" and "20240231" alike.
std::string date_bound(std::string_view beginning, bool high) {
    // Compares only as many digits as the caller gave. For "202402" the first day past the low
    // bound is 1 February 2024, and for the high bound 1 March.
    const auto is_past = [&](const Value& date) {
        const int order = date_digits(date).compare(0, beginning.size(), beginning);
        return high ? order > 0 : order >= 0;
    };
    // A missing date counts as eight blanks and has the key 0.0, below every real date. If it is
    // already past, the low bound is that key, and the high bound lies beneath it at -1.0.
    if (is_past(Blank{}))
        return number_key(high ? -1.0 : 0.0);
    sys_days from = std::chrono::year(1) / 1 / 1;
    sys_days to = std::chrono::year(10000) / 1 / 1;
    // Halves the range until from is the first day that is past. This works because YYYYMMDD
    // digits sort as the dates do; if no day is past, from ends at the first day of year 10000.
    while (from < to) {
        const sys_days middle = from + (to - from) / 2;
        if (is_past(Day(middle)))
            to = middle;
        else
            from = middle + std::chrono::days(1);
    }
    // The high bound is the day before the first one past: "202402" gives 2460342 for 1 February
    // as the low bound and 2460370 for 29 February as the high one.
    return number_key(julian(from) - (high ? 1 : 0));
}

// Skips blanks even when the wanted character is not there, so a failed call may still shorten the
// text.
bool take(std::string_view& text, char wanted) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::string_view take_name(std::string_view& text) {
    // Called only to skip blanks; none are left for it to find afterwards.
    take(text, ' ');
    const std::string_view name(text.begin(), std::find_if_not(text.begin(), text.end(), is_name_letter));
    text.remove_prefix(name.size());
    return name;
}

} // namespace

KeyExpression::KeyExpression(const Layout& layout, std::string_view text) : layout_(&layout) {
    std::string_view rest = text;
    const std::string_view name = take_name(rest);
    // A field has one type, so at most one pass succeeds. A failed add_field changes nothing,
    // which leaves parts_ empty for the sum below.
    for (const FieldType bare : {FieldType::date, FieldType::number}) {
        if (trim_right(rest).empty() && add_field(name, bare, false)) {
            type_ = bare;
            // Replaces the field's own width that add_field counted: the key is an 8-byte double,
            // and a fill of zero lets a leaf drop its trailing zero bytes.
            format_ = {8, '\0'};
            return;
        }
    }
    rest = text;
    if (!parse_sum(rest, false) || !trim_right(rest).empty())
        throw Error("No key can be made of " + in_quotes(text) + " from the fields of this table.");
}

bool KeyExpression::parse_sum(std::string_view& text, bool upper) {
    do {
        if (!parse_term(text, upper))
            return false;
    } while (take(text, '+'));
    return true;
}

// A name counts as a function only if a bracket follows. In "upper(a+b)+dtos(c)" the inner sum
// marks a and b for capitals, and c must be a date field, whose row bytes are copied as text.
bool KeyExpression::parse_term(std::string_view& text, bool upper) {
    const std::string_view name = take_name(text);
    if (!take(text, '('))
        return add_field(name, FieldType::text, upper);
    if (same_name(name, "upper"))
        return parse_sum(text, true) && take(text, ')');
    return same_name(name, "dtos") && add_field(take_name(text), FieldType::date, false) && take(text, ')');
}

bool KeyExpression::add_field(std::string_view name, FieldType type, bool upper) {
    const auto field = layout_->structure().find(name);
    if (!field || layout_->field(*field).type != type)
        return false;
    parts_.push_back({*field, upper});
    format_.length += static_cast<std::size_t>(layout_->field(*field).width);
    return true;
}

bool KeyExpression::uses(std::size_t field) const {
    return std::any_of(parts_.begin(), parts_.end(),
                       [field](const Part& part) { return part.field == field; });
}

// Only for a bare key, whose single part is the field. Bytes that do not decode count as blank.
Value KeyExpression::bare_value(std::string_view row) const {
    const std::size_t field = parts_.front().field;
    return decode_value(layout_->field(field), layout_->bytes_of(row, field)).value_or(Blank{});
}

std::string KeyExpression::key_of(std::string_view row) const {
    std::string key;
    key_of(row, key);
    return key;
}

const std::string& KeyExpression::key_of(std::string_view row, std::string& key) const {
    if (type_ != FieldType::text) {
        const Value value = bare_value(row);
        if (const auto* number = std::get_if<Decimal>(&value))
            return key = number_key(*number);
        const auto* day = std::get_if<Day>(&value);
        // A blank number therefore shares the key of zero, and a blank date sorts before all
        // dates.
        return key = number_key(day ? julian(*day) : 0.0);
    }
    // The length is the sum of the parts' widths, so the copies below fill the key exactly;
    // resizing keeps the capacity from one row to the next.
    key.resize(format_.length);
    char* end = key.data();
    for (const Part& part : parts_) {
        const std::string_view bytes = layout_->bytes_of(row, part.field);
        end = part.upper ? std::transform(bytes.begin(), bytes.end(), end,
                                          [](unsigned char letter) { return capitals[letter]; })
                         : std::copy(bytes.begin(), bytes.end(), end);
    }
    return key;
}

std::string KeyExpression::written_key_of(std::string_view row) const {
    if (type_ == FieldType::text)
        return key_of(row);
    const Value value = bare_value(row);
    if (type_ == FieldType::date)
        return date_digits(value);
    // A blank number is written as zero because that is the key it is stored under.
    return std::holds_alternative<Decimal>(value) ? std::get<Decimal>(value).to_string() : "0";
}

std::string KeyExpression::lowest(std::string_view beginning) const {
    return bound(beginning, false);
}

std::string KeyExpression::highest(std::string_view beginning) const {
    return bound(beginning, true);
}

// An empty beginning skips the date and number branches, so it gives an empty low bound and a high
// bound of FF bytes, which together span the whole tag.
std::string KeyExpression::bound(std::string_view beginning, bool high) const {
    if (type_ == FieldType::date && !beginning.empty())
        return date_bound(beginning, high);
    if (type_ == FieldType::number && !beginning.empty()) {
        const auto number = trim_right(beginning).empty() ? Decimal() : Decimal::parse(beginning);
        if (!number)
            throw Error(in_quotes(beginning) + " cannot be sought among numbers.");
        // Both bounds are the same key, so a number is matched whole: "12" does not find 120.
        return number_key(*number);
    }
    // Blanks beyond the key's length are only the padding of a wider field.
    std::string key(beginning.substr(0, std::max(format_.length, trim_right(beginning).size())));
    // Padding with the highest byte covers every key with this beginning: for a key of 10 bytes,
    // "ab" is followed by eight FF bytes.
    if (high && key.size() < format_.length)
        key.resize(format_.length, '\xFF');
    return key;
}

} // namespace ksw::tables
