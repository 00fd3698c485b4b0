// The reports, the searches, the SR1 form and the documents screen.
#include "reports/reports.h"

#include "data/schema/auto2.h"
#include "data/schema/sr1.h"
#include "gallery/scenes.h"
#include "shell/printing/printing.h"
#include "support/driver/driver.h"
#include "support/driver/sane_devices.h"

#include <QPainter>

namespace ksw::gallery {
namespace {

using testing::Driver;
using testing::Office;

// Covers the reports and searches, the SR1 form and the documents screen in three scenes, all
// registered under "reports", so that asking for that folder plays all of them. Each scene has its
// own Office and Driver. The first two keep what was printed at their end; the documents scene
// copies its one PDF from the desktop. That scene also lays scanned pages and links on the disk
// before it opens the screen that lists them.
void show_searches(Gallery& gallery) {
    Office office;
    office.change(office.sample_client_id(), {{auto2::user3_3, "Served; answer due in April"}});
    Driver user(office);
    user.open(case_report);
    user.answer("Alphabetical", "Yes");
    user.enter("Accident Date Range From", "01012009");
    user.enter("Case Manager", "ann");
    gallery.shoot(user);
    user.click("Exit");

    user.open(unlimited_search);
    user.give_password(Office::master_password);
    // Three choices make up the search: the table AUTO, its field CLILNAME and the text "sa".
    user.double_click_line("AUTO");
    user.double_click_line("CLILNAME");
    user.enter("text", "sa");
    user.click("Search");
    gallery.shoot(user);
    user.close_window();
    // With the results closed, the search window is foremost again and is shot with the search
    // still filled in.
    gallery.shoot(user);
    user.click("Exit");

    user.open(v_special_reports_form);
    gallery.shoot(user);
    for (const int request : {1, 2}) {
        // Each request has its own field and its own GO button: 1 goes with "doctor", 2 with
        // "comment".
        user.type(request == 1 ? "doctor" : "comment", "a");
        user.click({"GO", request});
        user.close_window();
        // Prints the request's layout directly. Both turns read their rows from the table
        // special_report_1 in the install folder, while the layout follows the request:
        // special_report_1, then special_report_2. The criteria variable repeats the "a" typed
        // above.
        user.open([request](App& app) {
            tables::Database desk(app.workstation.install_folder().filesystemAbsolutePath());
            tables::Cursor lines = desk.open("special_report_1");
            print_report(app, {QString("special_report_%1").arg(request),
                               Rows::all(lines),
                               {{"specrptcriteria", QString("a")}}});
        });
    }
    gallery.keep_printed(user.printer);
}

void show_sr1(Gallery& gallery) {
    Office office;
    Driver user(office);
    user.open(v_sr1_);
    user.click("Print SR1 Report");
    user.answer("sent to the printer");
    // Entered after the form has been printed, so the county shows in the pictures but is not in
    // the PDF.
    user.enter(sr1::ac_county, "Alder");
    for (const char* page : {"Page1", "Page2", "Page3", "Page4"}) {
        user.tab(page);
        gallery.shoot(user, page);
    }
    gallery.keep_printed(user.printer);
}

void put_scanned_page(const QString& path) {
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(QColor(250, 248, 240));
    QPainter painter(&page);
    for (int line = 0; line < 28; ++line)
        painter.fillRect(90, 120 + 32 * line, line % 7 == 6 ? 300 : 670, 9, Qt::gray);
    page.save(path, "JPG");
}

void show_documents(Gallery& gallery) {
    // Declared before the Driver, so the test scanner is there when the program starts and goes
    // only after the program has ended.
    const testing::SaneDevices sane("test");
    Office office;
    Driver user(office);
    // A folder and the beginning of a file name in one. The names start with the client's id
    // without its colon, so an id of 12:34 would give 1234_Admission_01.jpg.
    const QString start = office.folder.filePath("Scanned_Docs/Personal_Injury_Damages/Hospitals/") +
                          office.sample_client_id().remove(':');
    for (const char* name :
         {"_Admission_01.jpg", "_Admission_02.jpg", "_Final_Bill.pdf", "_Lien_Letter.docx"})
        put_scanned_page(start + name);

    user.open(image_editor);
    user.answer("external utility");
    gallery.shoot(user);
    user.close_window();

    user.open(v_scanned_docs);
    gallery.shoot(user);
    user.click("Step 1 - Select Folder");
    user.click_line("Personal_Injury_Damages");
    user.click_line("Hospitals");
    gallery.shoot(user);
    user.click("OK");
    user.enter("Enter Description for Document", "X ray report");
    user.click("Scan New File");
    gallery.shoot(user, "one_folder");
    // Narrowed to JPG files first, so that Chk All marks files that the slideshow can show.
    user.pick("File type", "Show Only JPG Files");
    user.click("Chk All");
    user.click("Slideshow of Chk JPG Files");
    gallery.shoot(user);
    user.press(Qt::Key_Escape);
    user.click("View Chk Files As PDF");
    gallery.shoot(user);
    user.answer("Filename", "Yes");
    // The PDF arrives as a file opened on the desktop and not as a print job, so it is copied from
    // there.
    gallery.keep(user.desktop.opened.last(), "scan_docs_report.pdf");
    user.close_window();

    user.open(v_scanned_docs);
    user.click("Select All Scanned Files For This Client");
    user.click("Chk All");
    gallery.shoot(user, "all_folders");
    user.close_window();

    // A document that a colleague has put there as a link to a file elsewhere.
    const QDir elsewhere = office.make_folder();
    put_scanned_page(elsewhere.filePath("statement.jpg"));
    // The link bears the client's id like the real documents, so by its name it is one of them,
    // though the page itself lies in another folder.
    QFile::link(elsewhere.filePath("statement.jpg"), start + "_ID_statement.jpg");
    // And a category of the tree, moved elsewhere and replaced by a link to it.
    const QString category = office.folder.filePath("Scanned_Docs/Police_Report");
    // The folder has to be moved away first, because a link cannot be made under a name that is
    // still taken.
    QDir().rename(category, elsewhere.filePath("Police_Report"));
    QFile::link(elsewhere.filePath("Police_Report"), category);
    user.open(v_scanned_docs);
    user.click("Step 1 - Select Folder");
    user.click_line("Personal_Injury_Damages");
    // The double click takes the folder at once; the first visit chose it by a click and then OK.
    user.double_click_line("Hospitals");
    // Taken while the notice about links is up; the next picture shows the screen once it has been
    // answered.
    gallery.shoot(user, "link_notice");
    user.answer("symbolic links");
    gallery.shoot(user, "link_marked");
}

const Scene searches{"reports", show_searches};
const Scene accident_report{"reports", show_sr1};
const Scene documents{"reports", show_documents};

} // namespace
} // namespace ksw::gallery
