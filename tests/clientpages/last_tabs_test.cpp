// Tabs 13 to 15, and the checklist of items received.
#include "clientpages/case_fixture.h"
#include "data/marker_files.h"
#include "data/schema/items_rec.h"
#include "support/windows/printed.h"

namespace ksw::testing {
namespace {

using LastTabs = CaseTest;

// Works through tabs 13 to 15 and the items-received window, mainly at the points where a state
// ends: a password that stops counting, an edit that blocks another function, a window that may
// not be closed yet. Clients and passenger lists are put in through office before the tab is
// opened, and the tests then go through user and compare stored rows, window names or printed
// text. The privilege covers both pages of tab 13, so stat_text[20] is typed without a new
// password, but a save ends it and so does leaving for tab 14.
TEST_F(LastTabs, ThePrivilegePasswordHoldsUntilTheTabIsLeftOrTheCaseSaved) {
    open_tab(13);
    user.click(auto2::status[1]);
    user.give_password("NOPE");
    EXPECT_FALSE(user.has_focus(auto2::status[1]));
    user.click(auto2::status[1]);
    user.give_password(Office::password);
    user.tab("Page2");
    user.type(auto2::stat_text[20], "Free");
    save();

    user.click(auto2::stat_text[20]);
    user.give_password(Office::password);
    user.tab("14");
    user.tab("13");
    user.click(auto2::stat_text[20]);
    EXPECT_EQ(user.window_name(), "v_password_form");
    user.click("Cancel");
}

// The marker is set for both reports, so the flush count alone tells them apart: still 0 after the
// user fields, 1 after the checklist.
TEST_F(LastTabs, TheChecklistReleasesThePrinterAndTheUserFieldsDoNot) {
    office.set_marker(marker::flush_printer);
    office.change(adams, {{auto2::stat_text[12], "Lien waived"}});
    open_tab(13);
    user.click("Print These Fields");
    user.answer("Your report has been sent to the printer!");
    EXPECT_EQ(user.printer.flushes(), 0);
    EXPECT_THAT(pdf_text(user.printer.jobs().at(0).file), HasSubstr("Lien waived"));

    user.tab("15");
    user.type(auto2::pass_hr, "Y");
    user.click("Print Checklist");
    user.answer("Your report has been sent to the printer!");
    EXPECT_EQ(user.printer.flushes(), 1);
    EXPECT_THAT(pdf_text(user.printer.jobs().at(1).file), HasSubstr("Hospital Records ☐ ☒"));
}

TEST_F(LastTabs, GotoFindsAListedPassengerOfTheSameAccident) {
    // This client has the name that is looked for but an accident one day later. It is added
    // first, so a search by name alone would stop here.
    office.add_client("DOBSON", "Alexandrianna",
                      {{auto_::climname, "Wilhelminara"}, {auto_::accdate, QDate(2010, 3, 2)}});
    const QString dobson = office.add_client(
        "DOBSON", "Alexandrianna", {{auto_::climname, "Wilhelminara"}, {auto_::accdate, QDate(2010, 3, 1)}});
    office.add_client("DeLuca", "Ana", {{auto_::accdate, QDate(2010, 3, 1)}});
    // "de luca, ana " has to find DeLuca, Ana, so case and blanks do not count. Birth dates,
    // asterisks and empty lines take no number: Dobson is #2, Baker #3, and #4 has no name.
    office.change(adams, {{auto_::pass_list,
                           "de luca, ana \r\nDOB = 01/02/1990\r\n*\r\n\r\n"
                           "DOBSON, Alexandrianna Wilhelminara\r\nDOB =   /  /    \r\n*\r\nBaker, Bob"}});
    open_tab(14);
    for (const char* absent : {"#3", "#4"}) {
        user.click(absent);
        user.answer("Could not locate passenger in your current files.");
    }
    user.click("#1");
    user.answer("Passenger found.", "No");
    // A pending edit blocks the jump to another client, until it is cancelled below.
    user.type(auto2::storagebox, "7");
    user.click("#2");
    user.answer("Please SAVE or CANCEL changes");
    user.click("Cancel");
    user.click("#2");
    user.answer("Passenger found.", "Yes");
    EXPECT_EQ(user.app().tables[auto_::client_id], dobson);
    EXPECT_TRUE(user.text("Text1").startsWith("DOBSON"));
}

// A line is skipped when it starts with a birth date in whatever form, even if it is the first
// line of the list. "King, Al  DOB 01/02/1990" still counts as #2, and "DOBSON, Al" is #3 although
// it starts with the same three letters.
TEST_F(LastTabs, GotoCountsNameLinesOnlyWhateverFormTheBirthDatesWereTypedIn) {
    office.add_client("Lee", "Kim", {{auto_::accdate, QDate(2010, 3, 1)}});
    const QString dobson = office.add_client("DOBSON", "Al", {{auto_::accdate, QDate(2010, 3, 1)}});
    office.change(adams, {{auto_::pass_list, "DOB: 01/02/1990\r\nLee, Kim\r\n dob 1/2/90\r\n*\r\n"
                                             "King, Al  DOB 01/02/1990\r\nDOB-3/4/85\r\n*\r\n"
                                             "DOBSON, Al\r\nDOB=5/6/70"}});
    open_tab(14);
    user.click("#1");
    user.answer("Passenger found.", "No");
    for (const char* absent : {"#2", "#4"}) {
        user.click(absent);
        user.answer("Could not locate passenger in your current files.");
    }
    user.click("#3");
    user.answer("Passenger found.", "Yes");
    EXPECT_EQ(user.app().tables[auto_::client_id], dobson);
}

TEST_F(LastTabs, ItemsReceivedStartsWithTheStandardListAndStaysOpenUntilSavedOrCancelled) {
    open_tab(1);
    user.click("Items Received");
    // The standard list is already stored when the window opens, before anything is typed.
    EXPECT_EQ(office.stored(adams, items_rec::itemdesc[18]), "Workplace");
    user.type(items_rec::itemdate[7], "last week");
    user.type(items_rec::item_int[7], "abcd");
    EXPECT_FALSE(user.enabled("Exit"));
    {
        const auto held = office.locked(adams, items_rec::table);
        user.click("Save");
        user.answer("nother user");
        // A refused save leaves the edit open, so Exit stays disabled and the same typing can be
        // saved once the lock is gone.
        EXPECT_FALSE(user.enabled("Exit"));
    }
    user.click("Save");
    user.type(items_rec::itemdesc[1], "Dropped");
    user.click("Cancel");
    user.click("Exit");

    user.click("Items Received");
    EXPECT_EQ(user.text("Item Received 1"), "Defendant Response");
    EXPECT_EQ(user.text("Date 7"), "last week");
    // "abcd" was cut to three characters and put in capitals. The single element also shows that
    // opening the window again adds no second list.
    EXPECT_THAT(stored_texts(adams, items_rec::item_int[7]), ElementsAre("ABC"));
}

} // namespace
} // namespace ksw::testing
