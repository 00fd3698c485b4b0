// The screen of the letters' authors.
#include "correspondence/letters/catalogue.h"
#include "correspondence/letters/letter_actions.h"
#include "correspondence/letters/letter_data.h"
#include "correspondence/letters/letter_frame.h"
#include "correspondence/letters/letter_screens.h"
#include "data/schema/form_let.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

// Runs the screen on which form letters are created, changed and deleted. The frame owns the
// catalogue cursor, and its letter buttons pass that cursor on, so they act on the letter that is
// chosen at the moment of the click. Preview also needs a client, and it prepares the letter's
// data before it builds the report. Creating a letter means copying one: its layout files are
// gathered first, then a description is asked for, then the new row is added.
void preview(App& app, LetterFrame& frame) {
    if (frame.has_client() && prepare_letter_data(app, frame.catalogue()))
        preview_report(app, LetterData(app, frame.catalogue()).report, {.size = {862, 440}});
}

void create_copy(App& app, Cursor& catalogue) {
    tell(app.ui,
         "Your first step should be, (highlight) a letter that is MOST LIKE the one you want to create.",
         Icon::information, "To Add a New Letter");
    if (!fox_yesno(app, "Have you selected the letter you want to copy?"))
        return;
    // No result here ends the copy before a description is asked for, so no row is added without
    // its layout files.
    const auto files = layout_files_for(app, layout_file_name(catalogue.record_number()), "copied");
    if (!files)
        return;
    // Body and sort number come from the highlighted letter. The sort number is kept as text in
    // the new letter, so the closing message quotes exactly what was passed to add_letter.
    const NewLetter letter{.description = fox_alertQ(app, "Enter Description For This NEW Letter", {},
                                                     form_let::letdescrip.width),
                           .body = catalogue[form_let::let_body],
                           .sort_order = QString::number(sort_number_for_copy(catalogue)),
                           .files = *files};
    if (done(app.ui, add_letter(catalogue, letter)))
        tell_status(app, "Your new letter has been created. Please browse to SORT ORDER # " +
                             letter.sort_order +
                             " to locate your new letter and then make your modifications.");
}

void allow_print_time_edits(App& app, Cursor& letter) {
    // Despite its name, protectit holds true when edits are allowed. PrintScreen::modify_body
    // reads it the same way.
    const bool allowed = fox_yesno2(app, "Do You Wish To Allow The Body Text of this Specific",
                                    "Letter To Be Edited At Final Print Time ?");
    tell_if_refused(app.ui, letter.write(form_let::protectit, allowed));
}

} // namespace

void v_form_let(App& app) {
    LetterFrame frame(app, {.name = "v_form_let",
                            .title = "Create/Modify Form Letters",
                            .instruction = "Select Client and then Choose Which Letter To Modify / Create",
                            .doctors = "Doctor",
                            .case_number_hint = "---- Click"});
    // Wraps a plain function as a letter button. The function pointer is captured by value,
    // because the parameter is gone when this lambda returns. The cursor is fetched on the click,
    // not when the button is built.
    const auto command = [&](const QString& caption, void (*action)(App&, Cursor&)) {
        return frame.letter_button(caption, [&, action] { action(app, frame.catalogue()); });
    };
    frame.run({.under_letters = Line{command("Allow Modifications to Body Text at Print time (Y/N)",
                                             allow_print_time_edits)
                                         .compact(),
                                     frame.print_time_flag()},
               .buttons = {frame.letter_button("&Preview", [&] { preview(app, frame); }),
                           command("&Create", create_copy), command("&Delete", ask_and_delete_letter),
                           command("Modify Data &Fields", modify_letter_layout),
                           command("Modify &Body Of Letter", modify_letter_body)}});
}

} // namespace ksw
