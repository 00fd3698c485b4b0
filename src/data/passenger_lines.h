// How a line of `auto.pass_list` is read. The driver import writes a name line and a "DOB = " line for each
// passenger and an asterisk between them, but users type into the list as well, in their own ways.
#pragma once

#include <QString>
#include <QStringView>

namespace ksw {

/// "DOB = 01/02/1990", "DOB: 1/2/90", "dob 1/2/90" or "DOB" alone: after any blanks, the word in any case,
/// and no letter or comma right after it, so that DOBSON and "Dob, Ann" are names.
bool is_birth_date_line(QStringView line);
/// Neither blank, nor an asterisk line, nor a birth date. A name line may hold "DOB" further on.
bool is_passenger_name_line(QStringView line);
/// The line with three blanks before each "DOB" that stands as a word of its own, as a birth date begins,
/// so that a list that joins the lines sets the date apart from the name; DOBSON keeps its letters together.
QString with_birth_dates_set_apart(QString line);

} // namespace ksw
