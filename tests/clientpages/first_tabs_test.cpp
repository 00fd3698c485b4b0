// Tabs 1 to 9: interim statutes, guarded fields, transfers, the passenger lock and the older witnesses.
#include "clientpages/case_fixture.h"
#include "data/file_names.h"
#include "data/marker_files.h"
#include "data/schema/pass.h"
#include "data/tort_days.h"
#include "support/windows/printed.h"

namespace ksw::testing {
namespace {

// Drives the client tabs as a user would, then checks what the boxes show against what the
// office's tables hold. A test prepares rows through office, opens a tab, clicks and types through
// user, answers the messages in the order they come up, and then saves or cancels. Where a row is
// changed behind an open page, open_tab is called again before the page is read. Text on the
// screen and stored values are compared separately, because several dates and edits are meant to
// be shown without being stored.
struct FirstTabs : CaseTest {
    // The statute is read on tab 1, so the helper ends there whatever tab the box is on. That last
    // change of tab also takes the focus from the box, which sets off the count; read right after
    // the click, the statute would still be the one from the step before.
    QString statute_after_leaving(int tab, const Field& box) {
        user.tab(QString::number(tab));
        user.click(box);
        user.tab("1");
        return user.text(auto_::statute);
    }
};

// The accident is on 03/01/2010. The govt box and tab 2 show the date 700 days later, 01/30/2012,
// while the accident box of tabs 1 and 7 shows 335 days, 01/30/2011, a Sunday that is not moved.
// These dates are display only, hence the checks that no edit has begun and that the table has no
// changes.
TEST_F(FirstTabs, EachBoxShowsItsOwnInterimStatuteAndNoneChangesTheRow) {
    open_tab(1);
    EXPECT_EQ(statute_after_leaving(1, auto2::govt), "01/30/2012");
    EXPECT_EQ(statute_after_leaving(1, auto_::accdate), "01/30/2011");
    EXPECT_EQ(statute_after_leaving(2, auto_::accdate), "01/30/2012");
    EXPECT_EQ(statute_after_leaving(7, auto_::accdate), "01/30/2011");
    EXPECT_FALSE(editing());
    EXPECT_FALSE(user.app().tables.auto_.has_changes());

    // In a government claim the accident box counts from the rejection, so it is empty until there
    // is one; 06/01/2010 then gives 10/29/2010, 150 days later. The govt box on tab 2 still counts
    // from the accident: 03/01/2010 plus 150 days is 07/29/2010.
    office.change(adams, {{auto2::govt, true}});
    open_tab(1);
    EXPECT_EQ(statute_after_leaving(1, auto_::accdate), "") << "until the claim is rejected";
    EXPECT_EQ(statute_after_leaving(1, auto2::govt), "05/10/2010");
    user.enter(auto2::dateofrej, "06/01/2010");
    EXPECT_EQ(user.text(auto_::statute), "10/29/2010");
    EXPECT_EQ(statute_after_leaving(2, auto2::govt), "07/29/2010");
    EXPECT_EQ(statute_after_leaving(1, auto_::accdate), "10/29/2010");

    user.enter(auto2::govt, "N");
    EXPECT_EQ(user.text(auto2::dateofrej), "");
    // The result is left unchecked on purpose: the call puts an interim date into the box, so that
    // the save has something to replace with the final 01/30/2012.
    statute_after_leaving(1, auto_::accdate);
    save();
    EXPECT_EQ(user.text(auto_::statute), "01/30/2012");
    EXPECT_EQ(office.stored(adams, auto_::statute), QDate(2012, 1, 30));
}

TEST_F(FirstTabs, LostDayCountsOfTheOfficeShowNoStatuteAndKeepTheTyping) {
    // Tab 2 uses the first of the three counts: 03/01/2010 plus 365 days is 03/01/2011. That
    // differs from the usual 01/30/2012, which proves that the office's own file was read.
    write_tort_days(office.folder, {365, 180, 150});
    open_tab(2);
    EXPECT_EQ(statute_after_leaving(2, auto_::accdate), "03/01/2011");
    // The file goes while the page is open, so the next box that is left has to notice the loss
    // itself.
    remove_file(office.folder.filePath("tort.mem"));
    using Step = std::tuple<const char*, Field, const char*>;
    for (const auto& [tab, box, typed] :
         {Step{"2", auto_::accdate, "03/05/2010"}, Step{"1", auto2::govt, "N"}}) {
        user.tab(tab);
        user.enter(box, typed);
        user.answer("tort.mem is missing, and with it the office's own statute day counts.");
        EXPECT_EQ(user.text(box), typed);
    }
    // A recount from the newly typed accident would give 03/05/2011 with the lost 365 days. The
    // unchanged date shows that nothing was counted, neither with remembered numbers nor with
    // built-in ones.
    EXPECT_EQ(user.text(auto_::statute), "03/01/2011");
    EXPECT_EQ(user.text(auto_::accdate), "03/05/2010");
}

TEST_F(FirstTabs, TheSupervisorsFieldsOpenOnlyToTheMasterPassword) {
    open_tab(1);
    user.click(auto2::user3_5);
    user.give_password("NOPE");
    user.answer("Invalid MASTER Password!");
    EXPECT_FALSE(user.has_focus(auto2::user3_5));

    // The calendar button is guarded like the box it fills. The click that brings up the password
    // is used up by it, so a second click is needed to open the calendar.
    user.click("calendar_user3_7");
    user.give_password(Office::master_password);
    EXPECT_EQ(user.window_name(), "main_window") << "the first click only unlocks";
    user.click("calendar_user3_7");
    user.double_click_day({2010, 3, 12});
    EXPECT_EQ(user.text(auto2::user3_7), "03/12/2010");

    // The password given above still holds, so the flag is reset to make the statute box ask
    // again.
    user.app().state.super_pass = false;
    user.click(auto_::statute);
    user.give_password(Office::master_password);
    user.answer("priviledge will remain active for 10 minutes");
    user.enter(auto_::statute, "01/01/2030");
    EXPECT_EQ(user.text(auto_::statute), "01/01/2030");
    // Even a statute typed with the master password does not outlast a save, which counts it again
    // from the accident.
    save();
    EXPECT_EQ(user.text(auto_::statute), "01/30/2012");
}

// Baker's row is settled and the filter lets through open cases only, so a search that respected
// the filter would miss the duplicate. The number is typed with a small "a" to show that case
// makes no difference.
TEST_F(FirstTabs, ThePersonalTabRefusesAnotherClientsCaseNumberWhateverTheFilter) {
    office.change(baker, {{auto_::casenum, "10-0002A"}, {auto_::status, "Settled"}});
    user.app().tables.auto_.set_filter([](const Row& row) { return row[auto_::status] == "Open"; });
    open_tab(2);
    user.enter(auto_::casenum, "10-0002a");
    user.answer("The Case Number entered is already on file. Duplicate Not Allowed!");
    EXPECT_TRUE(user.has_focus(auto_::casenum));
    // "10-0002" is merely the beginning of Baker's "10-0002A", and must not pass for a match. An
    // accepted number shows in the focus moving on to the accident date, a refused one in its
    // staying.
    for (const char* free : {"10-0002", "10-0001"}) {
        user.enter(auto_::casenum, free);
        EXPECT_TRUE(user.has_focus(auto_::accdate)) << free;
    }
}

TEST_F(FirstTabs, ANewClientHasOnlyThePersonalTabAndAPickedInterviewDateCounts) {
    user.click("Add New Client");
    user.answer("ADD A New Client", "Yes");
    EXPECT_FALSE(user.tab_enabled("1") || user.tab_enabled("11") || user.tab_enabled("Witness Info"));
    EXPECT_TRUE(user.sees("Required"));
    // A date picked from the calendar has to satisfy the mandatory interview date just as a typed
    // one would, so the flag is checked straight after the pick.
    user.click("calendar_dateofinte");
    user.double_click_day({2010, 3, 9});
    EXPECT_FALSE(user.app().state.intview_date_mandatory);
    user.click("Cancel");
    EXPECT_FALSE(user.sees("Required"));
    EXPECT_TRUE(user.tab_enabled("11"));
}

// The second witness has a first name and a birth date but no last name. Its line stays blank
// after the "2." instead of closing up, so Three keeps the number 3, and the sixth row falls off
// the page.
TEST_F(FirstTabs, TheIndexPageDescribesTheFirstFiveWitnessesInTheirPlaces) {
    for (const char* name : {"One", "", "Three", "Four", "Five", "Six"})
        office.add_row({{pass::client_id, adams},
                        {pass::passlname, name},
                        {pass::passfname, "Pat"},
                        {pass::passdob, QDate(1980, 5, 6)}});
    // With this marker set, the report is expected to flush the printer exactly once.
    office.set_marker(marker::flush_printer);
    open_tab(2);
    user.click("Print Index Report");
    user.answer("Your report has been sent to the printer!");
    const std::string page = pdf_text(user.printer.jobs().at(0).file);
    EXPECT_THAT(page, HasSubstr("1. One, Pat DOB: 05/06/1980 SOC SEC #:"));
    EXPECT_THAT(page, HasSubstr("2.\n3. Three, Pat"));
    EXPECT_THAT(page, Not(HasSubstr("Six")));
    EXPECT_EQ(user.printer.flushes(), 1);
}

TEST_F(FirstTabs, EachRolodexIconFillsItsOwnBoxes) {
    // All rows go into the same client and are saved one after another, so their order counts.
    // After the agent's transfer from Harrowgale Mutual, cliinsco must still name Evenkeel, and
    // the body shop's transfer must leave carownadd empty. The icon texts are matched as they
    // stand, including the double space in the agent's.
    const struct {
        int tab;
        const char *icon, *company;
        std::vector<std::pair<Text, QString>> filled;
    } transfers[] = {
        {3,
         "Transfer Employer Info from Rolodex",
         "Brightloom",
         {{auto_::employer, "Brightloom Textiles"},
          {auto_::empcity, "Vesper Flats"},
          {auto_::empteleno, "(555)555-0127"}}},
        {4,
         "Transfer Client's Ins. Adjuster Info from Rolodex",
         "Evenkeel",
         {{auto_::cliadjust, "Maud Ferrowby"},
          {auto_::cliagemail, "maud@evenkeel.example"},
          {auto_::clinszip, "90861"}}},
        {4,
         "Transfer Client's  Ins. Agent Info from Rolodex",
         "Harrowgale Mutual",
         {{auto_::cliinsagen, "Nerys Oakhallow"},
          {auto_::cliagenadd, "P.O. Box 4410"},
          {auto_::cliinsco, "Evenkeel Claims Service"}}},
        {6,
         "Transfer Body Shop info from Rolodex",
         "Hitchwell",
         {{auto2::bodyshop, "Hitchwell Towing"},
          {auto2::bodyadd, "3050 Gravel Road"},
          {auto_::carownadd, ""}}},
        {9,
         "Transfer Police info from Rolodex",
         "Larkmoor Police",
         {{auto_::polidept, "Larkmoor Police Department"}, {auto_::copphone, "(555)555-0115"}}},
    };
    for (const auto& transfer : transfers) {
        open_tab(transfer.tab);
        take_contact(transfer.icon, transfer.company);
        save();
        for (const auto& [field, text] : transfer.filled)
            EXPECT_EQ(office.stored(adams, field), text);
    }
}

// The jump is made with a real key press from the last box, since focus set by the test itself
// would not exercise the page's tab order.
TEST_F(FirstTabs, TheTabKeyLeadsFromTheLastBoxOfATabToItsChosenBox) {
    const struct {
        int tab;
        Field last, next;
    } jumps[] = {{3, auto2::wagesloss, auto_::employer},
                 {4, auto2::agtclaimno, auto_::cliadjust},
                 {14, auto2::storagebox, auto_::settleamt}};
    for (const auto& jump : jumps) {
        open_tab(jump.tab);
        user.click(jump.last);
        user.press(Qt::Key_Tab);
        EXPECT_TRUE(user.has_focus(jump.next)) << jump.last.qualified_name().toStdString();
    }
}

TEST_F(FirstTabs, NothingIsCopiedIntoAClientWhomAnotherUserHolds) {
    open_tab(3);
    // The lock lasts as long as this variable, so it has to be named and kept until the end of the
    // test.
    const auto held = office.locked(adams, auto_::table);
    take_contact("Transfer Employer Info from Rolodex", "Brightloom");
    user.answer("Being Modified By Another User");
    EXPECT_EQ(user.text(auto_::employer), "");
}

TEST_F(FirstTabs, ThePadlockOfAnyPassengerSwitchesTheLockOfTheWholeOffice) {
    open_tab(4);
    EXPECT_FALSE(user.has("Click for further information"));
    // The row is changed behind the page, so the tab is opened again before the padlock is used.
    office.change(adams, {{auto_::posincar, "N/A"}});
    open_tab(4);
    user.click("padlock_open");
    user.answer("record is UNLOCKED which means data in Tab 4 and Tab 5 can be altered");
    user.answer("Do You Want to PROTECT Changes to Tabs 4 & 5?", "Yes");
    user.answer("Your changes have been noted");
    // The lock is a marker in the office folder and no part of the client's row. That is why it
    // holds for the whole office, and why no edit is open at the end.
    EXPECT_TRUE(has_marker(office.folder, marker::lockpsgchanges));

    open_tab(5);
    // "No" comes first and must leave the lock closed: the second round can find padlock_closed
    // only if the first changed nothing. The note that changes were made follows the "Yes" alone.
    for (const char* allow : {"No", "Yes"}) {
        user.click("padlock_closed");
        user.answer("record is LOCKED which means data in Tab 4 and Tab 5 will NOT be altered");
        user.answer("Do You Want To ALLOW Changes to Tab 4 & 5 ?", allow);
    }
    user.answer("Your changes have been noted");
    EXPECT_FALSE(has_marker(office.folder, marker::lockpsgchanges));
    EXPECT_TRUE(user.has("padlock_open"));
    EXPECT_FALSE(editing());
}

TEST_F(FirstTabs, TheAccidentTabsFollowTheCaseTypeThePositionAndTheTyping) {
    open_tab(7);
    user.pick(auto_::case_type, "Other");
    EXPECT_TRUE(user.sees("Street Address") && user.sees("City,State,Zip"));
    user.pick(auto_::case_type, "Auto | Work Comp");
    EXPECT_TRUE(user.sees("Cross Streets"));
    EXPECT_FALSE(user.enabled("Click here to update"));

    user.tab("8");
    user.type("Paragraph 2", "Rear-ended  ");
    // Twelve characters were typed, but the two blanks at the end are not counted.
    EXPECT_EQ(user.text("count_accdetail2"), "10");
    user.pick(auto_::posincar, "Left Back Pass");
    // The position picked above enables the button, but the driver form opens only once the edit
    // is saved. Until then the click is answered with a refusal.
    user.click("Click here to update");
    user.answer("Please complete your modifications before selecting this function!");
    save();
    user.click("Click here to update");
    EXPECT_EQ(user.window_name(), "v_import_driver_form");
}

TEST_F(FirstTabs, TheOlderWitnessesMoveUnderTheLockAndTakeNoPendingEditAlong) {
    office.change(adams, {{auto_::witnessnam, "Cher"},
                          {auto_::witcity, "Larkmoor"},
                          {auto_::witnes2nam, "Mary Van Dyke"},
                          {auto_::wit2phone, "(555)555-0100"}});
    open_tab(9);
    {
        // The inner block limits the lock to the first attempt, which must move nothing and give a
        // single message.
        const auto held = office.locked(adams, auto_::table);
        user.click("Transfer");
        user.answer("nother user");
        EXPECT_EQ(user.message(), "");
        EXPECT_THAT(office.rows(pass::table, adams), IsEmpty());
    }
    // This edit is pending during the transfer. The transfer commits the witnesses on its own, and
    // the page goes on holding the row lock for the edit, so Cancel drops R-17 and leaves the
    // moved witnesses in place.
    user.enter(auto_::repnum, "R-17");
    user.click("Transfer");
    user.answer("Needed Pause...");
    user.answer("Process Complete...");
    EXPECT_EQ(user.text(auto_::witnessnam), "");
    EXPECT_TRUE(user.app().tables.auto_.holds_row_lock());
    user.click("Cancel");

    // A name is split at its first blank: "Mary Van Dyke" becomes Mary and Van Dyke, while "Cher"
    // is a first name without a last one.
    EXPECT_THAT(stored_texts(adams, pass::passfname), ElementsAre("Cher", "Mary"));
    EXPECT_THAT(stored_texts(adams, pass::passlname), ElementsAre("", "Van Dyke"));
    EXPECT_THAT(stored_texts(adams, pass::passcity), ElementsAre("Larkmoor", ""));
    EXPECT_THAT(stored_texts(adams, pass::passphone), ElementsAre("", "(555)555-0100"));
    // removeDuplicates returns how many entries it took out, so 0 means that the new rows have
    // different ids.
    EXPECT_EQ(stored_texts(adams, pass::pass_id).removeDuplicates(), 0);
    EXPECT_EQ(office.stored(adams, auto_::wit2phone), "");
    EXPECT_EQ(office.stored(adams, auto_::repnum), "");
}

TEST_F(FirstTabs, AnOlderWitnessWhoseNameDoesNotFitStaysWhileTheOtherMoves) {
    const struct {
        const char* name;
        const char* refusal; ///< Empty when the witness moves.
        QStringList first_names, last_names;
    } cases[] = {
        {"Mary Ann Van Dyke", "", {"Mary", "Cher"}, {"Ann Van Dyke", ""}},
        {"Ann Featherstonehaugh-Whitby",
         "Witness # 1 (Ann Featherstonehaugh-Whitby) Can Not Be Transferred!\n\nThe Last Name on the WITNESS "
         "tab holds 15 characters, and \"Featherstonehaugh-Whitby\" has 24.",
         {"Cher"},
         {""}},
        {"Maximilianofrederick Ames",
         "Witness # 1 (Maximilianofrederick Ames) Can Not Be Transferred!\n\nThe First Name on the WITNESS "
         "tab holds 13 characters, and \"Maximilianofrederick\" has 20.",
         {"Cher"},
         {""}}};
    for (const auto& one : cases) {
        office.change(
            adams,
            {{auto_::witnessnam, one.name}, {auto_::witnessadd, "1 Elm St"}, {auto_::witnes2nam, "Cher"}});
        // The cases share one client and its witness rows pile up, so mid(before) picks out the
        // rows of this round. The first case adds two, the others one.
        const auto before = static_cast<int>(office.rows(pass::table, adams).size());
        open_tab(9);
        user.click("Transfer");
        // A refusal concerns one witness and does not stop the run, so the two closing messages
        // come in either case.
        if (*one.refusal)
            user.answer(one.refusal);
        user.answer("Needed Pause...");
        user.answer("Process Complete...");

        const bool moved = !*one.refusal;
        EXPECT_EQ(stored_texts(adams, pass::passfname).mid(before), one.first_names) << one.name;
        EXPECT_EQ(stored_texts(adams, pass::passlname).mid(before), one.last_names) << one.name;
        EXPECT_EQ(stored_texts(adams, pass::passaddr).mid(before).contains("1 Elm St"), moved) << one.name;
        EXPECT_EQ(office.stored(adams, auto_::witnessnam), moved ? "" : one.name);
        // A refused witness keeps the address together with the name; nothing is moved by halves.
        EXPECT_EQ(office.stored(adams, auto_::witnessadd), moved ? "" : "1 Elm St");
        EXPECT_EQ(user.text(auto_::witnessnam), moved ? "" : one.name);
        EXPECT_EQ(office.stored(adams, auto_::witnes2nam), "");
    }
}

} // namespace
} // namespace ksw::testing
