// The rules of letters, messages and envelopes, without a window.
#include "correspondence/envelopes/envelope.h"
#include "correspondence/fixture.h"
#include "correspondence/letters/letter_data.h"
#include "correspondence/letters/letter_log.h"
#include "correspondence/letters/letter_sets.h"
#include "correspondence/telephone/messages.h"
#include "data/file_names.h"
#include "data/named_values.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/schema/pass.h"
#include "data/schema/settings.h"
#include "data/schema/tele.h"
#include "platform/tables/maintenance.h"

namespace ksw::testing {
namespace {

// Fills only the sort numbers and keeps the order given, so a case can store its letters in an
// order other than that of their numbers.
void make_catalogue(Office& office, const QStringList& sort_orders) {
    tables::empty_table(office.database, form_let::table);
    for (const QString& sort_order : sort_orders)
        office.add_row({{form_let::sort_order, sort_order}});
}

// Builds a record with the table's structure but without a database. Fields that are not named
// stay blank, which several rules below rely on.
Record row_of(std::string_view table, std::initializer_list<FieldValue> values) {
    Record row(schema::table(table).structure);
    set_fields(row, values);
    return row;
}

TEST(SortNumbers, FollowTheLastButOneLetterBelow1800) {
    // The numbers start from 1795, 1200, 1799 and 1500 in the first four cases. A copy adds 5 but
    // stops at 1800, so 1799 gives 1800 and not 1804. An import adds 2 without that limit, so 1799
    // gives 1801. With no letter below 1800, both give 1800.
    const struct {
        QStringList letters;
        int copy, imported;
    } cases[] = {{{"1000", "1200", "1795", "1900"}, 1800, 1797},
                 {{"1500", "1000", "1200"}, 1205, 1202},
                 {{"1799", "1800", "1950"}, 1800, 1801},
                 {{"1500"}, 1505, 1502},
                 {{"1850", "1900"}, 1800, 1800},
                 {{}, 1800, 1800}};
    Office office;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.letters.join(' ').toStdString());
        make_catalogue(office, each.letters);
        // The catalogue is opened anew for each question, so where one function leaves its cursor
        // cannot affect the other.
        EXPECT_EQ(sort_number_for_copy(open_catalogue(office.database)), each.copy);
        EXPECT_EQ(sort_number_for_import(open_catalogue(office.database)), each.imported);
    }
}

TEST(SortNumbers, OutsideTheRangeBecome2000) {
    Office office;
    // 1000 and 2000 are the limits and both stay, as does 1234. The blank, 999, 2001 and 12AB,
    // which is no number, become 2000. The order of the rows does not change.
    make_catalogue(office, {"", "999", "1000", "1234", "2000", "2001", "12AB"});
    ASSERT_TRUE(normalise_sort_numbers(office.database));
    QStringList after;
    for (const Record& letter : office.rows(form_let::table))
        after << letter[form_let::sort_order];
    EXPECT_EQ(after.join(' '), "2000 2000 1000 1234 2000 2000 2000");
}

TEST(Catalogue, NeverReusesANumberAndLeavesNothingOfAFailedLetter) {
    Office office;
    tables::Cursor catalogue = open_catalogue(office.database);
    const NewLetter letter{.description = "NEW", .sort_order = "1700", .files = {"layout", "pictures"}};
    // Deletes the last letter, record 8. The cursor moves to record 7, and the letter's layout
    // file stays in the folder.
    catalogue.go(shipped_letters);
    ASSERT_TRUE(delete_letter(catalogue));
    EXPECT_EQ(catalogue.record_number(), shipped_letters - 1);
    EXPECT_TRUE(office.folder.exists("Let_8.frx"));

    // A folder with the name of the second file makes writing that file fail. The first file must
    // then be gone as well, and no row may be left for the letter.
    office.folder.mkdir("Let_9.frt");
    EXPECT_THROW(std::ignore = add_letter(catalogue, letter), tables::Error);
    EXPECT_FALSE(office.folder.exists("Let_9.frx"));
    // Still eight, because the deleted row goes on counting as stored. That is what keeps its
    // number from being given out again.
    EXPECT_EQ(catalogue.stored_rows(), shipped_letters);

    office.folder.rmdir("Let_9.frt");
    ASSERT_TRUE(add_letter(catalogue, letter));
    // The new letter is number 9 although only seven are in use. With 8 it would share its name
    // with the file left by the deleted letter.
    EXPECT_EQ(catalogue.record_number(), 9);
    EXPECT_EQ(catalogue[form_let::dosname], "Let_9.frx");
    EXPECT_EQ(read_file(office.folder.filePath("Let_9.frt")), "pictures");
}

TEST(Catalogue, RefusesALayoutNameThatLeavesTheFolder) {
    // The name comes from a table row, so one that climbs to the parent folder must be refused and
    // not merely shortened.
    EXPECT_THROW(stored_layout_name(row_of(form_let::table, {{form_let::dosname, "../secret.frx"}})),
                 tables::Error);
}

TEST(LetterSets, AreNamedSafelyAfterTheDescriptionAndTheTime) {
    // The apostrophe becomes a hyphen; the slash, percent sign and bar become underscores;
    // brackets and quotes vanish. The 18 characters left are filled up with seven underscores to
    // 25, and the time follows.
    EXPECT_EQ(letter_set_name("Dr. O'Neil (\"A/B\") 5%|x", QTime(9, 30, 5)),
              "Dr_O-Neil_A_B_5__x" + QString(7, '_') + "09_30_05");
}

TEST(LetterSets, TheExportsOwnAreTheWholeSetsUnderItsNames) {
    const QString full = letter_set_name(QString(30, 'W'), QTime(9, 30, 5));
    const QString padded = letter_set_name("Reply", QTime(23, 59, 0));
    // Only the first four names form a whole set under an exported name, whatever the case of
    // their letters. The padded name lacks two of its files, and the Reply files are complete but
    // carry no time.
    const QStringList names{full + ".frx",
                            full + ".FRT",
                            full.toLower() + ".mem",
                            full.toLower() + ".txt",
                            padded + ".frx",
                            padded.toLower() + ".txt",
                            "Notes_10_00_00.doc",
                            "Reply.frx",
                            "Reply.frt",
                            "reply.mem",
                            "reply.txt"};
    EXPECT_THAT(exported_files(names),
                ::testing::UnorderedElementsAre(full + ".frx", full + ".FRT", full.toLower() + ".mem",
                                                full.toLower() + ".txt"));
}

TEST(LetterSets, AreWrittenWholeOrNotAtAll) {
    Office office;
    const QDir folder = office.make_folder();
    // A folder stands where one of the set's files should go, so writing breaks off. Any file
    // written by then must be removed again; the listing counts files only, so the obstacle itself
    // does not show.
    folder.mkdir("Set.frt");
    EXPECT_THROW(write_letter_set(folder, "Set", {"A", "body", {"layout", ""}}), tables::Error);
    EXPECT_THAT(folder.entryList(QDir::Files), IsEmpty());
}

TEST(LetterData, FillsSixPassengerSlotsAndBlanksTheRest) {
    Office office;
    const QString full = office.add_client("Full", "Car");
    const QString small = office.add_client("Small", "Car");
    // Eight passengers for six slots: the seventh and eighth are left out without an error. Slots
    // are numbered from 1.
    for (int person = 1; person <= 8; ++person)
        office.add_row(
            {{pass::client_id, full}, {pass::passfname, "Pat"}, {pass::passlname, QString::number(person)}});
    office.add_row({{pass::client_id, small}, {pass::passlname, "Only"}, {pass::passcity, "Ojai"}});
    const tables::Cursor passengers = office.database.open(pass::table);

    Record filled = row_of(auto2::table, {});
    fill_passenger_slots(filled, passengers, full);
    EXPECT_EQ(filled[auto2::pass_name[1]], "Pat 1");
    EXPECT_EQ(filled[auto2::pass_name[6]], "Pat 6");
    // Fills the same record again on purpose. With one passenger, slots 2 to 6 must be blanked, or
    // "Pat 2" to "Pat 6" would appear in the other client's letters.
    fill_passenger_slots(filled, passengers, small);
    // The comma is added to the city when the slot is filled; the passenger's own row holds
    // "Ojai".
    EXPECT_EQ(filled[auto2::pass_city[1]], "Ojai,");
    for (int slot = 2; slot <= 6; ++slot)
        EXPECT_EQ(filled[auto2::pass_name[slot]] + filled[auto2::pass_city[slot]], "") << slot;
}

TEST(LetterData, BreaksTheSenderAtTheFirstSlashOnly) {
    EXPECT_EQ(sender_on_two_lines("Ann Lee/Clerk/Notary"), "Ann Lee\r\nClerk/Notary");
    EXPECT_EQ(sender_on_two_lines("Ann Lee"), "Ann Lee");
}

TEST(LetterLog, StampsInTheFormThatTheNotesHaveAlwaysHad) {
    // Compared character by character, including the unusual line ends and the runs of spaces that
    // line up the columns. March 1, 2010 was a Monday.
    EXPECT_EQ(letter_stamp({"", "DEMAND", "AB", QDateTime({2010, 3, 1}, {14, 5, 9})}),
              "\n\r---    Monday            March 1, 2010        14:05:09\r"
              "  Printed Letter ( DEMAND )    Sender : AB \n\r");
}

TEST(Messages, ArePrivateToTheWholeNameInAnyCase) {
    // Case and trailing spaces do not matter, but the whole name must agree: neither the shorter
    // ANN nor the longer ANN LEES may see the message. A blank name makes it visible to everybody.
    const Record message = row_of(tele::table, {{tele::keeprivate, "Ann Lee"}});
    EXPECT_TRUE(is_visible_to(message, "ANN LEE  "));
    EXPECT_FALSE(is_visible_to(message, "ANN"));
    EXPECT_FALSE(is_visible_to(message, "ANN LEES"));
    EXPECT_TRUE(is_visible_to(row_of(tele::table, {}), "ANYONE"));
}

TEST(Messages, MatchBothEndsOfTheRangeAndBothBeginnings) {
    const QDate day(2010, 3, 10);
    const Record message = row_of(
        tele::table, {{tele::call_date, day}, {tele::callwasfor, "om"}, {tele::caller, "Edda Quarles"}});
    // First and last day are the same, so both ends must count as inside. "O" begins "om" in any
    // case, and the space after "EDD" is ignored.
    EXPECT_TRUE(matches(message, {day, day, "O", "EDD "}));
    EXPECT_FALSE(matches(message, {day, day, "O", "QUARLES"}));
    // "M" is in the initials but not at their beginning. The blank caller matches everything, so
    // the initials alone cause the refusal.
    EXPECT_FALSE(matches(message, {day, day, "M", ""}));
    // A range that ends before it begins matches nothing.
    EXPECT_FALSE(matches(message, {day.addDays(1), day.addDays(-1)}));
}

TEST(Envelopes, AreLaidOutByTheOptions) {
    const AddressLines office{"a", "b", "c", "d"};
    const auto text = [&](bool sender, int lines, int top, int left) {
        const Record options = row_of(settings::table, {{settings::ret_add, sender},
                                                        {settings::ret_lines, lines},
                                                        {settings::enve_top, top},
                                                        {settings::enve_left, left}});
        // Makes the result readable: lines are joined by bars, and the 75 spaces before the
        // recipient become one arrow.
        return envelope_lines(options, office, {"1", "2", "3", "4"}).join('|').replace(QString(75, ' '), ">");
    };
    // With 5 in ret_lines the fourth office line is left out, while 4 prints all four. In both
    // cases five blank lines lie between the office and the recipient. The margins add one blank
    // line on top and one space before each address line.
    EXPECT_EQ(text(true, 5, 0, 0), "||a|b|c||||||>1|>2|>3|>4");
    EXPECT_EQ(text(true, 4, 1, 1), "||| a| b| c| d||||||> 1|> 2|> 3|> 4");
    EXPECT_EQ(text(false, 4, 0, 0), "|||||||>1|>2|>3|>4");
    EXPECT_EQ(office_address(row_of(settings::table, {{settings::reg_city, "Ojai"},
                                                      {settings::reg_state, "CA"},
                                                      {settings::reg_zip, "93023"}}))[2],
              "Ojai, CA 93023");
}

TEST(Envelopes, OptionsAreTheUsersOwnHoldNoPasswordAndRestoreWholly) {
    Office office;
    // The user's name must not lead out of the office folder: the options file is created inside
    // it, under a changed name.
    tables::Cursor options = open_envelope_options(office.database, "../");
    EXPECT_EQ(office.folder.entryList({"*_set.dbf"}).size(), 1);
    EXPECT_EQ(options[settings::sec_chk] + options[settings::sec_hash], "");

    const QString file = office.folder.filePath("mine.elp");
    // The changes are saved to the file and then reverted, so the values checked after the restore
    // can only come from the file.
    set_fields(options, {{settings::enve_top, 7}, {settings::enve_cont, true}});
    save_envelope_options(options, file);
    options.revert();
    ASSERT_TRUE(restore_envelope_options(options, file));
    EXPECT_EQ(options[settings::enve_top], 7);
    EXPECT_TRUE(options[settings::enve_cont]);
    // A second user starts with options of their own and does not see the 7 set above.
    EXPECT_EQ(open_envelope_options(office.database, "ZZ")[settings::enve_top], 0);

    // This file holds a single value instead of the full set. Restoring must throw before it
    // changes anything, so the options stay as they were.
    NamedValues().set_flag("envv_add", false).write(file);
    EXPECT_THROW(std::ignore = restore_envelope_options(options, file), tables::Error);
    EXPECT_TRUE(options[settings::ret_add]);
}

} // namespace
} // namespace ksw::testing
