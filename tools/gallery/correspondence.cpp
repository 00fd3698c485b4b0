// The letter, envelope, telephone and rolodex screens, and every shipped letter.
#include "correspondence/envelopes/v_envelope.h"
#include "correspondence/letters/letter_screens.h"
#include "correspondence/setup/setup_screens.h"
#include "correspondence/telephone/message_printing.h"
#include "data/schema/form_let.h"
#include "data/schema/settings.h"
#include "gallery/scenes.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

using testing::Driver;

/// Presses a button, shoots the window that it opens, and leaves that by another button.
void visit(Gallery& gallery, Driver& user, const QString& opener, const QString& closer) {
    // shoot pictures the foremost window, so this click has to bring the new window up first; the
    // closing caption is then looked for in that window.
    user.click(opener);
    gallery.shoot(user);
    user.click(closer);
}

// Prints one letter for each row of the form_let table, so a letter added to the table is covered
// without a change here. The print jobs stay in the user's printer until show_correspondence keeps
// them.
void show_letters(Gallery& gallery, Driver& user, testing::Office& office) {
    user.open(v_form_let);
    gallery.shoot(user);
    visit(gallery, user, "Modify Body Of Letter", "Cancel");
    user.click("Exit");

    user.open(v_print_let);
    gallery.shoot(user);
    for (const Record& letter : office.rows(form_let::table)) {
        user.click_line(letter[form_let::letdescrip]);
        // OK leaves the print window and starts the printing. The message that follows has to be
        // answered before the next letter's line can be clicked.
        visit(gallery, user, "Print Letter", "OK");
        user.answer("sent to the printer");
    }
    user.click("Letter Progress Report");
    // This report arrives as a file opened on the desktop and not as a print job, so keep_printed
    // would not find it. The latest opened file is copied under a fixed name instead.
    gallery.keep(user.desktop.opened.last(), "v_let_prog_report1.pdf");
    user.click("Exit");
}

void show_setup(Gallery& gallery, Driver& user) {
    // Each screen is paired with the button that closes it, since the captions differ:
    // v_letters_repo is left by Cancel, v_letter_progress_form by Command1. A wrong caption would
    // leave the screen standing in the way of the next.
    const std::pair<void (*)(App&), const char*> screens[] = {{v_modi_let_form1, "Exit"},
                                                              {v_approve_let_form1, "Exit"},
                                                              {modi_let_form1, "Exit"},
                                                              {v_export_form_letters, "Exit"},
                                                              {v_import_form_letters, "Exit"},
                                                              {signature_block, "Exit"},
                                                              {v_letters_repo, "Cancel"},
                                                              {v_telecrit, "Cancel"},
                                                              {v_letter_progress_form, "Command1"}};
    for (const auto& [screen, closer] : screens) {
        user.open(screen);
        gallery.shoot(user);
        user.click(closer);
    }
    // Kept out of the table because it has a message to answer between the picture and Exit.
    user.open(v_getletterhead);
    gallery.shoot(user);
    user.click("Print Specs");
    user.answer("Instructions");
    user.click("Exit");

    user.open([](App& app) { v_envelope(app); });
    gallery.shoot(user);
    // The envelope is printed twice, first with enve_land as the settings have it and then with N.
    user.click("Print");
    user.enter(settings::enve_land, "N");
    user.click("Print");
    user.click("Exit");
}

void show_browsers(Gallery& gallery, Driver& user) {
    // Serves both the rolodex and the telephone screen, which share the buttons Edit, Cancel and
    // Browse. The page name "editing" keeps that picture from replacing the first one, as the
    // window is the same. The list that Browse opens is left by Escape.
    const auto shoot_with_list = [&] {
        gallery.shoot(user);
        user.click("Edit");
        gallery.shoot(user, "editing");
        user.click("Cancel");
        user.click("Browse");
        gallery.shoot(user);
        user.press(Qt::Key_Escape);
    };
    user.menu({"Utilities", "Rolodex Setup"});
    shoot_with_list();
    user.click("Exit");

    user.menu({"Telephone"});
    shoot_with_list();
    visit(gallery, user, "Delete", "Submit");
    // Submitting the deletion ends in this message, which has to be answered before another button
    // can be clicked.
    user.answer("not authorized");
    visit(gallery, user, "Print this singular record", "Proceed");
    // visit serves here for its click, picture and click; the report itself goes out with the
    // separate click below.
    visit(gallery, user, "Print report using criteria selection", "From: a week earlier");
    user.click("Click Here To Send Report To The Printer");
}

void show_correspondence(Gallery& gallery) {
    testing::Office office;
    Driver user(office);
    // The three parts share one Driver, so each begins on the screen that the one before has left.
    // Their print jobs gather in one printer and are kept together at the end.
    show_letters(gallery, user, office);
    show_setup(gallery, user);
    show_browsers(gallery, user);
    gallery.keep_printed(user.printer);
}

const Scene scene{"correspondence", show_correspondence};

} // namespace
} // namespace ksw::gallery
