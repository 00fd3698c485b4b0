// Links planted in the document tree by whoever can write the data folder.
#include "reports/documents_fixture.h"
#include "support/disk/folder_contents.h"

namespace ksw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Puts symbolic links into a client's document tree and checks what the documents screen then
// shows, writes, moves and removes. A folder is moved outside the data folder and a link left at
// its old path, so the paths the screen uses stay the same while their target changes. The user
// driver then works the buttons and answers each message in the order it comes up. Proof that
// nothing got out comes from the disk: listings of the outside folder before and after, or the
// content of the file a link leads to. Links that end inside the data folder are the counterpart
// and must be followed.
struct DocumentLinks : DocumentsTest {
    /// Puts a link in place of that folder of the data folder, to a copy of it outside, and returns what
    /// it leads to.
    QString link_outside(const QString& within) {
        const QString place = office.folder.filePath(within);
        // Only the last part of the path is kept, so Scanned_Docs/Police_Report becomes
        // Police_Report directly under outside. Two folders with the same last name cannot both be
        // moved out in one test.
        const QString copy = outside.filePath(QFileInfo(place).fileName());
        // The move has to come first, since a link cannot be made while the folder still holds its
        // name. EXPECT is used because the ASSERT macros return without a value and do not compile
        // in a method that returns one.
        EXPECT_TRUE(QDir().rename(place, copy));
        EXPECT_TRUE(QFile::link(copy, place));
        return copy;
    }

    // Stops after the first question, because what follows differs: a refusal when the folder
    // leads out, or the notice of a finished copy. The caller answers that message.
    void import(const QString& name) {
        write_file(sources.filePath(name), "imported");
        user.click("Import File");
        user.pick_path(sources.filePath(name));
        user.answer("Do you want to IMPORT", "Yes");
    }

    // Two separate folders, so that the file import writes into sources does not change the
    // listing of outside that the tests compare.
    const QDir sources = office.make_folder(), outside = office.make_folder();
};

/// A desk of its own for each case of a table.
struct OneDesk : DocumentLinks {
    // The test macros normally supply this body. It is pure virtual in the base, so an object made
    // by hand inside a test needs one, even if it is empty.
    void TestBody() override {}
};

TEST(PlantedDocumentFolders, AFolderThatLeadsOutIsNeverWrittenOrEmptied) {
    struct Planted {
        const char* folder;
        QString named;
    };
    // The first case links the root of the tree, so the hospitals folder leads out through a
    // folder above it; the second links the leaf itself. The refusal has to name the link, not the
    // folder being written to.
    const std::vector<Planted> plantings{
        {"Scanned_Docs", "Scanned_Docs"},
        {"Scanned_Docs/Personal_Injury_Damages/Hospitals",
         QDir::toNativeSeparators("Scanned_Docs/Personal_Injury_Damages/Hospitals")}};
    for (const Planted& planted : plantings) {
        SCOPED_TRACE(planted.folder);
        OneDesk desk;
        desk.put(desk.hospitals, "a_front.jpg");
        desk.put(desk.hospitals, "b_bill.pdf");
        Driver& user = desk.user;
        desk.open_on_hospitals();
        // Swapped in under the open screen, whose paths now lead out.
        const QString place = desk.link_outside(planted.folder);
        // Taken after the link is planted, because planting it moves the folder and its two
        // documents here.
        const auto before = folder_contents(desk.outside.path());
        // The common start of both refusals. Import and scan finish it with "written there",
        // delete with "removed there."
        const QString refused = planted.named + " is a link to " + QDir::toNativeSeparators(place) +
                                ", outside the data folder; nothing is ";

        desk.import("Plan.pdf");
        user.answer(refused +
                    "written there. Put a folder of that name in place of the link, and try again.");
        user.click("Chk All");
        user.click("Del");
        user.answer("This selection is destructive.");
        user.answer("Do you want to DELETE", "Yes");
        for (int file = 0; file < 2; ++file) {
            // Reading the message leaves it open, so the answer below is matched against the same
            // one. Two documents are checked, so the refusal comes twice, once for each.
            EXPECT_THAT(user.message().toStdString(), HasSubstr((refused + "removed there.").toStdString()));
            user.answer("The file was not deleted.");
        }
        // A valid description, so that the scan gets past that check and is refused because of the
        // link.
        user.enter("Enter Description for Document", "Car damage");
        user.click("Scan New File");
        user.answer(refused +
                    "written there. Put a folder of that name in place of the link, and try again.");
        EXPECT_EQ(folder_contents(desk.outside.path()), before);
    }
}

TEST_F(DocumentLinks, ATreeThatLeadsOutIsRefusedBeforeAnyFolderIsShown) {
    put(hospitals, "a_front.jpg");
    const QString place = link_outside("Scanned_Docs");
    const auto before = folder_contents(outside.path());
    const QString refused =
        "Scanned_Docs is a link to " + QDir::toNativeSeparators(place) + ", outside the data folder";
    open_screen();
    user.click("Select All Scanned Files For This Client");
    user.answer(refused);
    user.click("Step 1 - Select Folder");
    user.answer(refused);
    // After both refusals the screen offers neither checking nor importing, so no later step can
    // reach the linked tree.
    EXPECT_FALSE(user.has("Chk All") || user.has("Import File"));
    EXPECT_EQ(folder_contents(outside.path()), before);
}

TEST(PlantedDocumentFolders, AFolderOfTheTreeThatLeadsOutIsNamedWithTheLinkedDocuments) {
    // In either way of listing, the screen opened on a tree whose links were there already.
    const struct {
        const char* mode;
        std::function<void(OneDesk&)> list;
    } modes[] = {{"one folder", [](OneDesk& desk) { desk.open_on_hospitals(); }},
                 {"all folders", [](OneDesk& desk) {
                      desk.open_screen();
                      desk.user.click("Select All Scanned Files For This Client");
                  }}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        OneDesk desk;
        Driver& user = desk.user;
        const QDir tree = desk.office.folder.filePath("Scanned_Docs");
        // One document goes below a category and one into a leaf that are both linked out further
        // down. They must be in place before the move, so that following either link would bring
        // them into the grid.
        desk.put(tree.filePath("Police_Report/Paramedic_Report"), "ambulance.pdf");
        desk.put(tree.filePath("Expert_Witness/_Sub_Folder_Misc"), "expert.pdf");
        desk.put(desk.hospitals, "b_bill.pdf");
        const QString category = desk.link_outside("Scanned_Docs/Police_Report"),
                      leaf = desk.link_outside("Scanned_Docs/Expert_Witness/_Sub_Folder_Misc");
        // A leaf that leads to another place of the data folder stays in the tree.
        const QString inside = desk.office.folder.filePath("map_files");
        ASSERT_TRUE(QDir().rename(desk.maps.path(), inside));
        // Here the target is map_files within the data folder, unlike the two links above. The
        // same kind of link is judged by where it ends.
        ASSERT_TRUE(QFile::link(inside, desk.maps.path()));
        desk.put(inside, "route.jpg");
        const QString private_file = desk.outside.filePath("private.pdf");
        write_file(private_file, "private");
        const QString link = desk.hospitals.filePath(desk.prefix + "ID_statement.pdf");
        ASSERT_TRUE(QFile::link(private_file, link));
        const auto named = [](const QString& path, const QString& target) {
            return QDir::toNativeSeparators(path) + "  leads to  " + QDir::toNativeSeparators(target);
        };

        mode.list(desk);
        // A single message has to carry the linked document, the linked category and the linked
        // leaf together; once it is answered, no other may be waiting.
        const QString notice = user.message();
        for (const QString& line :
             {named(link, private_file), named(tree.filePath("Police_Report"), category),
              named(tree.filePath("Expert_Witness/_Sub_Folder_Misc"), leaf), QString("[link]"),
              QString("Put a real folder of that name in place of each link")})
            EXPECT_THAT(notice.toStdString(), HasSubstr(line.toStdString()));
        EXPECT_THAT(notice.toStdString(), Not(HasSubstr("map_files")));
        user.answer("lead out of the data folder");
        EXPECT_EQ(user.message(), "");
        const std::string grid = desk.grid().join('\n').toStdString();
        EXPECT_THAT(grid, Not(HasSubstr("ambulance")));
        EXPECT_THAT(grid, Not(HasSubstr("expert")));
        EXPECT_THAT(grid, HasSubstr("b_bill.pdf"));
        // Only the listing of all folders reaches the maps leaf. The other mode lists just the
        // hospitals, where route.jpg would not appear even with the link followed.
        if (std::string(mode.mode) == "all folders") {
            EXPECT_THAT(grid, HasSubstr("route.jpg"));
        }
    }
}

TEST_F(DocumentLinks, TheTreeShowsAndFollowsLeavesThatStayInsideAndNamesTheOthersOnce) {
    const QString category = link_outside("Scanned_Docs/Police_Report");
    const QString inside = office.folder.filePath("map_files");
    ASSERT_TRUE(QDir().rename(maps.path(), inside));
    ASSERT_TRUE(QFile::link(inside, maps.path()));
    put(inside, "route.jpg");
    open_screen();
    user.click("Step 1 - Select Folder");
    // The category that leads out is left out of the choice without a message. The notice about it
    // comes only once a folder has been picked.
    EXPECT_THAT(user.lines().join('\n').toStdString(), Not(HasSubstr("Police_Report")));
    pick_folder("Accident_Reconstruction", "Maps");
    user.answer(QDir::toNativeSeparators(office.folder.filePath("Scanned_Docs/Police_Report")) +
                "  leads to  " + QDir::toNativeSeparators(category));
    EXPECT_THAT(grid(), ElementsAre("route.jpg"));
    // Giving up a second choice does not name it again.
    user.click("Step 1 - Select Folder");
    user.click("Cancel");
    user.answer("You have not selected a proper SUB FOLDER");
    EXPECT_EQ(user.message(), "");
}

TEST_F(DocumentLinks, ALinkThatStaysInsideTheDataFolderIsFollowed) {
    // The tree, and a leaf within it, each a link to another place of the data folder.
    const QString shared = office.folder.filePath("shared_docs"),
                  leaf = office.folder.filePath("hospital_files");
    ASSERT_TRUE(QDir().rename(office.folder.filePath("Scanned_Docs"), shared));
    ASSERT_TRUE(QFile::link(shared, office.folder.filePath("Scanned_Docs")));
    // The leaf is moved by way of shared, the tree's new place. A path to the hospitals now passes
    // two links: Scanned_Docs to shared_docs, then Hospitals to hospital_files.
    ASSERT_TRUE(QDir().rename(shared + "/Personal_Injury_Damages/Hospitals", leaf));
    ASSERT_TRUE(QFile::link(leaf, shared + "/Personal_Injury_Damages/Hospitals"));
    open_on_hospitals();
    import("Plan.pdf");
    user.answer("File has been copied into following folder");
    // Read at the final target, not through the links, to show that the copy really arrived there.
    EXPECT_EQ(read_file(leaf + '/' + prefix + "Plan.pdf"), "imported");
    EXPECT_THAT(grid(), ElementsAre("Plan.pdf"));
}

TEST_F(DocumentLinks, ADocumentThatIsALinkIsMarkedAndNeverMovedIn) {
    const QString private_file = outside.filePath("private.pdf");
    write_file(private_file, "private");
    const QString link = hospitals.filePath(prefix + "ID_statement.pdf");
    QFile::link(private_file, link);
    // One link is named as a PDF and the other as a JPG, though both lead to the same file. That
    // leaves exactly one row under the JPG filter used for the edit at the end.
    QFile::link(private_file, hospitals.filePath(prefix + "scene.jpg"));
    put(hospitals, "b_bill.pdf");
    open_on_hospitals();
    user.answer(QDir::toNativeSeparators(link) + "  leads to  " + QDir::toNativeSeparators(private_file));
    // The mark takes no part in the order: the rows are sorted by file name without regard to
    // case, b, ID, scene.
    EXPECT_THAT(user.lines(1), ElementsAre("b_bill.pdf", "[link] ID_statement.pdf", "[link] scene.jpg"));
    EXPECT_THAT(grid(), ElementsAre("b_bill.pdf", "[link] ID_statement.pdf", "[link] scene.jpg"));
    // Listing the folder again does not repeat the notice.
    user.click("Step 1 - Select Folder");
    pick_folder("Personal_Injury_Damages", "Hospitals");
    EXPECT_EQ(user.message(), "");

    user.click("Chk All");
    user.click("Move Chk Files To New Folder");
    user.answer("Do you want to MOVE", "Yes");
    pick_folder("Accident_Reconstruction", "Maps");
    // The move works from the last row up, so scene.jpg comes before ID_statement.pdf and
    // b_bill.pdf is last. Each file first brings a message with its name, and a refused one a
    // second with the reason.
    for (const QString name : {"scene.jpg", "ID_statement.pdf"}) {
        user.answer(name);
        user.answer(
            prefix + name +
            " is a symbolic link; it is not moved, since its contents could come from outside the data "
            "folder.");
    }
    user.answer("b_bill.pdf");
    EXPECT_THAT(files_in(maps), ElementsAre("b_bill.pdf"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_THAT(grid(), ElementsAre("[link] ID_statement.pdf", "[link] scene.jpg"));

    // An editor would save through the link.
    user.click("Clear All Chk Marks");
    user.pick("File type", "Show Only JPG Files");
    user.click("Chk All");
    // Editing takes one JPG file only, so the marks are cleared and the filter set first;
    // otherwise another refusal would come before the one about the link.
    user.click("Edit Chk JPG Image File");
    user.answer("scene.jpg is a symbolic link, and nothing is written through one");
    EXPECT_THAT(user.desktop.opened, ElementsAre());
    EXPECT_EQ(read_file(private_file), "private");
}

} // namespace
} // namespace ksw::testing
