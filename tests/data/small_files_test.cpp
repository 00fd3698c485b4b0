// File names, named values, markers and the two kinds of settings.
#include "data/marker_files.h"
#include "data/named_values.h"
#include "data/tort_days.h"
#include "data/workstation_settings.h"
#include "new_folder.h"

#include <fstream>
#include <functional>

namespace ksw {
namespace {

// The order of the members matters: folder takes its path from temporary, which must be built
// first and deletes the directory when the test ends.
struct SmallFiles : testing::Test {
    QTemporaryDir temporary;
    QDir folder{temporary.path()};
};

// The rules of Windows and Unix apply together, whatever the system. In "..\\..\\x" the leading
// dot and both backslashes become underscores, which gives "_._.._x". A device name such as "con"
// gets an underscore in front, even with an extension. The 300 letters are cut to 100, which take
// 200 bytes in UTF-8.
TEST(FileNames, OutsideTextBecomesOneHarmlessName) {
    const std::vector<std::pair<QString, QString>> cases{{"O'Dara Muñoz", "O'Dara Muñoz"},
                                                         {"Ann/Clerk", "Ann_Clerk"},
                                                         {"..\\..\\x", "_._.._x"},
                                                         {"..", "__"},
                                                         {"", "_"},
                                                         {"a:b\n*", "a_b__"},
                                                         {"con", "_con"},
                                                         {"NUL.txt", "_NUL.txt"},
                                                         {"-rf", "_rf"},
                                                         {QString(300, u'é'), QString(100, u'é')}};
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(safe_file_name(text), name);
        // The two functions must agree: whatever safe_file_name returns has to pass is_bare_name.
        EXPECT_TRUE(is_bare_name(name)) << name.toStdString();
    }
    for (const char* name :
         {"", ".", "..", "a/b", "a\\b", "C:x", "/etc/passwd", "x.jpg ", "com1.jpg", "a\nb"})
        EXPECT_FALSE(is_bare_name(name)) << name;
}

TEST_F(SmallFiles, NamesAreFoundInAnyCaseButNeverOutsideTheFolder) {
    write_file(folder.filePath("CHKLET.TXT"), "");
    make_folder(folder.filePath("inner"));
    EXPECT_EQ(path_in_folder(folder, "chklet.txt"), folder.filePath("CHKLET.TXT"));
    // From inner this path leads to a file that exists, so it is the way out of the folder that is
    // turned down, not a missing file. find_in_folder answers with nothing, while path_in_folder
    // throws.
    EXPECT_FALSE(find_in_folder(folder.filePath("inner"), "../CHKLET.TXT"));
    EXPECT_THAT([&] { path_in_folder(folder, "../x"); }, fails_with("../x"));

    EXPECT_TRUE(has_marker(folder, marker::chklet));
    // Where case counts in file names, the folder now holds two spellings of one marker. Clearing
    // it must remove both, or has_marker would still find the one left.
    write_file(folder.filePath("Chklet.txt"), "");
    set_marker(folder, marker::chklet, false);
    EXPECT_FALSE(has_marker(folder, marker::chklet));
}

TEST_F(SmallFiles, AFailedCopyNamesTheFileAndKeepsTheTarget) {
    const QString target = folder.filePath("target");
    write_file(target, "old");
    // The source must be opened before the target is touched, or this failure would cost the old
    // contents.
    EXPECT_THAT([&] { copy_file(folder.filePath("missing"), target); }, fails_with("missing"));
    EXPECT_THAT([&] { copy_file(target, folder.filePath("no/copy")); }, fails_with("no/copy"));
    EXPECT_EQ(read_file(target), "old");
}

TEST_F(SmallFiles, NothingIsWrittenThroughALink) {
    const QTemporaryDir outside;
    const QString source = folder.filePath("source");
    write_file(source, "new");
    write_file(outside.filePath("kept"), "old");
    // A link that leads nowhere is no file, and yet the bytes would land where it leads.
    for (const char* target : {"landed", "kept"}) {
        const QString link = folder.filePath(QString("to_") + target);
        QFile::link(outside.filePath(target), link);
        EXPECT_THAT([&] { write_file(link, "new"); }, fails_with(link.toStdString() + " is a symbolic link"));
        EXPECT_THAT([&] { copy_file(source, link); }, fails_with("Remove the link, and try again."));
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << target;
    }
    // Neither the dangling link nor the sound one may let bytes out: "landed" was not created, and
    // "kept" has its old contents.
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::Files), testing::ElementsAre("kept"));
    EXPECT_EQ(read_file(outside.filePath("kept")), "old");
}

TEST_F(SmallFiles, NothingIsReadThroughALinkOutOfTheFolder) {
    const QTemporaryDir outside;
    // Sound values, so that a read through the link would come back as if from the folder.
    const QByteArray secret =
        "Kestrowe values 1\ntort1 N 111\ntort2 N 222\ntort3 N 333\nnote C hidden-words\nend\n";
    write_file(outside.filePath("secret"), secret);
    // The real counts differ from those behind the link, so 111 in a result can only have come
    // through the link.
    write_tort_days(folder, {730, 0, 180});
    // Each case turns what it reads into text, so that one set of checks serves a count, a named
    // value and raw bytes. The first ignores its path, because read_tort_days finds tort.mem by
    // itself.
    const std::vector<std::pair<QString, std::function<QString(const QString&)>>> cases{
        {"tort.mem", [&](const QString&) { return QString::number(read_tort_days(folder).tort1); }},
        {"saved.mem",
         [&](const QString& path) { return NamedValues::read(in_data_folder(folder, path)).text("note"); }},
        {"letter.txt",
         [&](const QString& path) { return QString(read_file(in_data_folder(folder, path))); }}};
    for (const auto& [name, read] : cases) {
        const QString path = folder.filePath(name);
        remove_file(path);
        ASSERT_TRUE(QFile::link(outside.filePath("secret"), path));
        QString shown;
        // Either the value read or the error's text ends up in shown, so the checks below also
        // catch an error message that quotes the contents.
        try {
            shown = read(path);
        } catch (const tables::Error& error) {
            shown = QString::fromUtf8(error.what());
        }
        EXPECT_THAT(shown.toStdString(), testing::HasSubstr(name.toStdString() + " is a symbolic link"));
        EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Put the file itself in place of the link"))
            << name.toStdString();
        EXPECT_FALSE(shown.contains("111") || shown.contains("hidden-words")) << name.toStdString();
        EXPECT_THAT(shown.toStdString(), ::testing::Not(testing::HasSubstr("backup"))) << name.toStdString();
        // A plain file reads as before.
        remove_file(path);
        // The same bytes in a plain file are accepted, which proves that the link was the reason
        // for the refusal and not the contents.
        write_file(path, secret);
        EXPECT_TRUE(read(path).contains("111") || read(path).contains("hidden-words")) << name.toStdString();
    }
    // Removing the link must not have removed or changed the file it led to.
    EXPECT_EQ(read_file(outside.filePath("secret")), secret);
}

TEST_F(SmallFiles, ANameThatIsNotUtf8IsNamedAndNotLostInSilence) {
    // As a desk that writes names in its code page leaves it.
    const std::string name = folder.path().toStdString() + "/123_caf\xe9.pdf";
    // The standard stream passes the bytes of the name on as they are. The single byte E9 is é in
    // Latin-1 but is not valid UTF-8 before a dot.
    std::ofstream(name) << "pdf";
    write_file(folder.filePath("123_tea.pdf"), "");
    EXPECT_THAT(names_not_in_utf8(folder), testing::ElementsAre("123_café.pdf"));
    // Qt's own listing leaves the file out without a word, so code that relies on entryList alone
    // would not notice it; names_not_in_utf8 is what reports it.
    EXPECT_THAT(folder.entryList(QDir::Files), testing::ElementsAre("123_tea.pdf"));
    EXPECT_THAT([&] { read_file(QFile::decodeName(name.c_str())); }, fails_with("its name is not in UTF-8"));
    EXPECT_THAT([&] { read_file(QFile::decodeName(name.c_str())); }, fails_with("Rename the file"));
    EXPECT_THAT([&] { read_file(folder.filePath("123_missing.pdf")); }, fails_with("No such file"));
}

TEST_F(SmallFiles, NamedValuesComeBackAsWritten) {
    const QString path = folder.filePath("a.mem");
    // Every part of this text could be mistaken for the file's own syntax or trimmed: the spaces
    // at both ends, "%41", which would turn into "A" if percent signs were not escaped, the line
    // breaks, and a line "end", the word that closes the file.
    const QString text = "  100%41 é\r\nend\n ";
    const QString cell = NamedValues::element("marks", 3, 1);
    NamedValues()
        .set_text(cell, text)
        .set_text("none", "")
        .set_number("n", -7)
        .set_flag("f", true)
        .set_date("d", QDate(2010, 3, 1))
        .set_date("blank", {})
        .write(path);

    const NamedValues values = NamedValues::read(path);
    EXPECT_EQ(values.text(cell), text);
    EXPECT_EQ(values.text("none"), "");
    EXPECT_EQ(values.number("n"), -7);
    EXPECT_TRUE(values.flag("f"));
    EXPECT_EQ(values.date("d"), QDate(2010, 3, 1));
    EXPECT_FALSE(values.date("blank").isValid());
}

TEST_F(SmallFiles, DamagedDayCountsAreReportedAndNeverGuessed) {
    // With no file and no mark that the office set its counts, the defaults are the right answer,
    // not an error.
    EXPECT_EQ(read_tort_days(folder), (TortDays{700, 70, 150}));
    EXPECT_FALSE(has_tort_days(folder));
    write_tort_days(folder, {730, 0, 180});
    EXPECT_EQ(read_tort_days(folder), (TortDays{730, 0, 180}));

    const QString path = folder.filePath("tort.mem");
    const QByteArray sound = read_file(path);
    // Works on a copy, since replace changes the array in place and each damage must start from
    // the sound file.
    const auto with = [&sound](const char* from, const char* to) {
        return QByteArray(sound).replace(from, to);
    };
    // The first replacement cuts off the tail, so 180 becomes 18, a believable count: only the
    // missing "end" gives it away. The others are an empty file, a wrong type, a count that is no
    // number or is negative, a missing name, a name given twice, and an unknown format number.
    for (const QByteArray& damaged :
         {QByteArray(), with("0\nend\n", ""), with("N 730", "C 730"), with("730", "7x0"), with("730", "-1"),
          with("tort2", "other"), with("end", "tort1 N 1\nend"), with("values 1", "values 2")}) {
        write_file(path, damaged);
        EXPECT_THAT([&] { read_tort_days(folder); }, fails_with("tort.mem")) << damaged.constData();
    }
}

TEST_F(SmallFiles, CountsThatTheOfficeSetAreNeverReplacedByTheDefaults) {
    enum class File { none, sound, damaged };
    struct Case {
        bool office_set;
        File file;
        std::variant<TortDays, const char*> read; ///< The counts, or the fault that the refusal names.
    };
    const TortDays office_counts{365, 180, 150};
    // All six pairs of mark and file. A missing file means the defaults only while the mark is
    // unset; a damaged one is refused either way.
    const std::vector<Case> cases{{false, File::none, TortDays()},      {false, File::sound, office_counts},
                                  {false, File::damaged, "is damaged"}, {true, File::none, "is missing"},
                                  {true, File::sound, office_counts},   {true, File::damaged, "is damaged"}};
    const QString path = folder.filePath("tort.mem");
    for (const auto& [office_set, file, read] : cases) {
        const std::string label = std::to_string(int(office_set)) + std::to_string(int(file));
        // A folder of an older version holds the office's counts without remembering that it does.
        write_tort_days(folder, office_counts);
        // Set after the counts are written, so that the mark has the value of the case whatever
        // write_tort_days did to it.
        set_marker(folder, marker::office_tort_days, office_set);
        if (file == File::none)
            remove_file(path);
        if (file == File::damaged)
            write_file(path, read_file(path).replace("tort2", "tort 2"));

        // Checked before the first read, because reading sound counts of the office sets the mark
        // itself.
        EXPECT_EQ(has_office_tort_days(folder), office_set) << label;
        if (const auto* days = std::get_if<TortDays>(&read)) {
            EXPECT_EQ(read_tort_days(folder), *days) << label;
            // Counts other than the defaults were the office's, and from now on their loss is seen.
            EXPECT_EQ(has_office_tort_days(folder), file == File::sound) << label;
            continue;
        }
        const auto refusal = fails_with(std::get<const char*>(read));
        EXPECT_THAT([&] { read_tort_days(folder); }, refusal) << label;
        // The second read must be refused like the first: a refusal may not leave defaults behind
        // that the next read would accept.
        EXPECT_THAT([&] { read_tort_days(folder); },
                    fails_with("Restore tort.mem from the backup, or enter the counts again in Utilities > "
                               "Ticklers Setup."))
            << label;
    }

    // The defaults that Ticklers Setup writes into a folder without the file are nobody's choice.
    set_marker(folder, marker::office_tort_days, false);
    write_default_tort_days(folder);
    EXPECT_EQ(read_tort_days(folder), TortDays());
    // The read above must not have marked the defaults as the office's, or the loss of the file
    // would now be refused as missing.
    remove_file(path);
    EXPECT_EQ(read_tort_days(folder), TortDays());
}

TEST_F(SmallFiles, UnsetSecretsMatchNothing) {
    OfficeSettings office(folder);
    const QDate day(2024, 3, 15);
    office.set(OfficeSetting::hash_cost, "minimal");
    office.set(OfficeSetting::override_password, "ab1");
    // A second object on the same folder shows that the password was stored. Case and the space at
    // the end do not count.
    EXPECT_TRUE(OfficeSettings(folder).is_override_password("AB1 "));
    EXPECT_THAT([&] { office.set(OfficeSetting::override_password, "TOOLONG"); }, fails_with("1 to 4"));

    // An empty value unsets the password. Since spaces at the end are ignored, blank input would
    // equal an empty password, so an unset one has to be turned down before any comparison.
    office.set(OfficeSetting::override_password, "");
    for (const char* typed : {"", "    ", "AB1"}) {
        EXPECT_FALSE(office.is_override_password(typed));
        EXPECT_FALSE(office.is_telephone_delete_password(typed));
        EXPECT_FALSE(office.is_access_code(typed, day));
    }
}

// The day is passed in, so the test does not depend on the clock. A code holds for one day and one
// secret, typed in either case; a new secret ends the codes of the old one, even for the same day.
TEST_F(SmallFiles, TheAccessCodeDependsOnTheDayAndTheSecret) {
    OfficeSettings office(folder);
    const QDate day(2024, 3, 15);
    office.set(OfficeSetting::technician_secret, "one, two");
    const QString code = office.access_code(day);
    EXPECT_TRUE(office.is_access_code(code.toLower(), day));
    EXPECT_FALSE(office.is_access_code(code, day.addDays(1)));
    office.set(OfficeSetting::technician_secret, "three");
    EXPECT_FALSE(office.is_access_code(code, day));
}

TEST_F(SmallFiles, ADesksFoldersArePrivateAndCanBeMoved) {
    write_file(folder.filePath("workstation.ini"), "view_folder=" + folder.filePath("elsewhere").toUtf8());
    const WorkstationSettings desk(folder.path());
    EXPECT_EQ(desk.view_folder().path(), folder.filePath("elsewhere"));
    // The ini file does not name this folder, so the desk supplies one, and it must exist by the
    // time the path is returned.
    const QFileInfo install(desk.install_folder().path());
    EXPECT_TRUE(install.isDir());
    EXPECT_FALSE(install.permission(QFile::ReadOther));
}

} // namespace
} // namespace ksw
