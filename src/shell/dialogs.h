// The small questions and notices that every part of the program shares. Each returns its answer.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/messages.h"
#include "shell/app.h"

namespace ksw {

// Message boxes under the title "Status".

void tell_status(Desk& desk, const QString& text, forms::Icon icon = forms::Icon::information);
/// "Your report has been sent to the printer!"
void tell_sent_to_printer(Desk& desk);

/// Before something is deleted for good: asks, and on Yes asks the same, or `again`, as the last chance.
bool ask_twice(Desk& desk, const QString& question, const QString& title, const QString& again = {});

// Small windows of two lines, titled like the window below them. A second line of one character or none is
// left out. `offset` moves the window by that many columns (x) and rows (y).

/// False when it was left with Escape.
bool fox_alert1(Desk& desk, const QString& line1, const QString& line2 = {}, QPoint offset = {});
/// True for Yes. No is the default and the answer to Escape.
bool fox_yesno(Desk& desk, const QString& line1, QPoint offset = {});
bool fox_yesno2(Desk& desk, const QString& line1, const QString& line2, QPoint offset = {});
/// True for **No**, which is the default and the answer to Escape: go ahead only on false.
bool fox_noyes2(Desk& desk, const QString& line1, const QString& line2 = {}, QPoint offset = {});
/// What was typed, in capitals, filled with blanks to `length`. Escape gives only blanks.
QString fox_alertQ(Desk& desk, const QString& line1, const QString& line2, int length, QPoint offset = {});
/// As `fox_alertQ`, but the typing can be neither read nor copied.
QString passwordQ(Desk& desk, const QString& line1, const QString& line2 = {}, int length = 4);
/// Lets the user edit the letter sender; 35 characters, in mixed case. Escape gives it back unchanged.
QString fox_alrtQ(App& app, const QString& line1, const QString& line2, QPoint offset = {});

// Questions under the title "Confirmation". Closing one answers No.

bool v_yes_no_2(Desk& desk, const QString& question);
bool v_yes_no_3(Desk& desk, const QString& question);
bool v_yes_no_4(Desk& desk, const QString& question);
/// For the documents screen: also reminds the user to close the outside program.
bool v_yes_no_5(Desk& desk, const QString& question);
/// Gives up after 30 seconds.
bool v_yes_no(Desk& desk, const QString& question);

/// Asks for the user's "Extra Security" password, and leaves the verdict in `brief_pass` too.
bool v_password_form(App& app);

/// The modeless date picker. A double click enters the main screen's edit mode and, unless that is refused,
/// writes the day into the field of the shared tables and calls `picked`.
void date_trans_form1(App& app, const Date& whatdatafld4cal, forms::Action picked = {});
/// The small picture beside a date box that opens the picker for it; named like "calendar_accdate".
forms::Button calendar_icon(App& app, const Date& field, forms::Action picked = {});

// Keys for the box being edited. Once a screen has bound F2 or F5, the key works for the rest of the run.

/// F2 puts today's date into a date box.
void bind_datestuff(App& app);
/// F5 asks for a date box's value in a window of its own.
void bind_fox_dateq(App& app);
/// In this form, a right click leaves the box being edited and enters it again.
void bind_flushleft(forms::Form& form);

} // namespace ksw
