// Values as people read them, and as they stand in index keys.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// "03/01/2010", or nothing for an empty date.
QString date_text(QDate date);
/// As `date_text`, but an empty date looks like an empty date box: "  /  /    ".
QString date_or_slashes(QDate date);
/// "Monday            March 1, 2010        14:05:09", as it heads an entry in a notebook.
QString stamp_text(const QDateTime& moment);
/// "20100301", or eight blanks for an empty date.
QString date_key(QDate date);
/// "1234.50"
QString amount_text(const Decimal& amount, int places = 2);
/// "1,234.50"
QString grouped_amount_text(const Decimal& amount, int places = 2);
/// Any field as text: flags are "Y" or "N", and what is blank is empty.
QString display_text(const Row& row, const Field& field);

/// Cut or filled with blanks to exactly `width` characters.
QString padded(const QString& text, int width);
QString without_trailing_blanks(QString text);
/// In capitals and without trailing blanks: what a typed text and a stored one are compared as.
QString comparable(const QString& text);
/// The bytes to seek for the whole value of a text field, so that "SMITH" does not find "SMITHSON".
std::string whole_key(const Text& field, const QString& value);
/// The keys that hold just that value.
tables::KeyRange whole_range(const Text& field, const QString& value);

} // namespace ksw
