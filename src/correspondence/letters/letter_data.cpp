// Gathering a letter's data, and asking for its sender.
#include "correspondence/letters/letter_data.h"

#include "correspondence/letters/catalogue.h"
#include "data/client_links.h"
#include "data/disbursement_sheet.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/schema/form_let.h"
#include "data/schema/pass.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

// Prepares everything a letter needs before it is put out. prepare_letter_data asks for the sender
// and hands it to take_sender, which stores it in the application state, checks that the layout
// exists and has the disbursement sheet renewed. A false from any of these steps means that the
// output must not go ahead. LetterData then gathers the current client's rows for the layout, on
// cursors and a record of its own.
constexpr auto sender_question = "Enter Letter Sender's Name";

// The order is set before the seek, so that the client is looked up by number.
Cursor row_of_client(const SharedTables& tables, Cursor row) {
    row.set_view({.order = "client_id"});
    seek_client(row, tables.auto_);
    return row;
}

} // namespace

// Only the first slash becomes a line break: "A/B/C" gives "A" and then "B/C" on the next line. A
// sender without a slash comes back unchanged.
QString sender_on_two_lines(QString sender) {
    const qsizetype slash = sender.indexOf('/');
    return slash < 0 ? sender : sender.replace(slash, 1, "\r\n");
}

// The mirror leaves the caller's cursor where it stands, and the range keeps it to this client's
// passengers.
void fill_passenger_slots(Row& auto2_row, const Cursor& passengers, const QString& client_id) {
    Cursor person = passengers.mirror();
    person.set_view({.order = "client_id", .range = whole_range(pass::client_id, client_id)});
    person.first();
    const auto of = [&person](const Text& field) { return person[field].trimmed(); };
    // Slots count from 1, and the loop runs through all of them even after the passengers have run
    // out, so that nothing from the copied row survives in a later slot.
    for (int slot = 1; slot <= auto2::pass_name.size(); ++slot, person.next()) {
        const bool there = person.has_row();
        auto2_row.set(auto2::pass_name[slot], of(pass::passfname) + ' ' + of(pass::passlname));
        auto2_row.set(auto2::pass_add[slot], of(pass::passaddr));
        // Without the test, the comma and spaces between the parts would be printed for an empty
        // slot.
        auto2_row.set(auto2::pass_city[slot],
                      there ? of(pass::passcity) + ", " + of(pass::passstate) + "   " + of(pass::passzip)
                            : "");
    }
}

// None of the shared cursors is moved: `expenses` is mirrored, `final` is opened separately and
// `auto2` is copied.
LetterData::LetterData(App& app, Cursor& catalogue)
    : expenses_(row_of_client(app.tables, app.tables.expenses.mirror())),
      final_(row_of_client(app.tables, app.tables.open(final_::table))),
      auto2_(Record::copy_of(app.tables.auto2)) {
    fill_passenger_slots(auto2_, app.tables.pass, app.tables[auto_::client_id]);
    // The report holds the addresses of the three members, which is why this class cannot be
    // copied. Its rows are the one current letter.
    report = {.layout = layout_file_name(catalogue.record_number()),
              .rows = Rows::current(catalogue),
              .variables = {{"document_id", "doc:ksm" + catalogue[form_let::sort_order]}},
              .tables = {{"expenses", &expenses_}, {"final", &final_}, {"auto2", &auto2_}}};
}

QString v_fox_alert_question(App& app, const QString& title, const QString& question, QString answer) {
    Screen screen(app.ui, {.name = "v_fox_alert_question", .title = title});
    const Item example =
        label("Example: Tobias Wrenfield/Legal Assistant\nNote: Don't forget the slash \"/\"")
            .color(colors::muted);
    screen.run(Column{label(question).bold(), text(answer, 80).width(45).called(question),
                      question == sender_question ? example : Item(),
                      Buttons{button("&OK", screen.closer()).on_enter()}});
    return answer;
}

// The box starts with the sender of the previous letter, which take_sender left in the state.
bool prepare_letter_data(App& app, const Cursor& catalogue) {
    return take_sender(app, catalogue,
                       v_fox_alert_question(app, "Data Request", sender_question, app.state.sender));
}

bool take_sender(App& app, const Cursor& catalogue, const QString& sender) {
    // Stored before the checks, so the sender is offered again at the next prompt even when this
    // letter is refused.
    app.state.sender = sender;
    app.state.sender2 = sender_on_two_lines(app.state.sender);
    // Checked before the renewal, so a letter without a layout leaves the disbursement sheet
    // untouched.
    if (!layout_exists(app, layout_file_name(catalogue.record_number()))) {
        tell_layout_is_missing(app);
        return false;
    }
    return renew_disbursement_figures(app);
}

bool renew_disbursement_figures(App& app) {
    const tables::Outcome renewed = renew_sheet(app.tables);
    if (renewed)
        return true;
    // Only a lock has wording of its own; the other refusals are all told as a figure that does
    // not fit.
    const QString reason = renewed.refusal == tables::Refusal::locked
                               ? "another user is working on this client's disbursement sheet"
                               : "a figure of this client's disbursement sheet does not fit";
    tell_status(
        app,
        "The disbursement figures of this client could not be brought up to date, because " + reason +
            ".\n\nNothing has been printed. Please open the Final Disbursements module of Money Matters to "
            "check the figures, and then try again.",
        Icon::stop);
    return false;
}

void tell_layout_is_missing(App& app) {
    fox_alert1(app, "Selected Letter Has No Associated File", "Located On The Disk.");
}

std::optional<LayoutFiles> layout_files_for(App& app, const QString& layout_name, const QString& use) {
    // The links are looked for before anything is read, so the contents behind a link never reach
    // the caller.
    if (const auto linked = linked_layout_file(app.folder, layout_name)) {
        tell_status(app,
                    QString("%1 is a symbolic link; it is not %2, since its contents could come from outside "
                            "the data folder.")
                        .arg(*linked, use),
                    Icon::stop);
        return std::nullopt;
    }
    auto files = read_layout_files(app.folder, layout_name);
    if (!files)
        tell_layout_is_missing(app);
    return files;
}

} // namespace ksw
