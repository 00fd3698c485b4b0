// Input masks as plain functions of text.
#pragma once

#include "platform/fields/field.h"

#include <optional>

namespace ksw::forms {

inline constexpr const char* date_mask = "99/99/9999";

/// Whether the mask has literals or digits, and so fixed places, or only limits length and case.
bool has_places(const QString& mask);
/// The mask in `QLineEdit`'s notation for editing `value`. What the value holds beyond the mask, such as an
/// extension, is added as fixed text. Empty when the value does not follow the mask, and must be edited as
/// free text if it is not to be mangled.
QString qt_mask(const QString& mask, const QString& value);
/// What to store for the text of a masked box: up to its last filled place, or nothing.
QString masked_value(const QString& mask, const QString& shown);

inline constexpr const char* whole_number_notice = "This box takes only a whole number.";

/// Whether the mask is places for digits only, as a whole-dollar box has. Such a box is screened by
/// `screen_whole_number`, not by an input mask, which would drop a pasted point or the digits past its end
/// without a word.
bool is_whole_number_mask(const QString& mask);
/// What screening took or refused, and what to tell the user of a refusal; empty when there is nothing to
/// say.
struct Screened {
    bool taken = false;
    QString notice{};
};
/// Digits, a sign and blanks, as the places take them; a comma goes, which changes no number, and the caret
/// moves with it. A stored value beyond the places, such as one with cents, may be edited but not lengthened.
Screened screen_whole_number(QString& text, int& caret, const QString& mask, const QString& stored);

/// A null date for an empty box; nothing for what is not a date. A year must have four digits, since a
/// guessed century could misdate a birth or a deadline.
std::optional<QDate> parse_date(const QString& shown);

/// How many places a number may take before the decimal point, its sign included, and after it.
struct Digits {
    int whole = 0;
    int decimals = 0;
};
/// The mask's places within what the field can hold; the field's own for an empty mask.
Digits digits_of(const Field& field, const QString& mask);
/// Whether the text is a number within those places, or the beginning of one.
bool begins_number(const QString& text, Digits digits);
/// What an amount box says of the digits it has refused before or after the point; `holds` is what it kept,
/// and a minus in it leaves one digit fewer before the point.
QString refused_digits_notice(Digits digits, bool whole, bool decimals, const QString& holds);
/// With at least that many decimals, and all that the number has.
QString number_text(const Decimal& number, int decimals);

} // namespace ksw::forms
