// The older form-letter manager. Here `protectit` true means that the body is protected, which is the
// opposite of what it means on the current letter screens.
#include "data/schema/form_let.h"

#include "correspondence/letters/catalogue.h"
#include "correspondence/letters/client_lists.h"
#include "correspondence/letters/letter_actions.h"
#include "correspondence/letters/letter_data.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/pass.h"
#include "legacy/modules/letters/letter_list.h"
#include "legacy/modules/office_modules.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

// Runs the older form-letter manager, where the shared client tables stand beside a LetterList
// whose buttons act on the highlighted letter. Adding and copying both end in add_with_layout,
// which stores a new letter together with its layout files, while the other buttons work on the
// existing letter's cursor. Testing asks for the sender first and then previews the report that
// LetterData builds. The screen guards the shared client cursor while it is open and lets go of it
// just before it closes. A separate entry, bodyedit, picks a letter in a small window of its own
// and goes straight to the body.
constexpr auto client_list = "client_list";

void add_with_layout(App& app, Cursor& catalogue, const LayoutFiles& files, const QString& question,
                     const QString& body = {}) {
    // Members are initialised in the order written, so the sort number is worked out after the
    // user has answered, not before a question that may stay open for a while.
    const NewLetter letter{.description = fox_alertQ(app, question, {}, form_let::letdescrip.width),
                           .body = body,
                           .sort_order = QString::number(sort_number_for_copy(catalogue)),
                           .files = files};
    tell_if_refused(app.ui, add_letter(catalogue, letter));
}

// A new letter begins with the layout of letter 1 and an empty body. The files are read before the
// description is asked for, so that nobody names a letter that cannot be made.
void add(App& app, Cursor& catalogue) {
    if (const auto files = read_layout_files(app.folder, layout_file_name(1)))
        add_with_layout(app, catalogue, *files, "Enter Description For This Letter");
    else
        fox_alert1(app, "The Template Letter Let_1 Is Not On The Disk.", "No Letter Was Added.");
}

void copy(App& app, Cursor& catalogue) {
    if (!fox_yesno(app, "Are You Sure You Want To Copy Selected Letter?"))
        return;
    // Layout files are found by the letter's record number. Only the layout and the body are
    // handed on: the protection is not, and the description and sort number are new.
    if (const auto files = layout_files_for(app, layout_file_name(catalogue.record_number()), "copied"))
        add_with_layout(app, catalogue, *files, "Enter Description For This NEW Letter",
                        catalogue[form_let::let_body]);
}

// The answer is written either way, so No takes the protection off a letter that had it.
void protect(App& app, Cursor& letter) {
    const bool protected_ =
        fox_yesno2(app, "Do You Wish To Protect This Letter From", "Print Time Modifications ?");
    tell_if_refused(app.ui, letter.write(form_let::protectit, protected_));
}

/// Each is headed by its field's name.
std::vector<GridColumn> columns(std::initializer_list<Text> fields) {
    std::vector<GridColumn> result;
    for (const Text& field : fields) {
        // A field stored as "passlname" would be headed "Passlname". The name must not be empty,
        // because front() needs a first character.
        const QString name = QString::fromUtf8(field.stored_name());
        // Wide fields are cut to 16 so that the lists fit side by side: a width of 30 becomes 16,
        // and one of 10 stays as it is.
        result.push_back(column(name.front().toUpper() + name.mid(1), field, std::min(field.width, 16)));
    }
    return result;
}

// The client and passenger grids are built on the shared cursors themselves, not on clones. The
// two lists of doctors are tied to them, one by client_id and the other by pass_id.
Item people(SharedTables& shared) {
    const Item clients = titled_list(
        "CLIENT", Grid(shared.auto_, columns({auto_::clilname, auto_::clifname})).named(client_list));
    const Item doctors = titled_list("DOCS", related_rows(shared.clidocs, shared.auto_, clidocs::client_id,
                                                          columns({clidocs::doc_clinic, clidocs::doc_name})));
    const Item passengers =
        titled_list("PASS", Grid(shared.pass, columns({pass::passlname, pass::passfname})).lines(3));
    const Item their_doctors = titled_list(
        "PASS DOCS",
        related_rows(shared.docs_4_pass, shared.pass, clidocs::pass_id,
                     columns({clidocs::client_id, clidocs::doc_clinic, clidocs::doc_name, clidocs::pass_id}))
            .lines(3));
    return Columns{Column{clients, passengers}.stretch(2), Column{doctors, their_doctors}.stretch(3)}
        .stretch();
}

} // namespace

void bodyedit(App& app) {
    Cursor letter = app.database.open(form_let::table, "descrip");
    const Window window{.name = "bodyedit", .title = "Select Which Letter To Modify", .size = {360, 320}};
    // The letter is read again after the pick, since it may have changed while the list was open.
    // If nothing is picked or the reread fails, the body is not opened.
    if (pick_row(app.ui, window, letter, {column("", form_let::letdescrip)}) && reread_letter(app, letter))
        v_bodyedit(app, letter);
}

void form_let_screen(App& app) {
    const InModule here(app, "DATAFIELDS");
    // Held in an optional so that `close` can end the guard early. Otherwise it would last until
    // the function returns, after the screen is gone.
    std::optional<tables::CursorGuard> current_client(std::in_place, app.tables.auto_);
    LetterList letters(app);
    CaseNumberBox case_number(app);
    Screen screen(app.ui, {.name = "form_let", .size = {862, 460}, .frame = Frame::none},
                  {rows_of(letters.letter())});
    // Turns a function on a letter into a button's action. The cursor is fetched when the button
    // is pressed, so the action gets the letter highlighted then.
    const auto on_letter = [&](void (*action)(App&, Cursor&)) {
        return [&, action] { action(app, letters.letter()); };
    };
    const auto test_it = [&] {
        // The LetterData is a temporary that lives to the end of the full expression, so its
        // report stays valid until the preview returns.
        if (letters.prepare_output())
            preview_report(app, LetterData(app, letters.letter()).report);
    };
    const auto close = [&] {
        // Before the window goes, since the main screen looks at its client as soon as it is uncovered.
        current_client.reset();
        screen.close();
    };
    // The focus has to wait for the opening, because the list is only handed to the screen by
    // `run` below.
    screen.on_open([&] { screen.focus(client_list); });
    screen.run(
        Column{Line{heading("Select Client and then Choose Which Letter To Modify / Create"), spacer(),
                    label("CASE #").bold(), case_number.box(screen, client_list)},
               Columns{Column{people(app.tables)}.stretch(5),
                       Column{letters.list("LETTERS"),
                              Line{letters.button_after_pick("Protect This Letter (Y/N)", on_letter(protect)),
                                   yes_no(form_let::protectit).display_only().called("Protected")}}
                           .stretch(2)}
                   .stretch(),
               separator(),
               Buttons{letters.button_after_pick("&Test It", test_it),
                       letters.button_after_pick("&Add", on_letter(add)),
                       letters.button_after_pick("&Delete", on_letter(ask_and_delete_letter)),
                       letters.button_after_pick("&Copy", on_letter(copy)),
                       letters.button("Modify &Body Of Letter", on_letter(modify_letter_body)),
                       letters.button("Modify &Data Fields", on_letter(modify_letter_layout)),
                       button("E&xit", close).cancels()}});
}

} // namespace ksw
