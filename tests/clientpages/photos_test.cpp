// The photos tab.
#include "clientpages/case_fixture.h"
#include "data/file_names.h"
#include "support/disk/folder_contents.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace ksw::testing {
namespace {

// Adds, shows, clears and copies photos, and checks the files on disk along with the names in the
// client's row. Pictures are made in a camera folder, picked into a numbered slot, and should
// arrive in accident_photos under a name built from stem. Slot 1 is stored in cli_photo, and slots
// 2 and up in car_photo from index 1. Copies for email go from the photo folder to a folder on the
// desktop, which the tests list separately.
struct Photos : CaseTest {
    // Qt picks the file format from the ending of the name, so the name decides whether a JPEG or
    // a PNG is written.
    QString picture(const QString& name, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(camera.filePath(name));
        return camera.filePath(name);
    }
    void add(int slot, const QString& file) {
        user.click({"Add Picture", slot});
        user.pick_path(file);
    }
    QStringList kept() const { return folder.entryList(QDir::Files); }

    const QDir camera = office.make_folder();
    const QDir folder = office.folder.filePath("accident_photos");
    // The colon of the client's id is taken out, because Windows does not allow one in a file
    // name.
    const QString stem = "KSW_" + QString(adams).remove(':');
};

// Adding a photo commits at once and on its own: after Cancel both names are still stored, while
// the text typed before them is gone. The numbers run on from 100000, so two photos never share a
// name.
TEST_F(Photos, EachIsReducedUnderANameOfItsOwnAndStoredWithoutThePendingEdit) {
    open_tab(12);
    user.type(auto_::photo[1], "Pending");
    EXPECT_FALSE(user.enabled("View Photo 2"));
    add(2, picture("large.jpeg", {2400, 1200}));
    user.answer("Reducing Image File Size To Save Space");
    add(3, picture("small.jpeg", {60, 40}));
    user.click("Cancel");

    EXPECT_EQ(office.stored(adams, auto_::car_photo[1]), stem + "100000.jpeg");
    EXPECT_EQ(office.stored(adams, auto_::car_photo[2]), stem + "100001.jpeg");
    // 2400 by 1200 is halved to 1200 by 600, keeping its proportions; the small picture brings up
    // no message.
    EXPECT_EQ(QImage(folder.filePath(stem + "100000.jpeg")).size(), QSize(1200, 600));
    EXPECT_EQ(office.stored(adams, auto_::photo[1]), "");
    user.click("View Photo 2");
    EXPECT_TRUE(user.has("photo"));
    user.click("Exit");

    user.click({"Clear Picture", 2});
    user.answer("Clear Picture from this record?", "No");
    EXPECT_TRUE(user.notices().contains("No changes made!"));
    user.click({"Clear Picture", 2});
    user.answer("Clear Picture from this record?", "Yes");
    EXPECT_EQ(office.stored(adams, auto_::car_photo[1]), "");
    // Clearing empties the field in the row but leaves the file, so both pictures are still in the
    // folder.
    EXPECT_EQ(kept().size(), 2);
}

TEST_F(Photos, AFileThatIsNoPictureARefusedCommitOrALinkChangesNothing) {
    open_tab(12);
    // The ending says JPEG, but the contents decide.
    write_file(camera.filePath("letter.jpg"), "Dear Sir");
    add(1, camera.filePath("letter.jpg"));
    user.answer("is not a picture");
    const QString outside = office.make_folder().filePath("landed.png");
    // The link sits at the name the next photo would get, and its target does not exist. Writing
    // through it would create landed.png outside, which is what the check below looks for.
    QFile::link(outside, folder.filePath(stem + "100000.png"));
    add(1, picture("small.png", {60, 40}));
    user.answer("is a symbolic link");
    EXPECT_FALSE(QFileInfo::exists(outside));
    remove_file(folder.filePath(stem + "100000.png"));
    // Now the commit is what fails. The picture must not stay behind in the folder without a row
    // that names it.
    const auto held = office.locked(adams, auto_::table);
    add(1, picture("large.png", {1300, 100}));
    user.answer("nother user");
    EXPECT_EQ(user.message(), "");
    EXPECT_FALSE(user.enabled("View Photo 1"));
    EXPECT_THAT(kept(), IsEmpty());
}

TEST_F(Photos, AFolderOrAPhotoThatLeadsOutOfTheDataFolderIsNeitherWrittenNorCopied) {
    const QDir outside = office.make_folder();
    write_file(outside.filePath("private.jpg"), "private");
    // The photo folder is moved out of the data folder and replaced by a link to its new place, so
    // its path still works but leads outside. The listing taken before and after shows whether
    // anything was written there.
    ASSERT_TRUE(QDir().rename(folder.path(), outside.filePath("accident_photos")));
    ASSERT_TRUE(QFile::link(outside.filePath("accident_photos"), folder.path()));
    const auto before = folder_contents(outside.path());
    office.change(adams, {{auto_::cli_photo, "planted.jpg"}});
    open_tab(12);
    add(2, picture("small.png", {60, 40}));
    user.answer("accident_photos is a link to " +
                QDir::toNativeSeparators(outside.filePath("accident_photos")) +
                ", outside the data folder; nothing is written there.");
    EXPECT_EQ(office.stored(adams, auto_::car_photo[1]), "");
    EXPECT_EQ(folder_contents(outside.path()), before);

    // A photo that is itself a link is marked, and hands out nothing; the copy goes on with the others.
    remove_file(folder.path());
    // A real folder again, so that the photo itself is now the only link.
    make_folder(folder.path());
    QFile::link(outside.filePath("private.jpg"), folder.filePath("planted.jpg"));
    add(3, picture("car.png", {60, 40}));
    EXPECT_TRUE(user.sees("[link]"));
    user.click("View Photo 1");
    EXPECT_TRUE(user.sees("planted.jpg is a symbolic link; it is not shown"));
    EXPECT_FALSE(user.has("photo"));
    user.click("Exit");
    user.click("Email Photos");
    user.click("Copy photos now");
    user.answer(
        "Photo 1 is not copied. planted.jpg is a symbolic link; it is not copied, since its contents could "
        "come from outside the data folder.");
    user.answer("Photo 3 copied...");
    const QDir outbox = user.app().workstation.desktop_folder().filePath("Kestrowe 4-Email");
    // Photo 1 is refused by name, and the copying still goes on to photo 3.
    EXPECT_THAT(outbox.entryList(QDir::Files).join('|').toStdString(), ::testing::StartsWith("Temp_3_"));
    EXPECT_EQ(outbox.entryList(QDir::Files).size(), 1);
    EXPECT_EQ(folder_contents(outside.path()), before);
}

TEST_F(Photos, CopiesForEmailComeOnlyFromThePhotoFolderAndGoOnlyIntoTheirOwn) {
    // The client's name and the first photo both contain a path leading upwards, and the second
    // photo has no file. Neither photo is copied, and the pattern below allows no slash or blank
    // in the copy's name.
    office.change(adams, {{auto_::clilname, "../De Luca"},
                          {auto_::cli_photo, "../auto.dbf"},
                          {auto_::car_photo[1], "gone.jpg"}});
    open_tab(12);
    add(4, picture("car.png", {60, 40}));
    user.click("View Photo 1");
    EXPECT_TRUE(user.sees("is missing"));
    user.click("Exit");

    const QDir outbox = user.app().workstation.desktop_folder().filePath("Kestrowe 4-Email");
    user.click("Email Photos");
    user.click("Copy photos now");
    user.answer("Photo 4 copied...");
    EXPECT_FALSE(user.has("Copy photos now"));
    EXPECT_THAT(outbox.entryList(QDir::Files).join('|').toStdString(),
                ::testing::MatchesRegex("Temp_4_[._]+DeLuca_Ann_[0-9]{3,4}\\.png"));

    // Clearing goes by the beginning of the name in any case: TEMP_other.jpg goes with the copies,
    // while mine.jpg, which is not one of them, stays.
    write_file(outbox.filePath("TEMP_other.jpg"), {});
    write_file(outbox.filePath("mine.jpg"), {});
    user.click("Email Photos");
    user.click("Clear ALL copied photos");
    user.answer("DELETE Your Temporary Photo Files?", "Yes");
    EXPECT_THAT(QDir(outbox.path()).entryList(QDir::Files), ElementsAre("mine.jpg"));
}

TEST_F(Photos, APhotoThatIsANamedPipeOrTooLargeIsNamedAtOnceAndTheOthersAreCopied) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no named pipes among the files of a folder.";
#else
    // Planted by another program, which set their names in the client's row.
    ASSERT_EQ(::mkfifo(folder.filePath("pipe.jpg").toLocal8Bit().constData(), 0600), 0);
    write_file(folder.filePath("huge.jpg"), {});
    // The size is written as qint64 because 50 shifted by 30 bits does not fit a 32-bit int. The
    // file must be refused by its size alone, without being read.
    ASSERT_TRUE(QFile(folder.filePath("huge.jpg")).resize(qint64{50} << 30)); // Sparse: it takes no room.
    office.change(adams, {{auto_::cli_photo, "pipe.jpg"}, {auto_::car_photo[1], "huge.jpg"}});
    open_tab(12);
    add(3, picture("car.png", {60, 40}));
    const QString pipe = QDir::toNativeSeparators(folder.filePath("pipe.jpg")) +
                         " is not a regular file (a named pipe), so Kestrowe cannot use it";
    const QString huge = QDir::toNativeSeparators(folder.filePath("huge.jpg")) +
                         " is 50.0 GB, more than a photo can be (at most 128 MB), so it is not read. Put a "
                         "smaller copy of the photo in its place, and try again.";
    user.click("View Photo 1");
    user.answer(pipe);
    EXPECT_FALSE(user.has("photo"));
    user.click("View Photo 2");
    user.answer(huge);
    EXPECT_FALSE(user.has("photo"));
    user.click("Email Photos");
    user.click("Copy photos now");
    user.answer("Photo 1 is not copied. " + pipe);
    user.answer("Photo 2 is not copied. " + huge);
    user.answer("Photo 3 copied...");
    const QDir outbox = user.app().workstation.desktop_folder().filePath("Kestrowe 4-Email");
    EXPECT_THAT(outbox.entryList(QDir::Files).join('|').toStdString(), ::testing::StartsWith("Temp_3_"));
    EXPECT_EQ(outbox.entryList(QDir::Files).size(), 1);
#endif
}

} // namespace
} // namespace ksw::testing
