// From the launch to the menu, and the dialogs that every screen shares.
#include "data/schema/auto.h"
#include "gallery/scenes.h"
#include "shell/dialogs.h"
#include "shell/rolodex_picker.h"
#include "support/driver/driver.h"
#include "support/header_edits.h"

#include <QMenu>
#include <QMenuBar>

namespace ksw::gallery {
namespace {

using namespace testing;

// One office and one Driver serve the whole sequence, and each picture shows whatever the steps
// before it left on screen, so a step moved or dropped changes every picture after it.
void show_start_up(Gallery& gallery) {
    Office office;
    office.add_user("Dana Whitlock/Attorney", "DW");
    office.add_user("Ruben Okafor/Case Manager", "RO");
    // Stopping at the splash leaves the later start-up steps to be taken by hand below, each with
    // its own picture.
    Driver user(office, {.until = Until::splash});
    gallery.shoot(user);
    user.click("hard_disk");
    gallery.shoot(user);
    user.click("Locate Now");
    user.pick_path(office.folder.path());
    gallery.shoot(user);
    user.answer("your default", "No");
    gallery.shoot(user);
    user.double_click_line(Office::user_name);
    user.keys("PA");
    gallery.shoot(user);
    user.give_password("SS");
    gallery.shoot(user);
    user.answer("Things To Do", "No");
}

/// The boxes that name a file out of step with the rest of the folder: an index put back from an older copy,
/// named at the login, another folder's journal, named before it, and a memo file put back, named at the
/// login with the client whose text it lacks.
void show_out_of_step(Gallery& gallery) {
    const auto shoot_fault = [&](Office& office, const QString& name) {
        Driver user(office, {.until = Until::login});
        // A message that is already up means that the fault was named before the login. Without
        // one, logging in is what brings the box up.
        if (user.message().isEmpty()) {
            user.double_click_line(Office::user_name);
            user.give_password(Office::password);
        }
        gallery.shoot_as(user, name);
        // The box has to be answered before the lambda ends, since the driver goes out of scope
        // there.
        user.answer("Process Aborted!");
    };
    Office office;
    // Copied before Carter is added, so the index that goes back has no entry for a row that the
    // table holds.
    const QByteArray older = read_file(office.folder.filePath("auto.cdx"));
    office.add_client("Carter", "Cal");
    write_file(office.folder.filePath("auto.cdx"), older);
    shoot_fault(office, "fault-older_index");

    // Two separate folders, of which only `elsewhere` gets a client, so the journal moved between
    // them belongs to tables with other contents.
    Office other, elsewhere;
    elsewhere.add_client("Zed", "Zoe");
    write_file(other.folder.filePath("tables.jnl"),
               unfinished(read_file(elsewhere.folder.filePath("tables.jnl"))));
    shoot_fault(other, "fault-journal_from_another_folder");

    Office memos;
    const QString adams = memos.add_client("Adams", "Ann", {{auto_::accdate, QDate(2009, 6, 1)}});
    // The copy falls between the two saves: Adams is already in it, but "Whiplash" is not. Taken
    // after the change, it would match the table and there would be no fault to show.
    const QByteArray older_memos = read_file(memos.folder.filePath("auto.fpt"));
    memos.change(adams, {{auto_::kindofinju, "Whiplash"}});
    write_file(memos.folder.filePath("auto.fpt"), older_memos);
    shoot_fault(memos, "fault-older_memo_file");
}

void show_dialogs(Gallery& gallery) {
    Office office;
    Driver user(office);
    // Escape closes each dialog after its picture, so the next one opens over the same main window
    // and a single login serves them all.
    const auto show = [&](std::function<void(App&)> dialog) {
        user.open(std::move(dialog));
        gallery.shoot(user);
        user.press(Qt::Key_Escape);
    };
    const QString question =
        "Was This Client A Passenger In The Vehicle Of A Driver Who Is Already One Of Your Clients?";
    show([](App& app) { fox_alert1(app, "Invalid MASTER Password!", "Process Aborted!"); });
    show([](App& app) { fox_noyes2(app, "Last Chance! Are You The Only Current User?"); });
    show([](App& app) { fox_alertQ(app, "Enter The Initials", "Of The Person Responsible", 3); });
    show([](App& app) { fox_alrtQ(app, "Who Is Sending This Letter?", "Name/Title"); });
    show([&](App& app) { v_yes_no_3(app, question); });
    show([&](App& app) { v_yes_no_4(app, question); });
    show([&](App& app) { v_yes_no(app, question); });
    show([](App& app) { v_password_form(app); });
    show([](App& app) { date_trans_form1(app, auto_::accdate); });
    show([](App& app) { steal_data(app, "ALL"); });

    for (QAction* pad : user.ui().main_window()->findChild<QMenuBar*>()->actions()) {
        if (QMenu* popup = pad->menu()) {
            // The popup is photographed without being opened, so nothing has laid it out yet and
            // it must be given its size here.
            popup->adjustSize();
            // Qt marks the shortcut letter with an ampersand, which has no place in a picture's
            // name: "&File" gives "menu-File".
            gallery.shoot_as(*popup, "menu-" + pad->text().remove('&'));
        }
    }

    user.menu({"About", "Online Help - Installation & Getting Started"});
    // The page loads after the menu returns, so a picture taken at once could miss it.
    user.wait_for_page("Setting up the office");
    gallery.shoot(user);
}

// Constructing these constants is what registers the scenes, before main and in the order written
// here.
const Scene start_up{"shell", show_start_up};
const Scene out_of_step{"shell", show_out_of_step};
const Scene dialogs{"shell", show_dialogs};

} // namespace
} // namespace ksw::gallery
