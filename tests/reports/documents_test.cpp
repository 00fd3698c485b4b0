// Listing, scanning and importing a client's documents.
#include "data/work_folders.h"
#include "platform/fields/code_page.h"
#include "reports/documents/document_files.h"
#include "reports/documents_fixture.h"
#include "reports/reports.h"

#include <fstream>

namespace ksw::testing {
namespace {

using namespace reports;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ClientDocuments = DocumentsTest;

// Covers listing a client's documents, scanning new pages and importing files, from the buttons
// down to the names and bytes on disk. Documents belong to a client by the prefix of their names,
// and a folder is chosen as a category and then a leaf. Many tests prepare an obstacle first, such
// as a taken name, a link, an overlong path or a name in another encoding, then answer the
// messages in order and check that existing files are untouched. The last test calls the page and
// slide list builders directly, without a screen.
TEST_F(ClientDocuments, ListsOnlyTheClientsFilesOfAFolderInsideACategory) {
    put(hospitals, "b.pdf");
    put(hospitals, "A.jpg");
    write_file(hospitals.filePath("19990101120000_other.pdf"), {});
    const QString elsewhere = office.make_folder().path();
    QFile::link(elsewhere, hospitals.filePath("../Way_Out"));
    open_on_hospitals();
    user.answer("Way_Out  leads to  " + QDir::toNativeSeparators(elsewhere));
    EXPECT_EQ(user.text("folder_line"), R"(Folder:  personal_injury_damages \ hospitals \ )");
    EXPECT_THAT(grid(), ElementsAre("A.jpg", "b.pdf"));

    user.click("Step 1 - Select Folder");
    user.click_line("Personal_Injury_Damages");
    EXPECT_FALSE(user.sees("Way_Out"));
    user.click("OK");
    user.answer("You have not selected a proper SUB FOLDER");
    EXPECT_FALSE(user.has("Import File") || user.has("Chk All") ||
                 user.has("Select All Scanned Files For This Client"));
}

TEST_F(ClientDocuments, ListsAFileWhoseNameOrPathIsLongerThanTheGridsColumns) {
    const QString long_name = "Discharge_summary_" + QString(200, 'x') + ".pdf";
    const QString path = put(hospitals, long_name);
    // Guards the test itself: with a shorter path the grid would have no reason to cut it, and the
    // checks below would show nothing.
    ASSERT_GT(path.size(), 254);
    put(hospitals, "a.pdf");
    open_on_hospitals();
    EXPECT_THAT(grid(), ElementsAre("a.pdf", long_name.left(70)));
    // Name and path are cut at opposite ends. The name keeps its first 70 characters and loses
    // .pdf, while the path loses its start, marked by dots, and keeps the whole file name.
    const QString shown = user.lines(2).back().section(" | ", -1);
    EXPECT_TRUE(shown.startsWith("...")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(prefix + long_name)) << shown.toStdString();

    user.click("Chk All");
    EXPECT_THAT(grid(), ElementsAre("a.pdf", long_name.left(70)));
}

TEST_F(ClientDocuments, ListsEveryFolderForViewingOnly) {
    qsizetype leaves = 0;
    for (const DocumentCategory& category : document_categories())
        leaves += category.leaves.size();
    const std::vector<QDir> folders = leaf_folders(office.folder.filePath("Scanned_Docs"), office.folder);
    // The leaves found on disk must match the table of categories in number, so that a folder
    // missing from either side shows up here.
    EXPECT_EQ(std::ssize(folders), leaves);
    put(hospitals, "bill.pdf");
    put(maps, "crossing.jpg");
    put(folders.back(), "a_note.doc");
    open_screen();
    user.click("Select All Scanned Files For This Client");
    // The order follows the folders, not the names: crossing.jpg comes before bill.pdf because
    // Accident_Reconstruction is listed before Personal_Injury_Damages.
    EXPECT_THAT(grid(), ElementsAre("crossing.jpg", "bill.pdf", "a_note.doc"));
    EXPECT_THAT(user.lines(1), ElementsAre("a_note.doc"));
    EXPECT_FALSE(user.enabled("Del") || user.has("Step 1 - Select Folder") || user.sees("- OR -"));
    EXPECT_TRUE(user.sees("select [Step 1] option above.") && user.sees("for VIEWING (only)."));

    user.pick("File type", "Show Only PDF Files");
    user.double_click_line("a_note.doc");
    user.answer("a_note.doc");
    user.press(Qt::Key_Space);
    user.pick("File type", "Show All Valid Files");
    EXPECT_EQ(grid().size(), 3);
}

TEST_F(ClientDocuments, NeedAClientAndTheDesksWorkTable) {
    open_screen();
    Driver same_desk(office, {.workstation = user.workstation});
    same_desk.open(v_scanned_docs);
    same_desk.answer("already open on this computer");
    same_desk.open([](App& app) {
        // Moves off the last record, so that no client is current. The first user still has the
        // screen open on this workstation, yet the message is about the client, so that is checked
        // first.
        app.tables.auto_.go_past_last();
        v_scanned_docs(app);
    });
    same_desk.answer("Select a client first");
}

TEST_F(ClientDocuments, ScansTheFeederPastTakenPageNumbers) {
    // Holds text rather than a picture and ends in capitals, so page 02 counts as taken only if
    // case is ignored.
    const QString taken = put(hospitals, "Car_damage_02.JPG");
    // Its name is taken too, and no page is written through it.
    const QString outside = office.make_folder().filePath("landed.jpg");
    QFile::link(outside, hospitals.filePath(prefix + "Car_damage_05.jpg"));
    user.menu({"File", "Image Editor / Select TWAIN Device"});
    user.answer("The following program is an external utility program");
    user.double_click_line("test:1");
    open_on_hospitals();
    for (const char* description : {"Car ", "Car, front", "Car\\front"}) {
        user.enter("Enter Description for Document", description);
        user.click("Scan New File");
        user.answer("You have not entered a valid Description.");
    }
    // The space in front is dropped and the inner one becomes an underscore, giving
    // Car_damage_01.jpg and so on.
    user.enter("Enter Description for Document", " Car damage");
    user.click("Scan New File");
    user.click("Click here when scanning is done");

    // The pages run from 01 to 12 without 02 and 05, which makes ten new files; the one already
    // there makes eleven. The link at 05 has no target and is not counted by this listing.
    EXPECT_EQ(files_in(hospitals).size(), 11);
    EXPECT_EQ(read_file(taken), "Car_damage_02.JPG");
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(grid().value(0), "Car_damage_01.jpg");
    const QImage last_page(hospitals.filePath(prefix + "Car_damage_12.jpg"));
    // The resolution is stored in dots per metre, and an inch is 0.0254 metres: 7874 dots per
    // metre give 199.9996, rounded to 200.
    EXPECT_EQ(qRound(last_page.dotsPerMeterX() * 0.0254), 200);
}

TEST_F(ClientDocuments, SaysWhenThereIsNoScanner) {
    // Replaces the fixture's test scanner with an empty list of devices for the length of this
    // test.
    const SaneDevices none("");
    open_on_hospitals();
    user.enter("Enter Description for Document", "Car damage");
    user.click("Scan New File");
    user.click("Step 3 - Done / Exit");
    user.answer("No scanner was found");
    EXPECT_THAT(files_in(hospitals), ElementsAre());
}

TEST_F(ClientDocuments, ScansThroughTheImageProgramWhereItCanCarryThePath) {
    const QString program = install_image_program();
    // The program takes its scan settings as one list in parentheses, with commas between them,
    // and the folder is one of the items. A folder name with parentheses of its own is refused.
    make_folder(hospitals.filePath("St. Jude (East)"));
    open_on_hospitals();
    user.enter("Enter Description for Document", "Car damage");
    user.click("Scan New File");
    user.click("Step 1 - Select Folder");
    user.click_line("Personal_Injury_Damages");
    pick_folder("Hospitals", "St. Jude");
    user.click("Scan New File");
    user.answer("cannot scan into a folder");

    // The refused second scan must not have started anything, so only the first one is recorded.
    ASSERT_EQ(user.desktop.started.size(), 1U);
    EXPECT_EQ(user.desktop.started[0].program, program);
    EXPECT_THAT(user.desktop.started[0].arguments,
                ElementsAre("/batchscan=(" + prefix + "Car_damage_,1,1,2,1," + hospitals.path() + "/,jpg,0)",
                            "/scanhidden", "/dpi=(200,200)", "/jpgq=100"));
}

TEST_F(ClientDocuments, ImportsACopyAndAsksBeforeReplacingOne) {
    const QDir outside = office.make_folder();
    const auto import = [&](const QString& name, const QByteArray& content) {
        write_file(outside.filePath(name), content);
        user.click("Import File");
        user.pick_path(outside.filePath(name));
    };
    const QString copy = hospitals.filePath(prefix + "My_Letter.docx");
    open_on_hospitals();
    // The filter would hide a letter. That My_Letter.docx is in the grid after the import shows
    // that importing lifts it.
    user.pick("File type", "Show Only PDF Files");
    import("Letter.ocx", "");
    user.answer("You have not selected a Valid file type.");
    import("My Letter.docx", "first");
    user.answer("Do you want to IMPORT", "Yes");
    // As the folders are on disk, mixed case and all: in lower case the path would lead nowhere.
    const QString shown_folder = user.message().section(" : ", 1).section('\n', 0, 0);
    // Takes what follows the first " : " in the message, up to the end of that line.
    EXPECT_EQ(shown_folder, QDir::toNativeSeparators(hospitals.path() + '/'));
    EXPECT_TRUE(QFileInfo(shown_folder).isDir());
    user.answer("File has been copied into following folder : ");
    EXPECT_THAT(grid(), ElementsAre("My_Letter.docx"));
    EXPECT_EQ(user.lines(2).value(0).section(" | ", -1), QDir::toNativeSeparators(copy));
    EXPECT_TRUE(QFileInfo::exists(user.lines(2).value(0).section(" | ", -1)));

    import("MY LETTER.DOCX", "second");
    user.answer("Do you want to IMPORT", "Yes");
    // Return takes the answer offered by default, which must be the one that keeps the existing
    // file.
    user.press(Qt::Key_Return);
    user.answer("Import cancelled!");
    EXPECT_EQ(read_file(copy), "first");
    import("MY LETTER.DOCX", "second");
    user.answer("Do you want to IMPORT", "Yes");
    user.answer("OVERWRITE", "Yes");
    user.answer("File has been copied");
    // MY LETTER.DOCX is matched to My_Letter.docx regardless of case, so the new content goes into
    // the file already there and no second one appears beside it.
    EXPECT_EQ(read_file(copy), "second");
    EXPECT_TRUE(outside.exists("MY LETTER.DOCX"));

    // The folder disappears under the open screen, so the import fails only when it comes to
    // writing and has to say so.
    hospitals.removeRecursively();
    import("Lost.pdf", "");
    user.answer("Do you want to IMPORT", "Yes");
    user.answer("cannot be written");
}

TEST_F(ClientDocuments, ImportNeverWritesThroughALinkInTheFolder) {
    const QDir sources = office.make_folder(), outside = office.make_folder();
    write_file(outside.filePath("kept.pdf"), "kept");
    // The first link leads nowhere, so that no file of its name seems to be there.
    const std::vector<std::pair<QString, QString>> links{{"Plan.pdf", "landed.pdf"},
                                                         {"Bill.pdf", "kept.pdf"}};
    open_on_hospitals();
    for (const auto& [name, target] : links) {
        const QString link = hospitals.filePath(prefix + name);
        // One link leads to a file that exists and the other to none. Writing through the first
        // would change kept.pdf, and through the second would create landed.pdf.
        QFile::link(outside.filePath(target), link);
        write_file(sources.filePath(name), "imported");
        user.click("Import File");
        user.pick_path(sources.filePath(name));
        user.answer("Do you want to IMPORT", "Yes");
        EXPECT_THAT(user.message().toStdString(), HasSubstr((link + " is a symbolic link").toStdString()));
        user.answer("Remove the link, and try again.");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_THAT(files_in(outside), ElementsAre("kept.pdf"));
    EXPECT_EQ(read_file(outside.filePath("kept.pdf")), "kept");
}

TEST_F(ClientDocuments, NameTheFilesWhoseNamesAreNotInUtf8) {
    const auto put_in_code_page = [](const QDir& folder, const QString& name) {
        // Written with the standard stream because Qt would encode the name as UTF-8. In the code
        // page é is a single byte, which is not valid UTF-8 when a dot follows.
        std::ofstream(folder.path().toStdString() + '/' + to_code_page(name)) << "written by an older desk";
    };
    put(hospitals, "a.pdf");
    put_in_code_page(hospitals, prefix + "café.pdf");
    put_in_code_page(hospitals, "19990101120000_other_café.pdf");
    put_in_code_page(maps, prefix + "señal.jpg");
    open_on_hospitals();
    const std::string told = user.message().toStdString();
    EXPECT_THAT(told,
                HasSubstr(QDir::toNativeSeparators(hospitals.filePath(prefix + "café.pdf")).toStdString()));
    // The other client's file has the same kind of name in the same folder, but the notice is only
    // about files with this client's prefix.
    EXPECT_THAT(told, Not(HasSubstr("other")));
    user.answer("Rename them, and list the folder again.");
    EXPECT_THAT(grid(), ElementsAre("a.pdf"));

    // Once is enough for a folder, however often it is listed again.
    user.click("Step 1 - Select Folder");
    pick_folder("Personal_Injury_Damages", "Hospitals");
    EXPECT_EQ(user.message(), "");
    user.click("Step 1 - Select Folder");
    pick_folder("Accident_Reconstruction", "Maps");
    // The notice is remembered for each folder, so the first listing of the maps still brings its
    // own.
    user.answer(prefix + "señal.jpg");
}

TEST(DocumentFiles, OddNamesCannotBreakOutOfThePageOrTheSlideList) {
    // The same name is written in two ways. In the caption é becomes the character reference 233,
    // as the page is declared windows-1252; in the address it becomes its UTF-8 bytes %C3%A9. The
    // # has to be %23 there, since a bare one would end the path and begin a fragment.
    EXPECT_EQ(picture_page({{"/Docs/20100310100000_<b>\"é\"#.jpg"}}, true).toStdString(),
              "<html>\r\n<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\" >\r\n"
              "</head>\r\n<body>\r\n<table>\r\n"
              "<tr><td>\r\n&lt;b&gt;&quot;&#233;&quot;#.jpg</td></tr>\r\n<tr><td>\r\n"
              "<img src=\"file:///Docs/20100310100000_%3Cb%3E%22%C3%A9%22%23.jpg\" border=0 width=800 "
              "></td></tr>\r\n"
              "</table>\r\n</body>\r\n</html>\r\n");
    // On the offices' desktops, where a bare drive letter would read as the scheme of an address.
    EXPECT_THAT(picture_page({{"C:/Kestrowe/Scanned_Docs/20100310100000_x y.jpg"}}, false).toStdString(),
                HasSubstr("<tr><td>\r\n </td></tr>\r\n<tr><td>\r\n"
                          "<img src=\"file:///C:/Kestrowe/Scanned_Docs/20100310100000_x%20y.jpg\""));
    // The list holds one path to a line, so this single name would be read as two entries, /Docs/a
    // and /etc/b.jpg. It is refused with an error instead.
    EXPECT_THROW(slide_list({{"/Docs/a\n/etc/b.jpg"}}), tables::Error);
}

} // namespace
} // namespace ksw::testing
