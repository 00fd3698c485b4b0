// Every page of a case, filled with the sample client, and what those pages open and print.
#include "data/schema/auto.h"
#include "gallery/scenes.h"
#include "support/driver/driver.h"

#include <QPainter>

namespace ksw::gallery {
namespace {

using namespace std::chrono_literals;
using testing::Driver;
using testing::Office;

// Shoots the pages of a case by choosing tabs by their captions, and prints or opens what those
// pages offer. One scene goes through the sixteen numbered client tabs, their print icons and the
// accident photos. The other covers the defendant and witness tabs, then visits the sample case
// again after its number has been changed. Each scene builds an Office and a Driver of its own,
// and the helpers work on whichever session they are handed.
void shoot_tabs(Gallery& gallery, Driver& user, const QString& set, const QStringList& captions) {
    for (const QString& caption : captions) {
        user.tab(caption);
        // The caption is turned into a file name: "Def. Car Info" in the set "defendant" gives
        // defendant-def_car_info, and tab "1" gives client-01, padded so that 2 sorts before 10.
        gallery.shoot_as(user,
                         set + '-' + caption.toLower().remove('.').replace(' ', '_').rightJustified(2, '0'));
    }
}

void print_with(Driver& user, const char* tab, const char* icon) {
    user.tab(tab);
    user.click(icon);
    user.answer("sent to the printer");
}

QString draw_photo(Office& office) {
    QImage photo(900, 600, QImage::Format_RGB32);
    photo.fill(QColor(0xCF, 0xE2, 0xF3));
    // The painter is a temporary that ends with this statement, so painting is over before the
    // image is saved.
    QPainter(&photo).drawImage(QRect(60, 260, 780, 211), QImage(":/pictures/police_cars.svg"));
    const QString file = office.make_folder().filePath("scene.png");
    photo.save(file);
    return file;
}

void show_photos(Gallery& gallery, Driver& user, const QString& photo) {
    user.tab("12");
    // The same file goes into both places. The slot number, from 1, tells apart the two buttons
    // that share the caption Add Picture.
    for (int slot = 1; slot <= 2; ++slot) {
        user.click({"Add Picture", slot});
        user.pick_path(photo);
    }
    user.click("View Photo 1");
    gallery.shoot(user);
    user.click("Exit");
    user.click("Print Accident Photos to Printer");
    user.click("Email Photos");
    gallery.shoot_as(user, "client-12-email");
}

void show_client_pages(Gallery& gallery) {
    Office office;
    // Changed before the Driver is built, so the record already says Passenger when the program
    // starts.
    office.change(office.sample_client_id(), {{auto_::posincar, "Passenger"}});
    Driver user(office);
    user.wait(15s);
    user.click("Quick Summary");
    for (int tab = 1; tab <= 16; ++tab)
        shoot_tabs(gallery, user, "client", {QString::number(tab)});

    // print_with chooses its tab itself, so these calls can stand in any order and do not depend
    // on tab 16, where the loop ended.
    print_with(user, "15", "Print Checklist");
    print_with(user, "13", "Print These Fields");
    print_with(user, "11", "Print All Notes");
    user.click("Notes / Comments");
    // The caret goes to the start and the selection is then stretched to the end, so that Print
    // Selected Notes has text to print.
    user.press(Qt::CTRL | Qt::Key_Home);
    user.press(Qt::CTRL | Qt::SHIFT | Qt::Key_End);
    print_with(user, "11", "Print Selected Notes");
    user.click("Add New Comments");
    user.keys("The adjuster called about the rental car.");
    gallery.shoot_as(user, "client-11-writing");
    // The comment was typed only for the picture, and Cancel leaves the writing before the next
    // tab is chosen.
    user.click("Cancel");
    print_with(user, "1", "Print Index Report");
    user.click("?");
    gallery.shoot(user);
    user.click("OK");
    show_photos(gallery, user, draw_photo(office));
    user.click("Items Received");
    gallery.shoot(user);
    // Comes last because it takes the jobs that the printer holds at this moment; anything printed
    // later would be missed.
    gallery.keep_printed(user.printer);
}

void show_parties(Gallery& gallery) {
    Office office;
    const QString sample = office.sample_client_id();
    office.change(sample, {{auto_::posincar, "Passenger"}});
    office.add_client("Sample", "Zora", {{auto_::accdate, QDate(2009, 6, 1)}});
    Driver user(office);
    user.wait(15s);
    user.tab("Defendant Info");
    shoot_tabs(gallery, user, "defendant", {"Def. Insurance", "Def. Car Info", "Def. Employer", "Defendant"});
    user.click("Click here to update");
    gallery.shoot(user);
    user.click("Exit");
    user.tab("Witness Info");
    shoot_tabs(gallery, user, "witness", {"Personal", "Employer", "Witness Actions"});

    // The number changes only after the defendant and witness pages are done, and go_to_client
    // then selects the case again. From here on the tab captions end in a full stop: "Defendant
    // Info." and not "Defendant Info".
    office.change(sample, {{auto_::casenum, "08W0145"}});
    user.go_to_client(sample);
    user.tab("Client Info.");
    // Shares the prefix work_comp with the list below. No caption occurs in both, so no picture
    // replaces another: "Page2" gives work_comp-page2, "8" gives work_comp-08.
    shoot_tabs(gallery, user, "work_comp", {"1", "2", "3", "8", "10", "11", "16", "13", "Page2"});
    user.tab("Defendant Info.");
    shoot_tabs(gallery, user, "work_comp", {"Def. Personal", "Def. Insurance"});
}

const Scene client_scene{"clientpages", show_client_pages};
const Scene parties_scene{"parties", show_parties};

} // namespace
} // namespace ksw::gallery
