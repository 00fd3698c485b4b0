// What a letter's layout reads while it runs, and the preparation that comes before every output.
#pragma once

#include "correspondence/letters/catalogue.h"
#include "platform/tables/cursor.h"
#include "shell/printing/printing.h"

namespace ksw {

/// The sender with the title on a line of its own.
QString sender_on_two_lines(QString sender);
/// Copies the first six of the client's rows of `pass` into the slots of `auto2_row`, and blanks the rest.
void fill_passenger_slots(Row& auto2_row, const tables::Cursor& passengers, const QString& client_id);

/// The catalogue's current letter over the current client, with the money figures that this user's screens
/// show.
///
/// The passenger slots are filled in a copy of the `auto2` row, so that printing a letter never leaves a
/// change pending on the main screen.
class LetterData {
public:
    LetterData(App& app, tables::Cursor& catalogue);
    LetterData(const LetterData&) = delete;
    LetterData& operator=(const LetterData&) = delete;

    /// Valid for as long as this lives. A caller may add variables.
    Report report;

private:
    tables::Cursor expenses_;
    tables::Cursor final_;
    Record auto2_;
};

/// The sender prompt. It has no cancel: however it is closed, it gives what its box holds.
QString v_fox_alert_question(App& app, const QString& title, const QString& question, QString answer);
/// Asks for the sender, and brings the client's disbursement figures up to date. False, and the user has been
/// told, when the letter has no layout or the figures could not be renewed.
[[nodiscard]] bool prepare_letter_data(App& app, const tables::Cursor& catalogue);
/// The same, for a sender that has been asked for in another way.
[[nodiscard]] bool take_sender(App& app, const tables::Cursor& catalogue, const QString& sender);
/// Works the client's disbursement sheet out afresh from the money steps, as opening it does, so that no
/// letter prints figures that the steps have left behind. False, and the user has been told, when that was
/// refused.
[[nodiscard]] bool renew_disbursement_figures(App& app);
void tell_layout_is_missing(App& app);
/// The letter's two layout files, to be copied or exported as `use` says. Nothing, and the user has been
/// told, when either is missing, or is a symbolic link, whose contents could come from outside the data
/// folder.
std::optional<LayoutFiles> layout_files_for(App& app, const QString& layout_name, const QString& use);

} // namespace ksw
