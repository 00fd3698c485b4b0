// Exact arithmetic on a 128-bit count of units, each 10 to the minus `places_`.
#include "platform/tables/decimal.h"

#include "platform/tables/outcome.h"

#include <algorithm>
#include <limits>

namespace ksw::tables {
namespace {

// Keeps each value as a whole number of units and a count of decimal places, and computes on the
// units alone. Results that are worked out anew pass through `from_units`, which gives each value
// one single form; equality and the size limits rest on that. Values are brought to a common scale
// by `shifted`, and multiplication goes through `product`, which throws where 128 bits are not
// enough. `parse` and `to_string` turn text into this form and back.
__extension__ using Wide = __int128;

// A signed 128-bit number reaches about 1.7 times 10 to the 38th, so 37 digits of any kind fit,
// and so does the power of ten for 37 places.
constexpr int max_digits = 37;

[[noreturn]] void overflow() {
    throw Error("A number is too large to calculate with.");
}

Wide product(Wide a, Wide b) {
    Wide result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        overflow();
    return result;
}

// A count of zero or less changes nothing. Callers rely on this: they pass a difference for one
// operand and its negative for the other, and just one of the two is scaled.
Wide shifted(Wide units, int places) {
    for (; places > 0 && units != 0; --places)
        units = product(units, 10);
    return units;
}

Wide magnitude(Wide units) {
    return units < 0 ? product(units, -1) : units;
}

// Division cuts towards zero, so the step `away` goes by the sign of the result: 125 / 10 is 12,
// rest 5, and gives 13; -125 / 10 gives -13. Comparing `rest` with what is left of the divisor
// avoids doubling it, which could overflow.
Wide rounded_quotient(Wide dividend, Wide divisor) {
    const Wide rest = magnitude(dividend % divisor);
    const Wide away = (dividend < 0) == (divisor < 0) ? 1 : -1;
    return dividend / divisor + (rest >= magnitude(divisor) - rest ? away : 0);
}

} // namespace

Decimal Decimal::from_units(Units units, int places) {
    // No trailing zeros are kept, so equal values have equal members and long products stay small.
    for (; places > 0 && units % 10 == 0; --places)
        units /= 10;
    Decimal result;
    // Negative places are written out as units: 5 at -2 becomes 500 at 0, so `places_` is never
    // below zero.
    result.units_ = shifted(units, -places);
    result.places_ = std::max(places, 0);
    if (result.places_ > max_digits)
        overflow();
    return result;
}

Decimal Decimal::scaled(std::int64_t units, int places) {
    return from_units(units, places);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    // Text of blanks alone becomes empty here, and is refused below for having no digits.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    Units units = 0;
    int digits = 0;
    int places = 0;
    bool after_point = false;
    for (const char letter : text) {
        if (letter == '.' && !after_point) {
            after_point = true;
            continue;
        }
        // A second point ends up here too and is refused. Leading zeros count as digits, and the
        // limit keeps the unchecked sum below from overflowing.
        if (letter < '0' || letter > '9' || ++digits > max_digits)
            return std::nullopt;
        units = units * 10 + (letter - '0');
        places += after_point ? 1 : 0;
    }
    if (digits == 0)
        return std::nullopt;
    return from_units(negative ? -units : units, places);
}

Decimal Decimal::rounded(int places) const {
    if (places >= places_)
        return *this;
    // Negative places round to tens or hundreds: 1250 at -2 is 13 hundreds, 1300.
    return from_units(rounded_quotient(units_, shifted(1, places_ - places)), places);
}

Decimal Decimal::truncated(int places) const {
    if (places >= places_)
        return *this;
    return from_units(units_ / shifted(1, places_ - places), places);
}

Decimal Decimal::divided_by(const Decimal& divisor, int places) const {
    if (divisor.is_zero())
        throw Error("A number cannot be divided by zero.");
    // For 1.5 / 0.25 to one place the shift is 1 + 2 - 1 = 2: 1500 / 25 is 60 units, which is 6. A
    // negative shift scales the divisor instead.
    const int shift = places + divisor.places_ - places_;
    return from_units(rounded_quotient(shifted(units_, shift), shifted(divisor.units_, -shift)), places);
}

Decimal Decimal::abs() const {
    return from_units(magnitude(units_), places_);
}

std::int64_t Decimal::to_integer() const {
    const Units whole = truncated(0).units_;
    if (magnitude(whole) > std::numeric_limits<std::int64_t>::max())
        overflow();
    return static_cast<std::int64_t>(whole);
}

std::string Decimal::to_string(int places) const {
    places = std::max(places, 0);
    const Decimal shown = rounded(places);
    // The text is built backwards, with the padding zeros first: 12.5 at two places grows from "0"
    // to "0521", then "05.21", and is turned round to "12.50".
    std::string text(static_cast<std::size_t>(places - shown.places_), '0');
    // Going on until the text is longer than `places` puts a zero before the point, as in "0.05".
    for (Units rest = magnitude(shown.units_); rest != 0 || std::ssize(text) <= places; rest /= 10)
        text += static_cast<char>('0' + rest % 10);
    if (places > 0)
        text.insert(static_cast<std::size_t>(places), 1, '.');
    // The sign is that of the rounded value, so -0.004 at two places is "0.00".
    if (shown.units_ < 0)
        text += '-';
    std::reverse(text.begin(), text.end());
    return text;
}

std::string Decimal::to_string() const {
    return to_string(places_);
}

Decimal Decimal::operator-() const {
    return from_units(product(units_, -1), places_);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int places = std::max(a.places_, b.places_);
    Wide sum = 0;
    if (__builtin_add_overflow(shifted(a.units_, places - a.places_), shifted(b.units_, places - b.places_),
                               &sum))
        overflow();
    return Decimal::from_units(sum, places);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Places add up: 1.5 * 0.2 is 30 units at two places, kept as 3 at one.
    return Decimal::from_units(product(a.units_, b.units_), a.places_ + b.places_);
}

bool operator==(const Decimal& a, const Decimal& b) {
    // Comparing members is enough because `from_units` strips trailing zeros; a value built past
    // it could differ from its equal.
    return a.units_ == b.units_ && a.places_ == b.places_;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Whole parts first, so that bringing the two to one scale cannot overflow.
    const Wide one_a = shifted(1, a.places_);
    const Wide one_b = shifted(1, b.places_);
    if (a.units_ / one_a != b.units_ / one_b)
        return a.units_ / one_a <=> b.units_ / one_b;
    // Remainders are less than one whole, so they stay within 37 digits when scaled. They keep
    // their sign: -1.5 against -1.25 compares -50 with -25.
    return shifted(a.units_ % one_a, b.places_ - a.places_) <=>
           shifted(b.units_ % one_b, a.places_ - b.places_);
}

} // namespace ksw::tables
