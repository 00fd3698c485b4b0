// Classifying and naming clients, and finding fields by name.
#include "data/client.h"

#include "data/new_rows.h"
#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "new_folder.h"

namespace ksw {
namespace {

// Checks the rules that classify and name clients, and the lookup of fields in the catalogue,
// against short lists of values that must pass and values that must not. The client tests build
// rows in memory through NewRows and set just the fields that a rule is tried on; the catalogue
// tests need no rows at all.
TEST(Client, Classifications) {
    struct Case {
        bool (*test)(const Row&);
        Text field;
        QStringList holds_for;
        QStringList fails_for;
    };
    const std::vector<Case> cases{
        {in_open_group,
         auto_::status,
         {"Open", "Opened", "Litigate", "Demand", "Negotiat"},
         {"", "Sub Out", "Settled"}},
        {counts_for_statute_warning, auto_::status, {"", "Hold", "Demand"}, {"Sub Out", "Dropped"}},
        {is_passenger_client,
         auto_::posincar,
         {"Passenger", "N/A", "Left knee"},
         {"", "Driver", "driver side"}},
        {is_work_comp_case, auto_::casenum, {"08W0145", "08w"}, {"", "W8-0145", "08-0145W"}},
        {is_ordinary_road_case,
         auto_::case_type,
         {"", "Dog", "Auto | Work Comp", "Motorcycle"},
         {"Other", "Slip & Fall | Work Comp"}},
    };
    for (const Case& each : cases) {
        // What is expected follows from the lists: a value must pass exactly when it stands in
        // holds_for. Each value gets a new row, so nothing carries over from the one before.
        for (const QString& value : each.holds_for + each.fails_for) {
            EXPECT_EQ(each.test(NewRows().add({{each.field, value}})), each.holds_for.contains(value))
                << each.field.stored_name() << " = " << value.toStdString();
        }
    }
}

TEST(Client, NamesKeepTheirBlanks) {
    NewRows rows;
    Record& client =
        rows.add({{auto_::clilname, "Muñoz"}, {auto_::clifname, "Ana"}, {auto_::casenum, "08-0145"}});
    EXPECT_EQ(banner_line(client), "Muñoz, Ana     * 08-0145   *      /  /    ");
    client.set(auto_::accdate, QDate(2008, 3, 1));
    // The names are in capitals and padded with blanks, the ñ has become the single byte D1, and
    // the date is written year first, so that keys of the same name sort by time.
    EXPECT_EQ(name_key(client), "MU\xD1OZ          ANA                      20080301");

    set_fields(client,
               {{auto_::clilname, "Sample"}, {auto_::clifname, "Zavi"}, {auto_::climname, "Brindle"}});
    EXPECT_TRUE(is_sample_client(client));
    // One more letter in the middle name is enough to make this an ordinary client.
    client.set(auto_::climname, "Brindley");
    EXPECT_FALSE(is_sample_client(client));
}

TEST(Catalog, FindsFieldsAsLayoutsNameThem) {
    // Case does not matter, but underscores do: stat9_text has one and stat10text has none, and
    // stat10_text is among the names that must fail below.
    for (const char* name :
         {"AUTO.CliLName", "lookup_driver.casenum", "docs_4_pass.doc_name", "auto2.stat9_text",
          "auto2.stat10text", "auto2.pass6city", "final.costdesc18", "settings.stat24lbl"})
        EXPECT_TRUE(schema::find_field(name)) << name;
    for (const char* name :
         {"auto.", "clilname", "auto2.stat10_text", "final.costdescr10", "nowhere.client_id"})
        EXPECT_FALSE(schema::find_field(name)) << name;
    // A layout's spelling can lead to a field that is stored under a slightly different name.
    EXPECT_EQ(schema::find_field("pass.talk2drivrd")->stored_name(), "talk2drvrd");
}

TEST(Catalog, EveryHashAndPasswordIsSecret) {
    QStringList secrets;
    for (const schema::Table& table : schema::all_tables())
        for (const Field& field : table.fields)
            if (schema::is_secret(field))
                secrets.append(field.qualified_name());
    // The list is exact and in the catalogue's order, so a new secret field has to be added here
    // in its place.
    EXPECT_EQ(secrets.join(' '), "settings.sec_chk settings.sec_hash usesys.enter_prog usesys.delete_cli "
                                 "usesys.money_info usesys.tab1passw usesys.enter_hash usesys.del_hash "
                                 "usesys.money_hash usesys.tab1_hash");
}

} // namespace
} // namespace ksw
