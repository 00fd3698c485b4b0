// A data folder that start-up cannot work on: its box keeps the usual words, then names the file, the
// fault and the cure.
#include "data/file_names.h"
#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "platform/tables/maintenance.h"
#include "support/driver/bad_disks.h"
#include "support/driver/driver.h"
#include "support/header_edits.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The boxes' own words come first, whole; the file, the reason and the cure only after them.
constexpr auto cannot_open =
    "Fatal Error occured while trying to open data files.\n\nPlease make sure you have "
    "selected the appropriate Drive & Directory.\n\nProcess Aborted!\n\n";
// Shared by the cases in which the table's header itself is wrong, where neither command is a cure
// and the box points to the backup instead.
constexpr auto neither_cures = "Neither kestrowe-setup reindex nor kestrowe-setup repair mends it";
// Opens the box of the "Get Data Location" window, whose words differ from those of a start that
// fails at its data files.
constexpr auto cannot_locate = "Can not locate required files in selected location! Operation Aborted!\n\n";

// Rebuilds the table with CLIADD one character short of the 35 that the program needs. The
// structure is taken from the schema and only this width is changed, so the complaint can only be
// about the width.
void narrow_the_address(Office& office) {
    std::vector<tables::FieldSpec> fields = schema::table(auto_::table).structure.fields();
    // Taken by reference, since a copy would leave the list, and so the new structure, unchanged.
    for (tables::FieldSpec& field : fields)
        if (field.name == auto_::cliadd.stored_name())
            field.width = 34;
    tables::change_structure(office.database, auto_::table, tables::Structure(fields));
}

// Takes bytes off the end and leaves the header's row count as it was: with 100 bytes gone,
// auto.dbf still claims 2 rows but holds 1 whole one. A failed assertion leaves only this helper,
// not the test that called it.
void cut_short(const QString& path, qint64 bytes) {
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() - bytes));
}

// Keeps the file's length and blanks its content, so the index is present but unreadable, unlike
// the case in which it is removed.
void zero(const QString& path) {
    write_file(path, QByteArray(static_cast<int>(QFileInfo(path).size()), '\0'));
}

/// The open box begins with the first of the words and holds the others, and the run ends with it.
void expect_box(Driver& user, const Office& office, QStringList words) {
    // Copied before the box is answered, because the checks need its text and the answer closes
    // it.
    const std::string box = user.message().toStdString();
    EXPECT_THAT(box, ::testing::StartsWith(words.front().toStdString()));
    // Replacing changes the word in place. The list was passed by value, so the table of cases
    // keeps its FOLDER.
    for (QString& word : words)
        EXPECT_THAT(
            box,
            HasSubstr(word.replace("FOLDER", QDir::toNativeSeparators(office.folder.path())).toStdString()));
    user.answer(words.front());
    EXPECT_TRUE(user.has_ended());
}

// Runs each kind of damage against an office of its own: the damage is done before the program
// starts, the user logs in, and the box that follows must name the file, the fault and the cure,
// after which the program ends.
TEST(DamagedFolder, StartUpNamesTheFileTheFaultAndTheCure) {
    using Permissions = std::unique_ptr<WithPermissions>;
    const struct {
        // Names the case in a failure's trace and in the list of those that could not be tried.
        const char* damage;
        // Does the damage and returns a guard where permissions were changed, otherwise an empty
        // pointer. The comma in most of the lambdas runs the helper first and then yields that
        // empty pointer.
        std::function<Permissions(Office&)> make;
        QStringList words; ///< "FOLDER" stands for the data folder.
    } cases[] = {
        {"auto.cdx removed",
         [](Office& office) { return remove_file(office.folder.filePath("auto.cdx")), Permissions(); },
         {cannot_open, "The index file auto.cdx is missing.", "Run kestrowe-setup reindex FOLDER"}},
        {"auto.cdx zeroed",
         [](Office& office) { return zero(office.folder.filePath("auto.cdx")), Permissions(); },
         {cannot_open, "The index file auto.cdx is damaged", "Run kestrowe-setup reindex FOLDER"}},
        {"auto.dbf truncated",
         [](Office& office) { return cut_short(office.folder.filePath("auto.dbf"), 100), Permissions(); },
         {cannot_open,
          "The table auto.dbf is damaged: it is too short for its 2 rows, and holds 1 whole row. Run "
          "kestrowe-setup repair FOLDER, which counts the rows that it holds; the rows that it lacks are "
          "only "
          "in the backup of FOLDER."}},
        {"CLIADD narrowed",
         [](Office& office) { return narrow_the_address(office), Permissions(); },
         {cannot_open, "auto.dbf: CLIADD is 34 characters wide; Kestrowe needs 35.",
          "the update that widens it", "put back auto.dbf from the backup of FOLDER."}},
        {"CLILNAME made a number field",
         [](Office& office) {
             // N is the dBASE letter for a numeric field, which the box calls a number field.
             return retype_field(office.folder.filePath("auto.dbf"), "CLILNAME", 'N'), Permissions();
         },
         {cannot_open, "auto.dbf: CLILNAME is a number field; Kestrowe needs a text field.", neither_cures,
          "put back auto.dbf from the backup of FOLDER."}},
        {"ACCDATE made a text field",
         [](Office& office) {
             // C is the dBASE letter for a character field, so the date column now claims to hold
             // text.
             return retype_field(office.folder.filePath("auto.dbf"), "ACCDATE", 'C'), Permissions();
         },
         {cannot_open, "auto.dbf: ACCDATE is a text field; Kestrowe needs a date field.", neither_cures,
          "put back auto.dbf from the backup of FOLDER."}},
        {"auto2.dbf in place of auto.dbf",
         [](Office& office) {
             // The file that stands in is itself a sound table, so only its fields can show that
             // it is the wrong one.
             return put_in_place_of(office.folder.filePath("auto2.dbf"), office.folder.filePath("auto.dbf")),
                    Permissions();
         },
         {cannot_open, "auto.dbf is not the table that Kestrowe keeps under that name", neither_cures,
          "put back auto.dbf from the backup of FOLDER."}},
        {"auto.dbf's header lengthened",
         [](Office& office) {
             // A dBASE header has 32 bytes for each field, so one entry's worth is added: 5672 +
             // 32 = 5704, which no longer agrees with the fields listed.
             return lengthen_header(office.folder.filePath("auto.dbf"), 32), Permissions();
         },
         {cannot_open,
          "The table auto.dbf is damaged: its header is 5704 bytes long, where its fields take 5672.",
          neither_cures, "put back auto.dbf from the backup of FOLDER."}},
        {"auto.dbf read-only",
         [](Office& office) {
             // Grants reading to everyone and writing to no one, the owner included. The guard is
             // handed back so that it outlives this call.
             return std::make_unique<WithPermissions>(office.folder.filePath("auto.dbf"),
                                                      fs::perms::owner_read | fs::perms::group_read |
                                                          fs::perms::others_read);
         },
         {cannot_open, "auto.dbf in the data folder is read-only",
          "give you write access to FOLDER and everything in it"}},
    };
    QStringList untried;
    for (const auto& [damage, make, words] : cases) {
        SCOPED_TRACE(damage);
        Office office;
        office.add_client("Adams", "Ann");
        // Held until the end of the round. Locals are destroyed in reverse order, so the driver
        // goes first, then this guard, and the office last.
        const Permissions permissions = make(office);
        // Permissions do not bind every process, the superuser's for one. Without their effect no
        // box would appear, so the case is noted and the others go on.
        if (permissions && !permissions->holds()) {
            untried << damage;
            continue;
        }
        // Stops at the login, because the box comes only after the user and the password are
        // given.
        Driver user(office, {.until = Until::login});
        user.double_click_line(Office::user_name);
        user.give_password(Office::password);
        expect_box(user, office, words);
    }
    // Skips only after the loop, so the other cases have run by then, and a failure in one of them
    // still fails the test.
    if (!untried.isEmpty())
        GTEST_SKIP()
            << "Even without its powers over files, this process is not held back by permissions, so "
               "these were not tried: "
            << untried.join(", ").toStdString();
}

TEST(DamagedFolder, AFolderThatCannotBeReadIsNamedWhenChosen) {
    Office office;
    // Takes every permission away from the folder itself; the object stays alive for the rest of
    // the test.
    const WithPermissions unreadable(office.folder.path(), fs::perms::none);
    if (!unreadable.holds())
        GTEST_SKIP() << "This process can read a folder whatever its permissions, as the superuser can.";
    Driver user(office, {.until = Until::login});
    // The folder cannot be read at the start, so the program asks for a location before any login.
    // The same folder is then picked, to meet the box by hand.
    ASSERT_EQ(user.window_title(), "Get Data Location");
    user.click("Locate Now");
    user.pick_path(office.folder.path());
    expect_box(user, office,
               {cannot_locate, "You have no permission to read FOLDER.", "read and write access"});
}

TEST(DamagedFolder, AScreenNamesADamagedIndexAndItsCure) {
    Office office;
    Driver user(office);
    const std::string index = office.folder.filePath("notes.cdx").toStdString();
    // No file is harmed here: the error is thrown inside an action of the running program, as a
    // damaged index would raise it. Its text begins with the full path, while the box must show
    // the bare file name and add the command with its folder.
    user.act([&] { throw tables::Damaged(index, index + " is damaged: a key is out of order."); });
    EXPECT_THAT(user.message().toStdString(),
                HasSubstr("The index file notes.cdx is damaged: a key is out of order.\n\nRun kestrowe-setup "
                          "reindex " +
                          QDir::toNativeSeparators(office.folder.path()).toStdString()));
    user.answer("This could not be completed");
}

} // namespace
} // namespace ksw::testing
