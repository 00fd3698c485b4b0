// A table narrower than the program is named by verify and by opening the shared tables, before a value
// could be cut; a wider one or one with more fields is no fault.
#include "data/reindex.h"
#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "data/schema/usesys.h"
#include "data/structure_check.h"
#include "new_folder.h"
#include "platform/tables/maintenance.h"

namespace ksw {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Shortfall and outside the unnamed one. A failed match then prints the sentence and its cure; a
// cure other than backup prints as widen.
void PrintTo(const Shortfall& shortfall, std::ostream* out) {
    *out << shortfall.text << (shortfall.cure == tables::Cure::backup ? " (backup)" : " (widen)");
}

namespace {

using tables::FieldSpec;
using tables::FieldType;
using tables::Structure;
using testing::ElementsAre;
using testing::IsEmpty;

/// The program's structure of the table, with one change made to it.
Structure changed(std::string_view table, const std::function<void(std::vector<FieldSpec>&)>& change) {
    // The vector is a copy, so a change never reaches the structure that the program itself goes
    // by.
    std::vector<FieldSpec> fields = schema::table(table).structure.fields();
    change(fields);
    return Structure(std::move(fields));
}

// Replaces the whole specification of the field, its name included. A name that is not in the list
// changes nothing, and a case that expects a sentence would then fail. The name is captured as a
// string of its own, so the function can outlive the Field it was made from.
std::function<void(std::vector<FieldSpec>&)> set(const Field& field, FieldSpec to) {
    return [name = std::string(field.stored_name()), to](std::vector<FieldSpec>& fields) {
        for (FieldSpec& spec : fields)
            if (spec.name == name)
                spec = to;
    };
}

// Leaves the other fields in their order, so the missing field is the one difference from the
// program's structure.
std::function<void(std::vector<FieldSpec>&)> drop(const Field& field) {
    return [name = std::string(field.stored_name())](std::vector<FieldSpec>& fields) {
        std::erase_if(fields, [&](const FieldSpec& spec) { return spec.name == name; });
    };
}

// Each case makes one change and expects exactly one shortfall or none at all, so a sentence too
// many fails as surely as a wrong one.
TEST(StructureCheck, NamesEachFieldNarrowerThanTheProgramsAndNothingElse) {
    using enum tables::Cure;
    const auto salary = std::string(auto_::salary.stored_name());
    // A row without a fourth value expects the cure widen. Backup is expected where a stored type
    // differs, where casenum is gone, and where the file is another table altogether; that last
    // case gets one sentence instead of one for each missing field.
    const struct {
        std::string_view table;
        std::function<void(std::vector<FieldSpec>&)> change;
        const char* sentence; ///< Empty for a structure that holds everything.
        tables::Cure cure = widen;
    } cases[] = {
        {auto_::table, set(auto_::cliadd, {"cliadd", FieldType::text, 34}),
         "auto.dbf: CLIADD is 34 characters wide; Kestrowe needs 35."},
        {auto_::table, drop(auto_::cliadd),
         "auto.dbf: CLIADD is missing; Kestrowe needs a text field of 35 characters."},
        // Another type holds values that Kestrowe never stored, and spoils the tags made of it.
        {auto_::table, set(auto_::accdate, {"accdate", FieldType::text, 8}),
         "auto.dbf: ACCDATE is a text field; Kestrowe needs a date field.", backup},
        {auto_::table, set(auto_::clilname, {"clilname", FieldType::number, 15}),
         "auto.dbf: CLILNAME is a number field; Kestrowe needs a text field.", backup},
        // Without it the tag casenum cannot be built; narrower, it still can.
        {auto_::table, drop(auto_::casenum),
         "auto.dbf: CASENUM is missing; Kestrowe needs a text field of 9 characters.", backup},
        {auto_::table, set(auto_::casenum, {"casenum", FieldType::text, 8}),
         "auto.dbf: CASENUM is 8 characters wide; Kestrowe needs 9."},
        {auto_::table,
         [](std::vector<FieldSpec>& fields) { fields = schema::table("auto2").structure.fields(); },
         "auto.dbf is not the table that Kestrowe keeps under that name: it lacks 162 of the 168 fields "
         "that Kestrowe stores in it, CASENUM, STATUS and CASE_TYPE among them.",
         backup},
        {auto_::table, drop(auto_::kindofinju),
         "auto.dbf: KINDOFINJU is missing; Kestrowe needs a memo field."},
        {auto_::table, set(auto_::salary, {salary, FieldType::number, auto_::salary.width, 1}),
         "auto.dbf: SALARY has 1 decimal; Kestrowe needs 2."},
        {auto_::table, set(auto_::salary, {salary, FieldType::number, auto_::salary.width, 3}),
         "auto.dbf: SALARY has room for 7 characters before its decimals; Kestrowe needs 8."},
        {auto_::table, set(auto_::cliadd, {"cliadd", FieldType::text, 60}), ""},
        {auto_::table, set(auto_::salary, {salary, FieldType::number, auto_::salary.width + 1, 3}), ""},
        {auto_::table,
         [](std::vector<FieldSpec>& fields) {
             // An added field takes nothing from those the program needs, so no shortfall may come
             // of it.
             fields.push_back({"extra", FieldType::text, 5});
         },
         ""},
        // The login adds a missing hash, at the first start when nobody else has the users open.
        {usesys::table, drop(usesys::enter_hash), ""},
    };
    // The sentences about SALARY rest on these two numbers. The room before the decimals is the
    // width less the decimals: 10 - 2 = 8 is needed, and 3 decimals in the same width leave 7. One
    // more character of width gives 11 - 3 = 8 again, which is enough. With 1 decimal there is
    // room for 9, so only the decimals are named.
    ASSERT_EQ(auto_::salary.width, 10);
    ASSERT_EQ(auto_::salary.decimals, 2);
    for (const auto& [table, change, sentence, cure] : cases) {
        SCOPED_TRACE(sentence);
        // The last argument is the file name with which the sentences begin.
        const auto found = structure_shortfalls(table, changed(table, change), std::string(table) + ".dbf");
        // An empty sentence stands for no shortfall; the cure of such a row is not looked at.
        if (*sentence)
            EXPECT_THAT(found, ElementsAre(Shortfall{sentence, cure}));
        else
            EXPECT_THAT(found, IsEmpty());
    }
}

// The fixture narrows a table on disk through the engine, so these tests meet a real file and not
// just a structure in memory.
struct NarrowFolder : NewFolder {
    void narrow_the_address() {
        // The address loses one character, from 35 to 34, and the rest stays as the program has
        // it. A single fault is therefore the full answer.
        tables::change_structure(database, auto_::table,
                                 changed(auto_::table, set(auto_::cliadd, {"cliadd", FieldType::text, 34})));
    }
};

TEST_F(NarrowFolder, VerifyAndTheSharedTablesNameTheNarrowField) {
    // The new folder has to be without faults first, or the one found below might not come from
    // the narrowing.
    ASSERT_THAT(verify_all_tables(database), IsEmpty());
    narrow_the_address();
    const QList<FolderFault> faults = verify_all_tables(database);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].text, "auto.dbf: CLIADD is 34 characters wide; Kestrowe needs 35.");
    EXPECT_EQ(faults[0].cure, tables::Cure::widen);

    // Verify only reports, while opening the shared tables throws.
    SharedTables tables(database);
    try {
        tables.openfile(1);
        // Without this line the test would pass if openfile threw nothing.
        ADD_FAILURE() << "The tables were opened.";
    } catch (const NarrowStructure& error) {
        // The error carries the full path of the file, while its sentence has the bare name.
        EXPECT_EQ(QString::fromStdString(error.file()), folder.filePath("auto.dbf"));
        EXPECT_STREQ(error.what(), "auto.dbf: CLIADD is 34 characters wide; Kestrowe needs 35.");
    }
    // A refused opening must not leave the tables half open.
    EXPECT_FALSE(tables.is_open());
}

TEST_F(NarrowFolder, TheEngineRefusesATextTooLongForTheStoredFieldAndCutsNothing) {
    narrow_the_address();
    tables::Cursor clients = database.open(auto_::table);
    const QString before = clients[auto_::cliadd];
    const QString address = "12345 North Riverside Parkway Apt 9"; // 35 characters
    // One character more than the narrowed field holds, yet just what the program's own width
    // allows.
    ASSERT_EQ(address.size(), 35);
    clients.set(auto_::cliadd, address);
    const tables::Outcome outcome = clients.commit();
    // The refusal names the field and comes from commit; set has only put the text into the
    // cursor.
    EXPECT_EQ(outcome.refusal, tables::Refusal::too_large);
    EXPECT_EQ(outcome.field, "cliadd");
    // Read through the other user's connection, which shows what is stored and not what this
    // cursor still holds.
    EXPECT_EQ(other_user.open(auto_::table)[auto_::cliadd], before);
    // 33 characters fit into 34. Taking off only the 9 would leave a blank at the end, which a
    // blank-padded dbf field cannot tell from its padding. The same cursor can commit again after
    // the refusal.
    clients.set(auto_::cliadd, address.chopped(2));
    ASSERT_TRUE(clients.commit());
    EXPECT_EQ(other_user.open(auto_::table)[auto_::cliadd], address.chopped(2));
}

} // namespace
} // namespace ksw
