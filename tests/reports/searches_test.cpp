// The unlimited search and the special request reports.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "reports/search/special_requests.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::ElementsAre;

// Drives the unlimited search and the special request reports through the program's own windows,
// and checks what they list and which client is current afterwards. The four clients part the
// cases: three surnames begin with "Ko", one of those three is settled, and only two clients have
// an accident date. The search window must be open before search can pick a table, a field and a
// value in it. The report lines are read back from the table that a report fills, not from its
// preview.
struct Searches : ::testing::Test {
    void open_search() {
        user.menu({"Reports", "Unlimited Search (Use only with expert help)"});
        user.give_password(Office::master_password);
    }

    void search(const QString& table, const QString& field, const QString& value) {
        user.double_click_line(table);
        user.double_click_line(field);
        user.enter("3. Equal To What Value", value);
        user.click("Search");
    }

    // Reads the row on which the program itself stands, so it shows whether a search has moved the
    // user.
    QString current_client() { return user.app().tables[auto_::client_id]; }

    void hide_settled_cases() {
        // An empty status passes too, so of the fixture's clients only Koval drops out.
        user.app().tables.auto_.set_filter([](const Row& row) { return row[auto_::status] != "Settled"; });
    }

    QStringList special_report(int request, const QString& text) {
        user.type(request == 1 ? "doctor" : "comment", text);
        user.click({"GO", request});
        EXPECT_EQ(user.window_name(), "report_preview") << user.message().toStdString();
        user.close_window();
        // The report's table lies in the workstation's install folder, so it is opened through a
        // database of its own and not through the office's.
        tables::Database desk(user.app().workstation.install_folder().filesystemAbsolutePath());
        QStringList lines;
        for (const Row& line : desk.open(special_report_1::table))
            lines << line[special_report_1::comboname] + '/' + line[special_report_1::doctorname];
        return lines;
    }

    Office office;
    QString bakos = office.add_client("Bakos", "Bea", {{auto_::accdate, QDate(2009, 3, 2)}});
    QString kortright = office.add_client("Kortright", "Ann", {{auto_::accdate, QDate(2009, 4, 4)}});
    // Has no accident date, so a search for an empty date finds this client; the text holds the
    // word that the second special request looks for.
    QString kort = office.add_client("Kort", "Kay", {{auto2::user3_3, "Waiting for the Zebra report"}});
    QString settled = office.add_client("Koval", "Sid", {{auto_::status, "Settled"}});
    // Stays last: members are initialised in the order of declaration, so the four clients are
    // stored before the program starts on the office.
    Driver user{office};
};

TEST_F(Searches, MovesToTheClientOfTheRowOnWhichTheListIsLeft) {
    hide_settled_cases();
    open_search();
    search("AUTO", "CLILNAME", "ko");
    // Kortright, Kort and Koval all begin with "ko"; the filter takes out Koval, which leaves 2.
    EXPECT_EQ(user.lines().size(), 2);
    user.click_line("Kortright");
    user.close_window();
    EXPECT_EQ(user.text("search_line"), R"(AUTO.CLILNAME begins with "KO")");
    EXPECT_EQ(user.text("client_line"), "Kortright, Ann, 10-0002");
    EXPECT_FALSE(user.enabled("Search"));
    user.click("Exit");
    EXPECT_EQ(current_client(), kortright);
    EXPECT_EQ(user.app().state.snapshot.global_accdate, QDate(2009, 4, 4));
}

TEST_F(Searches, TabLeadsFromTheValueToSearch) {
    open_search();
    user.double_click_line("AUTO");
    user.double_click_line("CLILNAME");
    // No box is named here, so the letters reach the value only if choosing the field has put the
    // focus there.
    user.keys("ko");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.window()->focusWidget(), &user.widget("Search"));
}

TEST_F(Searches, SearchesDatesAndTakesAnImpossibleOneAsEmpty) {
    hide_settled_cases();
    open_search();
    // February 30 is no date, so it is searched for as an empty one and finds Kort. Koval has no
    // accident date either and would make a second line without the filter. The other entry is
    // March 2, 2009, which is Bakos's.
    for (const auto& [typed, client] : {std::pair{"02302009", kort}, {"03022009", bakos}}) {
        search("AUTO", "ACCDATE", typed);
        EXPECT_EQ(user.lines().size(), 1);
        user.close_window();
        EXPECT_EQ(current_client(), client);
    }
}

TEST_F(Searches, ReturnsToTheOpeningClientWhenNoneIsFound) {
    office.add_row({{defends::client_id, kort}, {defends::driver, "Found"}});
    office.add_row({{defends::client_id, settled}, {defends::driver, "Hidden"}});
    office.add_row({{defends::driver, "Detached"}});
    hide_settled_cases();
    // The client who is current when the search window opens is the one to return to, so this
    // comes before open_search.
    user.go_to_client(bakos);
    open_search();
    // One driver belongs to a filtered client, one to no client and one is in no row. Each round
    // first finds Kort, so that being on Bakos afterwards proves a move back and not merely that
    // nothing moved.
    for (const char* driver : {"hidden", "detached", "nobody"}) {
        search("DEFENDS", "DRIVER", "found");
        user.close_window();
        EXPECT_EQ(current_client(), kort);
        search("DEFENDS", "DRIVER", driver);
        user.close_window();
        EXPECT_EQ(user.text("client_line"), "Desired Record Not Found");
        EXPECT_EQ(current_client(), bakos);
    }
}

TEST_F(Searches, NeedsTheMasterPasswordAndATextOrDateField) {
    user.menu({"Reports", "Unlimited Search (Use only with expert help)"});
    user.give_password("NOPE");
    user.answer("Invalid MASTER Password!");
    EXPECT_NE(user.window_name(), "v_searchform");

    open_search();
    // Neither a table nor a field is chosen yet, so Search must leave the window as it is.
    user.enter("3. Equal To What Value", "x");
    user.click("Search");
    EXPECT_EQ(user.window_name(), "v_searchform");
    search("AUTO", "SALARY", "1");
    user.answer("Search Is Available Only On Character and Date Type Fields");
}

TEST_F(Searches, SpecialRequestsListEachNameOnce) {
    const QString anna = office.add_client("Kortright", "Anna");
    // Has the same name as the fixture's Kortright under another case, so the two must share one
    // line.
    const QString second_case = office.add_client("Kortright", "Ann");
    for (const QString& client : {anna, kortright, second_case, settled, QString()})
        office.add_row({{clidocs::client_id, client}, {clidocs::doc_name, "Dr. Zebrowski"}});
    office.add_row({{clidocs::client_id, bakos}, {clidocs::doc_clinic, "Zebra Clinic"}});
    hide_settled_cases();
    user.go_to_client(kort);
    user.menu({"Reports", "Special Request Reports Made For Specific Law Offices"});
    EXPECT_FALSE(user.ui().in_modal_window());

    // Six documents match, yet three lines come out: the second Ann merges with the first, the
    // settled client is filtered, and one row has no client. Blanks around the text do not matter,
    // and the lines follow the names, not the order of entry. Bakos matches by the clinic, so no
    // doctor follows the slash.
    EXPECT_THAT(special_report(1, " zebr "),
                ElementsAre("Bakos ,Bea/", "Kortright ,Ann/Dr. Zebrowski", "Kortright ,Anna/Dr. Zebrowski"));
    EXPECT_THAT(special_report(2, "zebra"), ElementsAre("Kort ,Kay/"));
    // A blank request still reaches the preview but lists nothing, which also shows that the line
    // of the request before it is gone.
    EXPECT_THAT(special_report(2, " "), ElementsAre());
    EXPECT_EQ(current_client(), kort);
}

TEST_F(Searches, SpecialRequestShowsTheLongestDoctorAndClinicWhole) {
    // Filled up to the full width of the field with a visible character, so that losing even the
    // last one makes the comparison fail.
    const QString clinic =
        QString("Zebra Valley Orthopaedic Clinic").leftJustified(clidocs::doc_clinic.width, '!');
    const QString doctor =
        QString("Dr. Zebrowski-Abernathy-Castellano").leftJustified(clidocs::doc_name.width, '!');
    office.add_row({{clidocs::client_id, bakos}, {clidocs::doc_clinic, clinic}, {clidocs::doc_name, doctor}});
    user.menu({"Reports", "Special Request Reports Made For Specific Law Offices"});

    EXPECT_THAT(special_report(1, "zebr"), ElementsAre("Bakos ,Bea/" + doctor));
    // special_report returns only names and doctors, so the clinic is read here from the rows that
    // the same report has left.
    tables::Database desk(user.app().workstation.install_folder().filesystemAbsolutePath());
    QStringList clinics;
    for (const Row& line : desk.open(special_report_1::table))
        clinics << line[special_report_1::clinicname];
    EXPECT_THAT(clinics, ElementsAre(clinic));
}

} // namespace
} // namespace ksw::testing
