// Printing telephone messages. Each printout reads the stored messages through a cursor of its own, and
// leaves out those that the user may not see.
#pragma once

#include "shell/app.h"

namespace ksw {

/// The layout `tele`, straight to the default printer.
bool print_messages(App& app, std::string_view order, const tables::Filter& selected);
/// The fixed selections of the older criteria screens; the fourth is a dividing line.
QStringList fixed_message_selections();

/// A range of dates, to the screen or the printer.
void v_telecrit2(App& app);
/// The earlier form of it, which only prints.
void v_telecrit(App& app);
/// That message, and as many of the following ones as the user asks for.
void v_print_single_tele(App& app, RecordNumber message);

} // namespace ksw
