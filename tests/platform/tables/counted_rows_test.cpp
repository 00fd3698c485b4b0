// Rows that a table's file holds past its header's count: seen, kept from being written over, taken back.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

using ::testing::AllOf;

class CountedRows : public TablesTest {
protected:
    CountedRows() {
        make("people", {"Ann", "Bob", "Cy", "Di"});
        const std::string bytes = contents(file);
        header_length = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        row_length = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
    }

    /// Writes the header's count, as a careless program or a damaged disk would.
    void set_count(int rows) {
        std::string bytes = contents(file);
        bytes[4] = static_cast<char>(rows);
        overwrite(file, bytes);
    }
    /// Puts bytes in place of the end mark and whatever follows it.
    void end_with(const std::string& tail) {
        std::string bytes = contents(file);
        overwrite(file, bytes.substr(0, row_at(5)) + tail);
    }
    std::size_t row_at(int record) const { return header_length + (record - 1) * row_length; }
    std::string row(int record) const { return contents(file).substr(row_at(record), row_length); }

    const std::filesystem::path file = folder / "people.dbf";
    std::size_t header_length = 0;
    std::size_t row_length = 0;
};

TEST_F(CountedRows, WholeRowsPastTheCountAreSeenButFillingIsNot) {
    const struct {
        std::string tail;
        std::string fault; ///< Empty for none.
    } cases[] = {
        {"", ""},
        {"\x1A", ""},
        {std::string(row_length + 1, '\x1A'), ""}, // What a commit that failed may leave.
        {std::string(7, '\x1A') + std::string(row_length, '\0'), ""},
        {"\x1A"
         "abc",
         "it holds 4 bytes past the 4 rows that its header counts"},
        {row(2), "it holds 1 row past the 4 rows"},
        {row(2) + row(3) + "\x1A", "it holds 2 rows past the 4 rows"},
        {row(2) + "abc", "it holds 1 row and 3 bytes past"},
    };
    for (const auto& [tail, fault] : cases) {
        end_with(tail);
        const std::vector<Fault> found = find_faults(me, "people");
        if (fault.empty()) {
            EXPECT_THAT(verify(me, "people"), IsEmpty()) << tail.size();
            continue;
        }
        ASSERT_EQ(found.size(), 1) << fault;
        EXPECT_THAT(found[0].text, AllOf(HasSubstr("people.dbf is damaged"), HasSubstr(fault)));
        EXPECT_EQ(found[0].cure, Cure::take_back_rows);
    }
}

TEST_F(CountedRows, ATableWithRowsPastItsCountIsReadButTakesNoNewRowAndIsNotPacked) {
    set_count(3);
    const std::string before = contents(file);
    EXPECT_THROW(pack(me, "people"), Damaged);
    Cursor people = other.open("people");
    EXPECT_EQ(names(people), "Ann Bob Cy");
    ASSERT_TRUE(people.write_value("name", "Anne"s)); // A change of a counted row writes over nothing.
    add(people, "Eve");
    EXPECT_THAT(
        error_of([&] { (void)people.commit(); }),
        AllOf(HasSubstr("people.dbf is damaged: it holds 1 row past the 3 rows that its header counts"),
              HasSubstr("takes no new row until kestrowe-setup repair")));
    EXPECT_TRUE(people.has_changes());
    EXPECT_EQ(contents(file).substr(row_at(4)), before.substr(row_at(4)));
    EXPECT_EQ(names(me.open("people")), "Anne Bob Cy");
}

TEST_F(CountedRows, TakingBackCountsTheWellFormedRowsUpToTheFirstThatIsNot) {
    const struct {
        int count;
        std::function<void(std::string&)> damage;
        std::int64_t taken;
        std::string why_left; ///< Empty when nothing is left.
    } cases[] = {
        {2, {}, 2, ""},
        {2, [this](std::string& bytes) { bytes[row_at(3)] = 'X'; }, 0,
         "row 3 is marked neither live nor deleted"},
        {2, [this](std::string& bytes) { bytes[row_at(4)] = 'X'; }, 1,
         "row 4 is marked neither live nor deleted"},
        {3, [this](std::string& bytes) { bytes.replace(row_at(4) + 35, 8, "2023023x"); }, 0,
         "row 4 cannot be read: "},
        {4, [this](std::string& bytes) { bytes += row(2).substr(0, 9); }, 0,
         "what follows row 4 is not a whole row"},
        {3, [](std::string& bytes) { bytes.back() = 'z'; }, 1, ""}, // Where the end mark belongs.
    };
    const std::string sound = contents(file);
    for (const auto& [count, damage, taken, why_left] : cases) {
        std::string bytes = sound;
        if (damage)
            damage(bytes);
        overwrite(file, bytes);
        set_count(count);
        // Each case begins from the same copy, older than the journal records after the first.
        take_as_it_is(me, "people");
        const TakenBack result = take_back_rows(me, "people");
        EXPECT_EQ(result.rows, taken) << why_left;
        EXPECT_THAT(result.why_left, HasSubstr(why_left));
        EXPECT_EQ(result.why_left.empty(), why_left.empty()) << result.why_left;
        EXPECT_EQ(result.bytes_left > 0, !why_left.empty()) << why_left;
        EXPECT_EQ(other.open("people").stored_rows(), count + taken);
    }
}

TEST_F(CountedRows, RowsTakenBackAreReadSortedAndAddedToAfterARebuild) {
    set_count(2);
    {
        const Cursor people = other.open("people");
        EXPECT_THROW(take_back_rows(me, "people"), InUse);
    }
    EXPECT_EQ(take_back_rows(me, "people").rows, 2);
    EXPECT_EQ(take_back_rows(me, "people").rows, 0);
    rebuild_tags(me, "people", people_tags);
    EXPECT_THAT(verify(me, "people"), IsEmpty());
    Cursor people = other.open("people", "name");
    add(people, "Al");
    ASSERT_TRUE(people.commit());
    EXPECT_EQ(names(people), "Al Ann Bob Cy Di");
}

// The count is all that a copy put back under an open desk leaves wrong, when the desk wrote its own over it;
// a row cut short at the end stays named.
TEST_F(CountedRows, AHeaderThatCountsRowsPastTheEndIsBroughtBackToTheWholeRows) {
    const struct {
        const char* tail;
        std::uint64_t part_cut;
    } cases[] = {{"\x1A", 0}, {"  part of a row", 15}};
    const std::string sound = contents(file);
    // Each case begins from the whole folder as it was, since the table alone put back would be older than
    // the journal's record of the last case's saves.
    std::map<std::string, std::string> before;
    for (const char* name : {"people.cdx", "people.fpt", "tables.jnl"})
        before[name] = contents(folder / name);
    for (const auto& one : cases) {
        SCOPED_TRACE(one.tail);
        overwrite(file, sound);
        for (const auto& [name, bytes] : before)
            overwrite(folder / name, bytes);
        end_with(one.tail);
        set_count(7);
        Database later(folder);
        const std::string named = error_of([&] { later.open("people"); });
        EXPECT_THAT(named,
                    HasSubstr("people.dbf is damaged: it is too short for its 7 rows, and holds 4 whole "
                              "rows. Run kestrowe-setup repair " +
                              folder.generic_string() +
                              ", which counts the rows that it holds; the rows that it lacks are only in the "
                              "backup of " +
                              folder.generic_string() + "."));
        const std::vector<Fault> faults = find_faults(later, "people");
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_EQ(faults[0].cure, Cure::take_as_it_is);

        const TakenBack taken = take_back_rows(later, "people");
        EXPECT_EQ(taken.missing, 3);
        EXPECT_EQ(taken.part_cut, one.part_cut);
        EXPECT_EQ(contents(file).substr(row_at(1), 4 * row_length), sound.substr(row_at(1), 4 * row_length));
        EXPECT_EQ(contents(file).substr(row_at(5)),
                  std::string(std::max<std::size_t>(1, one.part_cut), '\x1A'));
        rebuild_tags(later, "people", people_tags);
        EXPECT_EQ(names(later.open("people", "name")), "Ann Bob Cy Di");
        EXPECT_THAT(verify(later, "people"), IsEmpty());
        Cursor people = later.open("people", "name");
        add(people, "Al");
        ASSERT_TRUE(people.commit());
        EXPECT_EQ(names(people), "Al Ann Bob Cy Di");
    }
}

} // namespace
} // namespace ksw::tables
