// Reports as screens run them, in a real office.
#include "data/file_names.h"
#include "data/marker_files.h"
#include "data/passwords.h"
#include "data/schema/auto.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"
#include "shell/printing/office_context.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using reportwriter::PrintStatus;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Prints reports and letters in an office with two clients and reads the text back out of the
// resulting PDF. layout writes a layout into the data folder, print runs it inside the
// application, and last_printed reads the newest job, so something must have been printed before
// it is called. The clients are added before the driver starts, and the constructor then goes to
// Ann, so each test begins on her row.
class Printing : public ::testing::Test {
protected:
    Printing() { user.go_to_client(ann); }

    Report layout(const QByteArray& text) {
        // Each call overwrites the same file, so a Report made earlier prints the newest text.
        write_file(office.folder.filePath("Mine.FRX"), text);
        return {"mine"};
    }
    auto print(const Report& report, const PrintOptions& options = {}) {
        // The lambda copies its arguments because ask can return while a message is still open;
        // the result is read after the message has been answered.
        return user.ask([=](App& app) { return print_report(app, report, options); });
    }
    std::string last_printed() const {
        return pdf_text(user.printer.jobs().at(user.printer.jobs().size() - 1).file);
    }

    Office office;
    const QString ann = office.add_client("Adams", "Ann");
    const QString bob = office.add_client("Baker", "Bob");
    Driver user{office};
};

TEST_F(Printing, ALayoutReadsTheClientsRowsAndLeavesThemAsTheyStood) {
    for (const char* driver : {"Cole", "Dunn"})
        office.add_row({{defends::client_id, ann}, {defends::driver, driver}});
    office.add_row({{defends::client_id, bob}, {defends::driver, "Eddy"}});
    SharedTables& tables = user.app().tables;
    tables.auto_.sync_children();
    // Puts defends on Ann's second row. The heading prints that row, Dunn, while the group starts
    // again at Cole, and the cursor has to be back on Dunn afterwards.
    tables.defends.locate([](const Row& row) { return row[defends::driver] == "Dunn"; });

    Report report = layout(
        "{auto.clilname} {defends.driver}\n@each defends\n- {driver}\n@end\n@summary\n{comp_user} {extra}");
    report.variables = {{"Extra", QString("more")}};
    print(report);
    EXPECT_EQ(last_printed(), "Adams Dunn\n- Cole\n- Dunn\nOM more");

    // Takes two rows from the current client on, Adams and Baker. Each brings its own drivers, so
    // the heading for Adams now shows Cole, and the summary still comes once at the end.
    report.rows = Rows::next(tables.auto_, 2);
    print(report);
    EXPECT_EQ(last_printed(), "Adams Cole\n- Cole\n- Dunn\nBaker Eddy\n- Eddy\nOM more");
    EXPECT_EQ(tables[auto_::clilname] + tables[defends::driver], "AdamsDunn");
}

TEST_F(Printing, LettersLeaveTheirAddressAndListTheWitnesses) {
    for (const char* name : {"Fox", "Gray"})
        office.add_row({{pass::client_id, ann}, {pass::passlname, name}, {pass::passdob, QDate(1980, 1, 2)}});
    office.add_row({{pass::client_id, ann}, {pass::passlname, "Hill"}, {pass::passsocsec, "123-45-6789"}});
    SharedTables& tables = user.app().tables;
    tables.pass.locate([](const Row& row) { return row[pass::passlname] == "Gray"; });
    // Left over from an earlier letter; printing has to blank it although the layout sets only the
    // first two lines.
    user.app().state.enveline[3] = "stale";

    // Fields are worked out from left to right: enveline2 prints Adams because enve2 has set it by
    // then. The passenger list runs through the rows and must leave pass on Gray for the field
    // after it.
    print(layout("{enve1('Ann')} {enve2(auto.clilname)}\n{non_client_pass_list()}{pass.passlname} "
                 "{enveline2} {pass.talk2drivrd}"));
    EXPECT_EQ(last_printed(), "Ann Adams\nLast Name First Phone DOB Soc Sec # Dr. License\nFox "
                              "01/02/1980\nGray 01/02/1980\nHill / / 123-45-6789\nGray Adams");
    EXPECT_THAT(user.app().state.enveline, ::testing::ElementsAre("Ann", "Adams", "", ""));
}

TEST_F(Printing, ALetterListsThePassengersWhateverFormTheirBirthDatesWereTypedIn) {
    office.change(
        ann, {{auto_::pass_list,
               "DOB: 1/2/90\r\nLee, Ann\r\ndob 01/02/1980\r\n*\r\nDOBSON, Al DOB 3/4/85\r\nDOB-3/4/85"}});
    user.go_to_client(ann);
    print(layout("{getpasslist()}\n{pass_list()}"));
    EXPECT_EQ(last_printed(), "Passenger(s): Ann Lee / Al DOB 3/4/85 DOBSON /\nDOB: 1/2/90Lee, Ann dob "
                              "01/02/1980\nDOBSON, Al DOB 3/4/85 DOB-3/4/85");
}

TEST_F(Printing, NoLayoutReachesAPassword) {
    for (const PasswordField& password : password_fields)
        for (const Text& field : {password.mask, password.hash}) {
            const auto printed = print(layout('{' + field.qualified_name().toUtf8() + '}'));
            user.answer("is a password");
            EXPECT_EQ(*printed, false);
        }
    user.open([](App& app) {
        // The quick report is made from the table's own fields, so the password columns have to be
        // left out here without being named.
        create_quick_report(app, app.tables.usesys, "usesys");
        print_report(app, {"usesys", Rows::all(app.tables.usesys)});
    });
    EXPECT_THAT(last_printed(), AllOf(HasSubstr("USERS_INIT OM"), Not(HasSubstr("ENTER_"))));
}

TEST_F(Printing, TheCallerLearnsWhetherItPrinted) {
    const Report report = layout("x");
    EXPECT_EQ(*print(report, {.dialog = true, .flush = true}), true);
    EXPECT_EQ(user.printer.jobs().at(0).dialog, reportwriter::PrinterDialog::show);
    EXPECT_EQ(user.printer.flushes(), 0);
    office.set_marker(marker::flush_printer);
    print(report);
    // Plain lines are no layout: braces and angle brackets print as typed, and 95 characters stay
    // on one line.
    user.open([](App& app) { print_lines(app, {"{a} <b>", QString(95, 'w')}, {.flush = true}); });
    EXPECT_EQ(last_printed(), "{a} <b>\n" + std::string(95, 'w'));
    // Flushing needs both the option and the marker file. The first print had only the option, the
    // second only the marker, the third both, which makes one.
    EXPECT_EQ(user.printer.flushes(), 1);

    // A cancelled print returns false without a message; a failed one also tells the user.
    user.printer.set_outcome(PrintStatus::cancelled);
    EXPECT_EQ(*print(report), false);
    user.printer.set_outcome(PrintStatus::failed);
    const auto printed = print(report);
    user.answer("Nothing was printed");
    EXPECT_EQ(*printed, false);
}

TEST_F(Printing, FilesAreNamedProtectedAndOpened) {
    const Report report = layout("{auto.clifname}");
    // The name goes into the file name, where the slash becomes an underscore and the trailing
    // blank is dropped, giving A_.
    user.app().state.comp_user = "A/ ";
    // A missing layout still counts as success but opens nothing, so the desktop has just one
    // file.
    user.open(
        [&](App& app) { EXPECT_TRUE(view_portfolio(app, {"missing"}) && view_portfolio(app, report)); });
    const QString pdf =
        office.folder.filePath("temp_formletter_03102010" + office.clock.now().toString("HHmmss") + "A_.pdf");
    ASSERT_EQ(user.desktop.opened, QStringList{pdf});
    EXPECT_EQ(pdf_text(pdf), "Ann");
    EXPECT_THAT(
        output_of("qpdf", {"--show-encryption", "--password=" + user.app().office.pdf_owner_password(), pdf})
            .toStdString(),
        HasSubstr("is owner password"));

    // When the desktop cannot open the file, the user is told its path, and the result stays true
    // because the file was made.
    user.desktop.works = false;
    const auto made = user.ask([&](App& app) { return view_word_file(app, report); });
    user.answer(pdf.chopped(4) + ".DOC");
    EXPECT_EQ(*made, true);

    // Replaces the layout that report names with one that has an unknown field; the failure must
    // leave no half-made file behind.
    layout("{auto.nothing}");
    const auto failed =
        user.ask([&](App& app) { return view_pdf(app, report, {.prefix = "temp_tickler_"}); });
    user.answer("Process Aborted!\n\nLayout mine, line 1");
    EXPECT_EQ(*failed, false);
    EXPECT_TRUE(office.folder.entryList({"temp_tickler_*"}).isEmpty());
}

TEST_F(Printing, WritingInTheDesignerIsNotIdlingAndClosingItClearsTheStatusMark) {
    user.app().state.marked_case_group = CaseGroup::settled;
    user.open([](App& app) { design_layout(app, {"Let_99"}); });
    user.app().state.get_out_counter = 6'000'000;
    user.keys("x");
    EXPECT_EQ(user.app().state.get_out_counter, 0);
    EXPECT_EQ(user.app().state.marked_case_group, CaseGroup::settled);
    user.menu({"File", "Close"});
    // Declining to save still closes the designer, and it is the closing that clears the mark.
    user.answer("save the changes", "No");
    EXPECT_FALSE(user.app().state.marked_case_group.has_value());
}

TEST_F(Printing, PicturesGoIntoAWordProcessorFileWithTheirNames) {
    // In a layout the braces in this file name would be a field, so the path has to be taken
    // literally.
    QImage page(85, 110, QImage::Format_RGB32);
    page.fill(Qt::gray);
    const QString scan = office.folder.filePath("{scan}.jpg");
    page.save(scan);
    user.open([&](App& app) { view_pictures_in_word(app, {{scan, "first"}, {scan, "second"}}); });
    const QByteArray file = read_file(user.desktop.opened.at(0));
    EXPECT_EQ(file.count("\\jpegblip"), 2);
    // Two pictures need one page break, between them.
    EXPECT_EQ(file.count("\\pagebb"), 1);
    EXPECT_TRUE(file.contains("second"));
}

} // namespace
} // namespace ksw::testing
