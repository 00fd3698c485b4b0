// A table of another structure than the program declares, as an office's older or newer folder has it.
#include "data/schema/catalog.h"
#include "mainscreen/main_road.h"
#include "platform/tables/maintenance.h"

namespace ksw::testing {
namespace {

using TableStructure = MainRoad;

// Checks that the program works with the fields a table really has, not with those that it
// declares. The client table gets a wider address and a field unknown to the program, then an edit
// and a Save go through the main screen.
TEST_F(TableStructure, AWiderFieldTakesTheWholeTextAndAFieldOfItsOwnIsKept) {
    std::vector<tables::FieldSpec> fields = schema::table(auto_::table).structure.fields();
    for (tables::FieldSpec& field : fields)
        if (field.name == auto_::cliadd.stored_name())
            field.width = 50;
    fields.push_back({"branch", FieldType::text, 10});
    tables::change_structure(office.database, auto_::table, tables::Structure(fields));
    {
        // The block closes this cursor before the program starts.
        tables::Cursor clients = office.database.open(auto_::table, "client_id");
        ASSERT_TRUE(clients.seek(adams.toStdString()));
        ASSERT_TRUE(clients.write_value("branch", std::string("Eastside")));
    }
    const QString address = "4500 North Riverside Parkway, Apartment 1207"; // 44 characters
    // The text must exceed the declared width yet fit the table's 50; otherwise the test would
    // prove nothing.
    ASSERT_GT(address.size(), auto_::cliadd.width);

    Driver user(office);
    change(user, auto_::cliadd, address);
    EXPECT_EQ(user.text(auto_::cliadd), address);
    user.click("Save");
    EXPECT_EQ(office.stored(adams, auto_::cliadd), address);
    tables::Cursor clients = office.database.open(auto_::table, "client_id");
    ASSERT_TRUE(clients.seek(adams.toStdString()));
    EXPECT_EQ(clients.value("branch"), tables::Value(std::string("Eastside")));
}

} // namespace
} // namespace ksw::testing
