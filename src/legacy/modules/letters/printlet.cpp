// The older letter print screen, and its envelope. A printed letter is recorded in the client's notes only.
#include "correspondence/envelopes/v_envelope.h"
#include "correspondence/letters/letter_actions.h"
#include "correspondence/letters/letter_data.h"
#include "correspondence/letters/letter_log.h"
#include "data/client.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"
#include "data/schema/form_let.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "legacy/modules/letters/letter_list.h"
#include "legacy/modules/office_modules.h"
#include "platform/fields/display.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

/// Adds to the notes as they are stored at this moment.
tables::Outcome add_to_notes(const SharedTables& tables, const Row& client, const QString& entry) {
    // The lock is held from the lookup to the commit. Otherwise two stations could both append a
    // row for the client, or one could write over the entry that the other has just added.
    const auto lock = tables.database().lock_for_writing();
    Cursor notes = tables.open(comments::table);
    if (!go_to_linked_row(notes, client))
        append_linked_row(notes, client);
    notes.set(comments::comments, notes[comments::comments] + entry);
    return notes.commit();
}

/// The doctor or the defendant whom the letter names: the client's first, until another is picked.
struct Addressee {
    // The field of `rows` that is shown beside the button, listed for picking and passed to the
    // report.
    Text name;
    QString caption, list_title, none_available;
    Cursor rows;
};

// Lets the user print letters for one client. The letter list and the two addressees each keep
// their own cursor, and `print` reads whatever rows these stand on at that moment. The client is
// held by reference, so its row must outlive the object.
class PrintLetters {
public:
    // The member initialisers have already opened both cursors, so all that is left is to move
    // them to the client's first rows.
    PrintLetters(App& app, const Row& client) : app_(app), client_(client) {
        go_to_linked_row(doctor_.rows, client_);
        go_to_linked_row(defendant_.rows, client_);
    }

    void run() {
        screen_.run(
            Column{heading(full_name(client_)).elided(),
                   Columns{letters_.list("Select Which Letter To Print"),
                           Column{subheading("If Needed!"), chooser(doctor_), gap(), chooser(defendant_)}}
                       .stretch(),
                   separator(),
                   Buttons{letters_.button_after_pick("Print &Letter", [this] { print(); }),
                           letters_.button_after_pick("Print &Envelope", [this] { envelope(app_); }),
                           letters_.button_after_pick("Modify &Body of Letter", [this] { modify_body(); }),
                           button("E&xit", screen_.closer())}});
    }

private:
    // The text reads from `who.rows`, so it follows a new pick without being told. Capturing `who`
    // by reference works because both addressees are members that outlive the screen.
    Item chooser(Addressee& who) {
        return Column{button(who.caption, [this, &who] { pick(who); }),
                      text(who.name).in(who.rows).display_only().called(who.caption)};
    }

    void pick(Addressee& who) {
        // Looked up at each press, so that rows added since the screen was opened can be picked
        // too.
        const std::vector<RecordNumber> rows = linked_rows(who.rows, client_);
        if (rows.empty())
            return void(fox_alert1(app_, who.none_available));
        // The grid runs on the addressee's own cursor. Moving the highlight is therefore already
        // the pick, and choosing a row only has to close the window.
        Screen list(app_.ui, {.name = "addressee_list", .title = who.list_title, .size = {400, 220}});
        list.run(Grid(who.rows, {column(QString::fromUtf8(who.name.stored_name()), who.name)})
                     .only(rows)
                     .on_choose(list.closer()));
    }

    // The sender comes first, then the printing, then the note. If either of the first two fails,
    // nothing is written to the client's notes.
    void print() {
        if (!letters_.prepare_output())
            return;
        LetterData data(app_, letters_.letter());
        // The report gets pointers to the member cursors, so it takes the picked rows and not
        // those of the shared tables.
        data.report.tables["clidocs"] = &doctor_.rows;
        data.report.tables["defends"] = &defendant_.rows;
        data.report.variables["showdoc"] = doctor_.rows[doctor_.name];
        data.report.variables["showdef"] = defendant_.rows[defendant_.name];
        if (!print_report(app_, data.report))
            return;
        // The time is taken once and built into the entry before it is stored, so a repeated
        // attempt still records when the letter was printed.
        app_.state.longdate = stamp_text(app_.clock.now());
        const QString entry = "\n\r---    " + app_.state.longdate + "\n\r    Printed Letter ( " +
                              letters_.letter()[form_let::letdescrip] +
                              " )    Sender : " + app_.state.sender + "\n\r";
        // Each attempt takes the lock and reads the notes afresh, so the entry goes after whatever
        // a colleague has added in the meantime.
        log_until_done(app_, [&] { return add_to_notes(app_.tables, client_, entry); });
    }

    void modify_body() {
        // On the older screens true means protected.
        Cursor& letter = letters_.letter();
        letter[form_let::protectit] ? tell_body_is_protected(app_) : v_bodyedit(app_, letter);
    }

    // The order of the members matters. `app_` comes first because the initialisers below use it,
    // and `screen_` comes last so that it is destroyed before the list and the cursors that its
    // buttons refer to.
    App& app_;
    const Row& client_;
    LetterList letters_{app_};
    Addressee doctor_{clidocs::doc_clinic, "Select Secondary Doctor", "Highlight Clinic/Doctor, Press Enter",
                      "No Additional Doctors Available For This Client", app_.tables.open(clidocs::table)};
    Addressee defendant_{defends::driver, "Select Secondary Def.", "Highlight Defendant, Press Enter",
                         "No Additional Defendants Available For This Client",
                         app_.tables.open(defends::table)};
    Screen screen_{app_.ui, {.name = "printlet", .size = {620, 340}, .frame = Frame::none}};
};

} // namespace

void printlet(OlderScreens& older) {
    App& app = older.app;
    if (!has_client_or_tell(older))
        return;
    const InModule busy(app, {});
    // A notes row is secured before the screen opens. If that is refused, the user learns it now
    // and not after a letter has been printed that cannot be recorded.
    if (Cursor notes = app.tables.open(comments::table);
        done(app.ui, ensure_linked_row(notes, older.client.row())))
        PrintLetters(app, older.client.row()).run();
}

// Also serves the Print Envelope button above. It is given only the app, so neither the picked
// letter nor the picked addressee is passed on.
void envelope(App& app) {
    v_envelope(app, {.name = "envelope",
                     .closing_button = "&Cancel",
                     .closes_second = true,
                     .minimisable = false,
                     .restore_title = "Select File To Restore",
                     .shows_lines = true});
}

} // namespace ksw
