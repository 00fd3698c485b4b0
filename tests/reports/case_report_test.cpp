// The case report by special criteria.
#include "data/marker_files.h"
#include "data/sample/generator.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "reports/cases/criteria.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using namespace reports;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// Leaves out the client named Sample, so the lists below hold the fixture's clients alone.
constexpr auto not_the_sample = [](const Row& client) { return client[auto_::clilname] != "Sample"; };

struct CaseReport : ::testing::Test {
    CaseReport() {
        const QString arben = office.add_client("Arben", "Al",
                                                {{auto_::statute, QDate(2011, 5, 2)},
                                                 {auto_::accdate, QDate(2009, 1, 1)},
                                                 {auto2::user3_5, "Joanne Kort"},
                                                 {auto2::user3_7, QDate(2009, 2, 2)},
                                                 {auto2::storagebox, "12"}});
        // Corvin's settledate is the same day as Dessler's setlckdate, and the Settled Date
        // criterion must find Dessler alone, so it has to go by setlckdate.
        const QString corvin = office.add_client("Corvin", "Cy",
                                                 {{auto_::status, "Demand"},
                                                  {auto_::statute, QDate(2011, 1, 3)},
                                                  {auto_::dateofinte, QDate(2009, 7, 7)},
                                                  {auto_::settledate, QDate(2010, 1, 5)},
                                                  {auto2::user3_5, "Rose Ann"},
                                                  {auto2::user3_8, "Ned O'Neil"},
                                                  {auto2::user4_8, QDate(2009, 3, 3)},
                                                  {auto2::storagebox, "12a"}});
        // Box 112 contains 12 but does not begin with it: the criterion 12 must find boxes 12 and
        // 12a and leave this one out.
        office.add_client("Dessler", "Di",
                          {{auto_::status, "Settled"},
                           {auto_::accdate, QDate(2009, 12, 31)},
                           {auto2::setlckdate, QDate(2010, 1, 5)},
                           {auto2::attorney, "Lee Marsh"},
                           {auto2::storagebox, "112"}});
        // Kort has no dates, so a date range with a blank lower end takes this client in, and one
        // with a lower date does not.
        kort = office.add_client("Kort", "Kay", {{auto_::status, "Dropped"}});
        office.add_row({{defends::client_id, arben}, {defends::insadjust1, "Kate Allen"}});
        office.add_row({{defends::client_id, corvin}, {defends::insadjust1, "Bo Hill"}});
        // Corvin's Allen stands in the second row added for this client. The adjuster ALLEN must
        // find Arben alone, so a match in the later row does not count.
        office.add_row({{defends::client_id, corvin}, {defends::insadjust1, "Allen Second"}});
    }

    Office office;
    QString kort;
};

TEST_F(CaseReport, SelectsByEachCriterionAndSpellsItOut) {
    struct Case {
        CaseCriteria criteria;
        const char *names, *legend;
    };
    // Both ends of a range are included, so the same day at both ends selects that day.
    const auto on = [](int year, int month, int day) {
        return Range<QDate>{{year, month, day}, {year, month, day}};
    };
    // A blank date counts as a value below all dates, not as a missing limit: with a blank upper
    // end no statute qualifies, and with a blank lower end the undated Dessler and Kort do. An
    // empty upper name sets no limit, and otherwise a name is compared over the limit's length, so
    // Corvin passes C. ANN is found inside Joanne, while the leading blank in " ANN" leaves just
    // Rose Ann. Quotes in a criterion are plain text.
    const std::vector<Case> cases{
        {{}, "Arben Corvin Dessler Kort", ""},
        {{.statute = on(2011, 5, 2)}, "Arben", "Statute >= 05/02/2011 and Statute <= 05/02/2011"},
        {{.statute = {{2011, 1, 1}, {}}}, "", "Statute >= 01/01/2011 and Statute <=   /  /    "},
        {{.statute = {{}, {2011, 1, 3}}},
         "Corvin Dessler Kort",
         "Statute >=   /  /     and Statute <= 01/03/2011"},
        {{.interview = on(2009, 7, 7)},
         "Corvin",
         "Interview Date >= 07/07/2009 and Interview Date <= 07/07/2009"},
        {{.accident = {{2009, 1, 1}, {2009, 12, 31}}, .status = "Settled"},
         "Dessler",
         R"(Accident Date >= 01/01/2009 and Accident Date <= 12/31/2009 and Case Status = "SETTLED")"},
        {{.manager_assigned = on(2009, 2, 2)},
         "Arben",
         "Case Mgr Assigned Date >= 02/02/2009 and Case Mgr Assigned Date <= 02/02/2009"},
        {{.negotiator_assigned = on(2009, 3, 3)},
         "Corvin",
         "Negotiator Assigned Date >= 03/03/2009 and Negotiator Assigned Date <= 03/03/2009"},
        {{.settled = on(2010, 1, 5)}, "Dessler", "Settled Date >= 01/05/2010 and Settled Date <= 01/05/2010"},
        {{.last_name = {"a", "c "}}, "Arben Corvin", R"(Last Name >= "A" and Last Name <= "C")"},
        {{.last_name = {"D", ""}}, "Dessler Kort", R"(Last Name >= "D" and Last Name <= "")"},
        {{.case_manager = "ANN"}, "Arben Corvin", R"(Case Manager contains "ANN")"},
        {{.case_manager = " ANN"}, "Corvin", R"(Case Manager contains " ANN")"},
        {{.negotiator = "O'N"}, "Corvin", R"(Negotiator contains "O'N")"},
        {{.attorney = "MARSH"}, "Dessler", R"(Attorney contains "MARSH")"},
        {{.attorney = R"(" OR "")"}, "", R"(Attorney contains "" OR """)"},
        {{.storage_box = "12"}, "Arben Corvin", R"(Storage Box = "12")"},
        {{.storage_box = "1", .adjuster = "ALLEN"},
         "Arben",
         R"(Storage Box = "1" and Def Adjuster contains "ALLEN")"},
        {{.status = "Open"}, "Arben Corvin", "Case Status = OPEN,LITIGATE,DEMAND OR NEGOTIATE"},
        {{.status = "Demand"}, "Corvin", R"(Case Status = "DEMAND")"},
    };
    Driver user(office);
    user.app().tables.auto_.set_filter(not_the_sample);
    tables::Cursor client = office.database.open(auto_::table);
    for (const Case& one : cases) {
        const CaseConditions conditions = conditions_of(one.criteria);
        const auto selected = select_cases(user.app().tables, "comboname", conditions);
        QStringList names;
        // The selection holds record numbers, so a separate cursor turns them into names in the
        // order they came.
        for (const RecordNumber record : selected.value()) {
            client.go(record);
            names << client[auto_::clilname];
        }
        EXPECT_EQ(names.join(' '), one.names) << one.legend;
        EXPECT_EQ(legend_of(conditions), one.legend);
    }
    // A callback that answers false stops the selection, and the result is then no list at all,
    // unlike the empty list when nobody matches.
    EXPECT_FALSE(select_cases(user.app().tables, "comboname", {}, [](qint64, qint64) { return false; }));
}

TEST(CaseSelection, ComesInTheOrderOfTheTag) {
    Office office;
    generate_clients(office.database, 2100, office.clock.today());
    Driver user(office);
    for (const char* order : {"comboname", "statute"}) {
        std::vector<RecordNumber> walked;
        for (const tables::Cursor& client : office.database.open(auto_::table, order))
            walked.push_back(client.record_number());
        // Without conditions every client is selected, so the result must match the walk along the
        // tag record for record, equal keys included.
        EXPECT_EQ(select_cases(user.app().tables, order, {}), walked) << order;
    }
}

TEST_F(CaseReport, PrintsInStatuteOrderAndKeepsTheCurrentClient) {
    office.set_marker(marker::flush_printer);
    Driver user(office);
    // Kort lies outside the printed range of A to C, so a current record moved by the report would
    // show in the check after Exit.
    user.go_to_client(kort);
    user.menu({"Reports", "Case Report Using Special Criteria"});
    // No picks the statute order: Corvin, with 01/03/2011, must come before Arben, with
    // 05/02/2011, where the alphabet would put Arben first.
    user.answer("Alphabetical Order vs Statute Order ?", "No");
    EXPECT_TRUE(user.app().state.editing);

    // Entering From overwrites To, so the z entered here becomes A. To has to be entered again
    // after From, or the range would stay A to A and miss Corvin.
    user.enter("Last Name Range To", "z");
    user.enter("Last Name Range From", "a");
    EXPECT_EQ(user.text("Last Name Range To"), "A");
    user.enter("Last Name Range To", "c");
    // The destination has not been changed yet, so this Print opens the preview. The single job
    // counted below shows that the preview sent nothing to the printer.
    user.click("Print");
    EXPECT_EQ(user.window_name(), "report_preview");
    user.close_window();

    user.enter("Send Report To Screen or Printer (S/P)", "p");
    user.click("Print");
    ASSERT_EQ(user.printer.jobs().size(), 1U);
    EXPECT_THAT(pdf_text(user.printer.jobs()[0].file),
                AllOf(HasSubstr(R"(Last Name >= "A" and Last Name <= "C")"), ContainsRegex("Corvin.*Arben"),
                      Not(HasSubstr("Dessler"))));
    // With the flush_printer marker set, the one printed job comes with two flushes.
    EXPECT_EQ(user.printer.flushes(), 2);

    user.click("Exit");
    EXPECT_FALSE(user.app().state.editing);
    EXPECT_EQ(user.app().tables[auto_::client_id], kort);
    // The report ran in statute order, but the client table must be in comboname order afterwards.
    EXPECT_EQ(user.app().tables.auto_.view().order, "comboname");
}

} // namespace
} // namespace ksw::testing
