// The code page, capitals as the tags make them, and values as text.
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/tables/maintenance.h"
#include "support/disk/simulated_disk.h"

#include <gmock/gmock.h>

#include <numeric>

namespace ksw {
namespace {

// Counts a char up from 0, so the string holds the byte values 0 to 255 in order; where char is
// signed, the upper half turns negative but keeps the same bits.
std::string every_byte() {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    return bytes;
}

TEST(CodePage, GivesEveryByteBackAndNamesWhatItLacks) {
    EXPECT_EQ(to_code_page(from_code_page(every_byte())), every_byte());
    // The range 0x80 to 0x9F is where Windows-1252 departs from Latin-1, so the first three bytes
    // would fail under a plain Latin-1 conversion; 0xB6 is the same in both.
    EXPECT_EQ(from_code_page("\x80\x92\x9F\xB6").toStdString(), "€’Ÿ¶");
    EXPECT_FALSE(unstorable_character(u"Zoë €5"));
    EXPECT_THAT([] { to_code_page(u"Łukasz"); },
                ::testing::ThrowsMessage<tables::Error>(::testing::HasSubstr("Ł")));
    // Both 😀 and Ł are unstorable. The earlier one is wanted, and as its whole surrogate pair.
    EXPECT_EQ(unstorable_character(u"a😀Ł").value_or("").toStdString(), "😀");
}

TEST(CodePage, UpperAgreesWithTheTagsForEveryCharacter) {
    constexpr Text letter{"letters", "letter", 1};
    testing::SimulatedDisk disk;
    tables::Database database("data", disk);
    create_table(database, "letters", tables::Structure({letter.spec()}), {{"upper", "UPPER(letter)"}});
    tables::Cursor letters = database.open("letters", "upper");
    letters.append();
    // One appended row serves for the whole loop without a commit, so key() has to follow the
    // value just set.
    for (const QChar character : from_code_page(every_byte())) {
        if (character.isNull()) { // The one byte that a character field refuses.
            EXPECT_THROW(letters.set(letter, character), tables::Error);
            continue;
        }
        letters.set(letter, character);
        EXPECT_EQ(letters.key(), to_code_page(upper(QString(character)))) << int{character.unicode()};
    }
}

// 999.995 needs no comma until rounding makes it 1000.00, so grouping first would miss it. The
// minus sign must not count as a digit, or -123456 would gain a comma right after it.
TEST(Display, GroupsAmountsAfterRounding) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"0", 2, "0.00"},           {"999.995", 2, "1,000.00"},      {"-123.4", 2, "-123.40"},
        {"-123456", 0, "-123,456"}, {"1234567.5", 1, "1,234,567.5"},
    };
    for (const auto& [amount, places, shown] : cases)
        EXPECT_EQ(grouped_amount_text(*Decimal::parse(amount), places).toStdString(), shown);
}

TEST(Display, ShowsEachTypeAndLeavesBlanksEmpty) {
    constexpr Date born{"t", "born"};
    constexpr Amount owed{"t", "owed", 9, 2};
    constexpr Flag open{"t", "open"};
    constexpr Text name{"t", "name", 6};
    Record row(tables::Structure({born.spec(), owed.spec(), open.spec(), name.spec()}));
    const auto shown = [&] {
        QString all;
        for (const Field& field : std::initializer_list<Field>{born, owed, open, name})
            all += display_text(row, field) + '|';
        return all.toStdString();
    };
    // Blank fields leave just the separators; the 0 and false set below are values, and show as
    // 0.00 and N.
    EXPECT_EQ(shown(), "||||");
    EXPECT_EQ(date_key(row[born]).toStdString(), "        ");
    row.set(born, QDate(2010, 3, 1));
    row.set(owed, 0);
    row.set(open, false);
    row.set(name, "Zoë");
    EXPECT_EQ(shown(), "03/01/2010|0.00|N|Zoë|");
    EXPECT_EQ(date_key(row[born]).toStdString(), "20100301");
    // Three bytes and three spaces fill the width of six, as ë is a single byte here.
    EXPECT_EQ(whole_key(name, row[name]), "Zo\xEB   ");
}

} // namespace
} // namespace ksw
