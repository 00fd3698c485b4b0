// Decimals, structures, and values on their way through a field.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

TEST(Decimal, CalculatesExactlyAndRoundsHalvesAwayFromZero) {
    // 1.005 has no exact binary form, yet must go up to 1.01. -1/8 is -0.125, a half, so it goes
    // away from zero to -0.13, and 0.00051/0.1 is 0.0051, which rounds to 0.01. -0.004 becomes
    // plain 0, without a minus sign.
    const std::pair<Decimal, std::string> cases[] = {
        {number("0.1") + number("0.2"), "0.3"},
        {number("1.005").rounded(2), "1.01"},
        {number("-1.005").rounded(2), "-1.01"},
        {number("-0.004").rounded(2), "0"},
        {number("-1.999").truncated(2), "-1.99"},
        {number("99999999999.99") * number("99999999999.99"), "9999999999998000000000.0001"},
        {Decimal(100).divided_by(3, 2), "33.33"},
        {Decimal(1).divided_by(-8, 2), "-0.13"},
        {number("0.00051").divided_by(number("0.1"), 2), "0.01"},
        {number(" .50 ") - number("7."), "-6.5"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result.to_string(), expected);
    EXPECT_EQ(number("-.5").to_string(2), "-0.50");
    EXPECT_EQ(Decimal().to_string(2), "0.00");
    EXPECT_EQ(Decimal::scaled(1200, 2), Decimal(12));
    EXPECT_LT(number("-0.5"), number("0.25"));
    // The sides have different numbers of decimals and must be brought to one scale first: by bare
    // digits, -15 would come after -125.
    EXPECT_LT(number("-1.5"), number("-1.25"));
}

TEST(Decimal, RefusesWhatItCannotHold) {
    // A text without digits, a second point, an exponent, an inner blank and a thousands comma are
    // refused; blanks around a number are not, as " .50 " above shows.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "1 2", "1,000"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
    // Thirty nines can be held, but their square would need sixty digits.
    const Decimal huge = number(std::string(30, '9'));
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(huge.to_integer(), Error);
    EXPECT_THROW((void)huge.divided_by(0, 2), Error);
}

TEST(Structure, RefusesFieldsThatTheFormatCannotHold) {
    // Each list breaks one rule: a name of eleven characters, a blank in a name, a text 255 wide,
    // two decimals in a width of two, a date six wide, and two names that differ in case alone.
    const std::vector<FieldSpec> cases[] = {
        {{"elevenchars", FieldType::date}}, {{"a b", FieldType::date}},
        {{"a", FieldType::text, 255}},      {{"a", FieldType::number, 2, 2}},
        {{"a", FieldType::date, 6}},        {{"a", FieldType::date}, {"A", FieldType::memo}},
    };
    for (const auto& fields : cases)
        EXPECT_THROW(Structure{fields}, Error) << fields[0].name;
}

using Values = TablesTest;

TEST_F(Values, ComeBackFromTheFileAsARecordHoldsThem) {
    // Each value goes into a record in memory and through a commit into the file, and both must
    // give back `kept`. A character field drops trailing blanks, so the eight characters given for
    // id fit its four; a memo keeps them. A blank memo comes back as an empty text, while a blank
    // number or logical stays apart from 0 and false.
    const struct {
        const char* field;
        Value given;
        Value kept;
    } cases[] = {
        {"id", " a\xE9     "s, " a\xE9"s},
        {"owed", number("-999.994"), number("-999.99")},
        {"owed", Decimal(0), Decimal(0)},
        {"owed", Blank{}, Blank{}},
        {"born", 2024y / 2 / 29, 2024y / 2 / 29},
        {"open", false, false},
        {"open", Blank{}, Blank{}},
        {"notes", "a\0\x1A\r\n  "s, "a\0\x1A\r\n  "s},
        {"notes", std::string(70'000, 'm'), std::string(70'000, 'm')},
        {"notes", Blank{}, ""s},
    };
    make("people", {"Ann"});
    Cursor mine = me.open("people");
    Record record(people_fields);
    for (const auto& [field, given, kept] : cases) {
        record.set_value(field, given);
        mine.set_value(field, given);
        ASSERT_TRUE(mine.commit());
        EXPECT_TRUE(record.value(field) == kept) << field;
        EXPECT_TRUE(other.open("people").value(field) == kept) << field;
    }
    // A text too long for its field is refused by name rather than stored cut.
    mine.set_value("id", "tail"s);
    ASSERT_TRUE(mine.commit());
    mine.set_value("id", "tails"s);
    // A text that is too long passes set_value and is refused by commit, and the file keeps the
    // earlier text. A wrong type or an impossible date throws from set_value itself.
    const Outcome refused = mine.commit();
    EXPECT_EQ(refused.refusal, Refusal::too_large);
    EXPECT_EQ(refused.field, "id");
    EXPECT_EQ(other.open("people").value("id"), Value("tail"s));
    EXPECT_THROW(mine.set_value("born", "today"s), Error);
    EXPECT_THROW(mine.set_value("born", 2023y / 2 / 29), Error);
    EXPECT_THROW(mine.value("missing"), Error);
}

TEST_F(Values, ACharacterFieldTakesNoZeroByteFromAnyWriter) {
    make("people", {"Ann"});
    Cursor mine = me.open("people");
    const auto refused = ::testing::ThrowsMessage<Error>(HasSubstr("\"people.name\" holds a zero character"));
    EXPECT_THAT([&] { mine.set_value("name", "Ann\0B"s); }, refused);
    EXPECT_THAT([&] { (void)mine.write_value("name", "\0"s); }, refused);
    // The refusal comes before the value is taken, so no change is left waiting for a commit.
    EXPECT_FALSE(mine.has_changes());
    EXPECT_EQ(text(other.open("people")), "Ann");
}

TEST_F(Values, ATableMayHaveMoreThan255Fields) {
    std::vector<FieldSpec> fields;
    for (int i = 0; i < 400; ++i)
        fields.push_back({"f" + std::to_string(i), FieldType::text, 10});
    create_table(me, "wide", Structure(fields));
    Cursor wide = me.open("wide");
    wide.append();
    // Each field holds its own name, so a field number cut to one byte would show: f256 would land
    // on f0.
    for (const FieldSpec& field : fields)
        wide.set_value(field.name, field.name);
    ASSERT_TRUE(wide.commit());
    const Record read = Record::copy_of(other.open("wide"));
    for (const FieldSpec& field : fields)
        EXPECT_EQ(text(read, field.name), field.name);
}

} // namespace
} // namespace ksw::tables
