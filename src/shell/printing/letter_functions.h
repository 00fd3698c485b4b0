// The functions that the office's letters call: long dates, passenger lists and the envelope's lines.
#pragma once

#include "platform/reportwriter/expressions/functions.h"
#include "platform/tables/cursor.h"
#include "shell/run_state.h"

namespace ksw {

/// "January 5, 2010". Like `spanish_date`, nothing for an empty date.
QString longform(QDate date);
/// " 5 de enero del 2010"
QString spanish_date(QDate date);

// These two take the memo `auto.pass_list`: a name line and a "DOB = " line for each passenger, with an
// asterisk between passengers.

/// "Passenger(s):  Ann Lee  / ", or nothing when there is none.
QString getpasslist(const QString& passengers);
/// One line for each passenger.
QString pass_list(const QString& passengers);
/// A heading and a line for each of the client's rows in `pass`, in columns for a fixed-width font.
QString non_client_pass_list(const Row& client, const tables::Cursor& pass);

/// "Lee, Ann Marie". The older screens put the client's name key into `cal_combo`, the current ones the name.
QString task_client(const QString& cal_combo);

/// All of them, for a layout. The arguments must outlive the result.
std::vector<reportwriter::Function> letter_functions(const Row& client, const tables::Cursor& pass,
                                                     RunState& state);

} // namespace ksw
