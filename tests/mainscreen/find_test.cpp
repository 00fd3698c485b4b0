// Find Client's twelve methods.
#include "data/client.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"
#include "mainscreen/main_road.h"

namespace ksw::testing {
namespace {

// Rows that look alike for two clients and for none, so that a search must choose by client, order
// and every entry given, and a wrong choice shows as another client.
struct Finding : MainRoad {
    Finding() {
        // Detached rows, which would be found first.
        office.add_row({{pass::passlname, "Witt"}, {pass::passfname, "Al"}});
        // With no client this row must be passed over: "dc-1" and "car1" match it exactly, yet the
        // searches must go on to the longer "dc-12" of Baker and "CAR12" of Bakers.
        office.add_row(
            {{defends::driver, "Quist"}, {defends::claimnum, "DC-1"}, {defends::veclicnum, "CAR1"}});
        office.add_row({{pass::client_id, baker}, {pass::passlname, "Witt"}, {pass::passfname, "Eve"}});
        office.add_row({{pass::client_id, bakers},
                        {pass::passlname, "Witt"},
                        {pass::passfname, "Eve"},
                        {pass::passdob, QDate(1970, 2, 3)}});
        office.add_row(
            {{defends::client_id, baker}, {defends::driver, "Quill"}, {defends::claimnum, "dc-12"}});
        office.add_row({{defends::client_id, bakers}, {defends::driver, "Quinn"}});
        // The claim number "NONAME" stands in a row of a real client, and a search for "noname"
        // must still report that nothing was found.
        office.add_row(
            {{defends::client_id, bakers}, {defends::claimnum, "NONAME"}, {defends::veclicnum, "CAR12"}});
    }

    // Runs one method from the main screen: opens the find window, goes to the page of that
    // method, types the entries and clicks its button. Any message is left for the caller to
    // answer.
    static void search(Driver& user, int method, const std::map<QString, QString>& entries) {
        // The File menu has the same access key.
        user.press(Qt::ALT | Qt::Key_F);
        // Methods up to 3 need no change of page. Of the rest, 4 to 8 are on "Client Info 2", 9 is
        // on "By Witness", and 10 and above are on "By Defendant".
        if (method > 3)
            user.tab(method < 9 ? "Client Info 2" : method == 9 ? "By Witness" : "By Defendant");
        // The map gives its entries in the order of their captions, not as the case lists them:
        // "First Name" is typed before "Last Name".
        for (const auto& [caption, text] : entries)
            user.type(caption, text);
        user.click("find_" + QString::number(method));
    }

    // Member initializers run before the constructor's body, so this key is ready for the rows
    // added there, although it is declared below them. Baker, from the base, is added earlier and
    // so comes first where both match.
    QString bakers = office.add_client("Bakers", "Al",
                                       {{auto_::accdate, QDate(2009, 7, 1)},
                                        {auto_::status, "Settled"},
                                        {auto_::cliclaimno, "cl-9"},
                                        {auto_::clidrnum, "D9"},
                                        {auto_::socsecnum, "123-45-6789"},
                                        {auto_::carlicense, "LIC9"}});
};

TEST_F(Finding, EachMethodFindsRefusesOrFallsBackToTheFirstClient) {
    const QString sample = office.sample_client_id();
    struct Case {
        int method;
        std::map<QString, QString> entries;
        QString message, client;
    };
    // An empty message means that no box is expected. A search that finds nothing ends at Adams,
    // the first client, but a refused entry leaves the sample in place. Some methods take the
    // beginning of a value ("bak"), others only the whole: "10-000" does not find "10-0002".
    const std::vector<Case> cases{
        {1, {{"Last Name", "bak"}}, "", baker},
        {1, {{"Last Name", "baker"}, {"First Name", "a"}}, "Specfied Client Not Found...", adams},
        {1, {}, "", adams},
        {2, {{"Enter Case Number", "10-0002"}}, "", baker},
        {2, {{"Enter Case Number", "10-000"}}, "Specfied Case Number Not Found...", adams},
        {4, {{"Enter Client Claim Number", "CL-9"}}, "", bakers},
        {5, {{"Client Driver's License", "d9"}}, "", bakers},
        {6, {{"Social Security Number", "123456789"}}, "", bakers},
        {7, {{"Car License Number", "LIC9"}}, "", bakers},
        {7, {{"Car License Number", "LIC"}}, "Specfied Car License Number Not Found...", adams},
        {8, {{"Accident Date", "01/10/2001"}}, "You Have Not Entered A Valid Date", sample},
        {9, {{"Last Name", "wit"}}, "Name Found In Non Client Passenger File.", baker},
        {9,
         {{"Last Name", "witt"}, {"First Name", "eve"}, {"Date Of Birth (if needed)", "02/03/1970"}},
         "Name Found",
         bakers},
        {9, {{"Last Name", "witt"}, {"First Name", "al"}}, "Specfied Passenger Not Found...", adams},
        {10, {{"Enter Def. Claim Number", "dc-1"}}, "Name Found In Defendant File.", baker},
        {10, {{"Enter Def. Claim Number", "noname"}}, "Specfied Defendant Not Found...", adams},
        {10, {}, "You Have Not Entered Anything", sample},
        {11, {{"Def. Car License", "car1"}}, "Name Found In Defendant File.", bakers},
    };
    Driver user(office);
    for (const Case& one : cases) {
        // The trace gives the index of the case, as several cases share a method number.
        SCOPED_TRACE(&one - cases.data());
        // Starting from the sample tells the two failures apart: a fallback moves to Adams, and a
        // refusal stays here.
        user.go_to_client(sample);
        search(user, one.method, one.entries);
        if (!one.message.isEmpty())
            user.answer(one.message);
        EXPECT_EQ(current(user), one.client);
        EXPECT_EQ(user.text("Text1"), banner_line(user.app().tables.auto_));
    }
}

// Closing the list takes the client of the line it stands on, whether that was clicked or was the
// first one shown.
TEST_F(Finding, TheListsGiveTheClientOfTheHighlightedLine) {
    Driver user(office);
    search(user, 8, {{"Accident Date", "07/01/2009"}});
    EXPECT_EQ(user.lines().size(), 2);
    user.click_line("Bakers");
    user.close_window();
    EXPECT_EQ(current(user), bakers);

    // Quill and Quinn are listed; Quist, who also begins with "qui", has no client and is left
    // out.
    search(user, 12, {{"Enter Defendant Name", "qui"}});
    EXPECT_EQ(user.lines().size(), 2);
    user.close_window();
    user.answer("Name Found In Defendant File.");
    EXPECT_EQ(current(user), baker);

    user.click("Find");
    EXPECT_TRUE(user.current_line().startsWith("Baker | Bob"));
    user.click_line("Adams");
    user.close_window();
    EXPECT_TRUE(user.text("Text1").startsWith("Adams"));
    user.click("Find");
    // The double click both chooses and closes, so no close_window follows.
    user.double_click_line("Bakers");
    EXPECT_TRUE(user.text("Text1").startsWith("Bakers"));
}

// Bakers is "Settled" and so is outside the filter. Its licence is not found at all, while its
// defendant row is found first and then given up because the client is hidden.
TEST_F(Finding, TheStatusFilterHidesAClientFromEverySearch) {
    Driver user(office);
    user.app().tables.auto_.set_filter(in_open_group);
    search(user, 5, {{"Client Driver's License", "D9"}});
    user.answer("Specfied Driver License Number Not Found...");
    // From Baker, the end at Adams can only come from the search falling back.
    user.go_to_client(baker);
    search(user, 11, {{"Def. Car License", "CAR12"}});
    user.answer("Name Found In Defendant File.");
    user.answer("After final check, a valid record was not found.");
    EXPECT_EQ(current(user), adams);
}

// The detached Witt row comes first here too, so the answer must come from the next one, which is
// Baker's.
TEST_F(Finding, TheOnePageScreenFindsAPassengersClient) {
    Driver user(office, {.run = "v_find_form_4pass"});
    user.type("Last Name", "witt");
    user.click("Find Now");
    user.answer("Name Found In Passenger File.");
    EXPECT_TRUE(user.text("Text1").startsWith("Baker, Bob"));
}

} // namespace
} // namespace ksw::testing
