// The tasks on checked documents.
#include "reports/documents_fixture.h"
#include "support/windows/printed.h"

namespace ksw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr auto slides = "Slideshow of Chk JPG Files", browser = "View Chk Files In Browser",
               move = "Move Chk Files To New Folder", edit = "Edit Chk JPG Image File",
               pdf = "View Chk Files As PDF", word = "View Files - DOC or DOCX";

struct DocumentTasks : DocumentsTest {
    // The documents are put by the member initializers below, which run before this body, so the
    // screen finds them when it lists the folder.
    DocumentTasks() { open_on_hospitals(); }

    void check(const QString& file_type) {
        user.pick("File type", file_type);
        user.click("Chk All");
    }

    void expect_refusal(std::initializer_list<const char*> tasks, const QString& message) {
        for (const char* task : tasks) {
            user.click(task);
            user.answer(message);
        }
    }

    QString view_file(const char* name) { return user.app().workstation.view_folder().filePath(name); }

    // Only the names ending in .jpg become real pictures; the other two files hold their own short
    // name as text. The Cyrillic name takes a non-Latin file name through the tasks.
    QString front = put(hospitals, "a_front.jpg"), rear = put(hospitals, "b_rear.jpg"),
            bill = put(hospitals, "c_bill.pdf"), letter = put(hospitals, "d_письмо.docx");
};

TEST_F(DocumentTasks, RefuseWhatTheyCannotShowAndIgnoreHiddenRows) {
    expect_refusal({slides}, "You have not selected any files for Viewing.");
    expect_refusal({browser, pdf, word}, "in the lower list box");
    expect_refusal({edit}, "You have not selected a file for Editing.");
    // All four rows stay checked from here on. The filters below decide which of them a task sees,
    // so the PDF task is refused over the letter at first and opens the bill once the letter is
    // hidden.
    user.click("Chk All");
    expect_refusal({slides, browser, word}, "one or more PDF files");
    expect_refusal({pdf}, "one or more DOC files");
    expect_refusal({edit}, "ONLY ONE FILE");

    user.pick("File type", "Show Only PDF Files");
    expect_refusal({edit}, "Only JPG files");
    user.click(pdf);
    user.pick("File type", "Show DOC/DOCX Files");
    expect_refusal({slides, browser}, "one or more DOC files");
    user.click(word);
    // The documents themselves are opened, not copies in the view folder.
    EXPECT_THAT(user.desktop.opened, ElementsAre(bill, letter));
    user.desktop.works = false;
    expect_refusal({word}, "No program on this computer opens");
}

TEST_F(DocumentTasks, ShowPicturesAsPagePdfAndDocument) {
    check("Show Only JPG Files");
    for (const char* task : {browser, pdf, word}) {
        user.click(task);
        user.answer("include Filename(s)", "Yes");
    }
    const QStringList files{view_file("kestrowe-temp.html"), view_file("kestrowe-temp.pdf"),
                            view_file("kestrowe-temp.doc")};
    ASSERT_EQ(user.desktop.opened, files);
    EXPECT_THAT(read_file(files[0]).toStdString(), HasSubstr("<img src=\"file://" + rear.toStdString()));
    EXPECT_THAT(pdf_pages(files[1]), ElementsAre("a_front.jpg\nPage 1 of 2", "b_rear.jpg\nPage 2 of 2"));
    // Each embedded picture starts with this RTF control word, so two pictures give a count of
    // two.
    EXPECT_EQ(read_file(files[2]).count("\\pict"), 2);

    user.click(pdf);
    user.answer("include Filename(s)", "No");
    EXPECT_THAT(pdf_pages(files[1]), ElementsAre("Page 1 of 2", "Page 2 of 2"));

    remove_file(files[0]);
    // A folder in place of the page makes it impossible to open for writing. The count of opened
    // files then stays at four: three from the loop and one from the second PDF.
    make_folder(files[0]);
    user.click(browser);
    user.answer("include Filename(s)", "No");
    EXPECT_THAT(user.notices(), ElementsAre("Cannot open or create output file"));
    EXPECT_EQ(user.desktop.opened.size(), 4);
}

TEST_F(DocumentTasks, ThePdfShowsAPictureWhoseNameNoTableCanHold) {
    put(maps, "Nguyễn.jpg");
    user.click("Step 1 - Select Folder");
    pick_folder("Accident_Reconstruction", "Maps");
    user.click("Chk All");
    user.click(pdf);
    user.answer("include Filename(s)", "No");
    EXPECT_THAT(pdf_pages(view_file("kestrowe-temp.pdf")), ElementsAre("Page 1 of 1"));
    EXPECT_THAT(files_in(office.folder).filter(".view"), ElementsAre());
}

TEST_F(DocumentTasks, UseTheImageProgramWhenThereIsOne) {
    check("Show Only JPG Files");
    user.click(slides);
    // With no image program installed the slides are shown in a window of the application. A step
    // past the last picture closes it and returns to the documents screen.
    user.press(Qt::Key_Right);
    EXPECT_EQ(user.window()->accessibleName(), "2 of 2:  " + prefix + "b_rear.jpg");
    user.press(Qt::Key_Right);
    EXPECT_EQ(user.window_name(), "v_scanned_docs");

    install_image_program();
    user.click(slides);
    user.click("Clear All Chk Marks");
    user.click_line("JPG | b_rear.jpg");
    user.click(edit);
    const QString list = user.app().workstation.install_folder().filePath("ksw-slideshow.txt");
    ASSERT_EQ(user.desktop.started.size(), 2U);
    EXPECT_THAT(user.desktop.started[0].arguments, ElementsAre("/slideshow=" + list, "/closeslideshow"));
    // Full paths, one to a line with CR LF endings, in the order of the grid.
    EXPECT_EQ(read_file(list), front + "\r\n" + rear + "\r\n");
    EXPECT_THAT(user.desktop.started[1].arguments, ElementsAre(rear, "/one", "/bf"));
}

TEST_F(DocumentTasks, MoveNeverReplacesOrLosesAFile) {
    // Differs from c_bill.pdf in case only. The move has to treat the name as taken even where the
    // disk would hold both.
    const QString in_the_way = put(maps, "C_BILL.PDF");
    // A link that leads nowhere looks like a free name, and a file written there would land outside.
    const QString outside = office.make_folder().filePath("landed.docx");
    QFile::link(outside, maps.filePath(prefix + "d_письмо.docx"));
    const QByteArray picture = read_file(front);
    remove_file(rear);
    user.click("Chk All");
    user.click(move);
    user.answer("Do you want to MOVE", "Yes");
    pick_folder("Accident_Reconstruction", "Maps");
    // Rows are moved from the last up, so d, c, b, a. Each brings a message naming it, followed by
    // the reason if it stays.
    user.answer(maps.path() + '/' + prefix + "d_");
    user.answer("d_письмо.docx is a symbolic link");
    user.answer("c_bill.pdf");
    user.answer("already exists in destination folder");
    user.answer("b_rear.jpg");
    user.answer("The file was not moved.");
    user.answer("a_front.jpg");

    // The planted link is still there but not in this listing, since QDir leaves out links without
    // a target unless system entries are asked for.
    EXPECT_THAT(files_in(maps), ElementsAre("a_front.jpg", "C_BILL.PDF"));
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_THAT(files_in(hospitals), ElementsAre("c_bill.pdf", "d_письмо.docx"));
    EXPECT_EQ(read_file(maps.filePath(prefix + "a_front.jpg")), picture);
    EXPECT_EQ(read_file(in_the_way), "C_BILL.PDF");
    // The row of b_rear.jpg stays although its file is gone, because its move failed; only
    // a_front.jpg has left the grid.
    EXPECT_THAT(grid().join(" | ").toStdString(), ::testing::StartsWith("b_rear.jpg | c_bill.pdf | d_"));
    // What the folder holds now, not what it held before the move.
    EXPECT_THAT(user.lines(1), ElementsAre("c_bill.pdf", "d_письмо.docx"));
}

TEST_F(DocumentTasks, DeleteKeepsTheRowOfAFileThatWillNotGo) {
    user.click("Step 1 - Select Folder");
    pick_folder("Personal_Injury_Damages", "Hospitals");
    user.click("Chk All");
    user.pick("File type", "Show Only JPG Files");
    remove_file(front);
    // Turns the name of the checked picture into a folder that is not empty, which cannot be
    // removed as a file.
    make_folder(front + "/in the way");
    // The second round begins by finding b_rear.jpg still there, which shows that the answer No
    // removed nothing.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_TRUE(QFile::exists(rear));
        user.click("Del");
        user.answer("This selection is destructive.");
        user.answer("Do you want to DELETE", answer);
    }
    user.answer("The file was not deleted.");
    EXPECT_THAT(grid(), ElementsAre("a_front.jpg"));
    EXPECT_THAT(user.lines(1), ElementsAre("c_bill.pdf", "d_письмо.docx"));
}

} // namespace
} // namespace ksw::testing
