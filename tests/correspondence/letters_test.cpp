// Making, printing and logging letters, through the menu.
#include "correspondence/fixture.h"
#include "data/file_names.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/comments.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/schema/let_prog.h"
#include "data/schema/pass.h"
#include "data/schema/settings.h"
#include "shell/edit_mode.h"
#include "support/windows/spooler.h"

namespace ksw::testing {
namespace {

// Adds what these tests read back: the text of the last print job and a client's notes. The notes
// come from the stored table, so text still pending on a screen does not show in them.
class Letters : public AtWork {
protected:
    void open_for_printing() { open_letters(user, "Print Form Letters"); }
    // Needs at least one print job, because back() on an empty list is undefined. Call it only
    // after a letter has been confirmed as printed.
    std::string last_printed() { return pdf_text(user.printer.jobs().back().file); }
    std::string notes_of(const QString& client) {
        return office.stored(client, comments::comments).toStdString();
    }
    // Notes live in a row of their own, so one is added first if the client has none. A second
    // call replaces the text and adds no second row.
    void give_notes(const QString& client, const QString& text) {
        if (office.rows(comments::table, client).empty())
            office.add_row({{comments::client_id, client}});
        office.change(client, {{comments::comments, text}});
    }
};

// The signature is written through a separate cursor after the user's program has started, so the
// letter passes only if the settings are read afresh when it is made.
TEST_F(Letters, CarryTheSignatureThatAnotherDeskHasJustSet) {
    tables::Cursor elsewhere = office.database.open(settings::table);
    ASSERT_TRUE(elsewhere.write(settings::signature[2], "Quillon and Marsh"));
    open_for_printing();
    produce(user, "Print Letter");
    user.answer("has been sent to the printer");
    EXPECT_THAT(last_printed(), HasSubstr("Quillon and Marsh"));
}

// Follows one new letter through every stage. Each stage depends on what the one before it stored:
// the copy gets number 1605, approval lets it be exported, and the export writes the log row and
// the stamp in the notes.
TEST_F(Letters, GoFromTheDesignerThroughApprovalToTheLogAndTheNotes) {
    office.change(baker, {{auto_::employer, "Quillon Mills"}});
    give_notes(baker, "Earlier notes");
    open_letters(user, "Create/Modify Form Letters");
    user.click("Create");
    user.answer("MOST LIKE");
    user.answer("Have you selected", "Yes");
    // Typed in small letters, yet found and logged below as WAGE LETTER, so the description is
    // turned into capitals on the way.
    user.keys("wage letter\n");
    user.answer("SORT ORDER # 1605 ");
    user.click("Modify Data Fields");
    user.click("Field...");
    user.type("Search for", "auto.employer");
    user.click("Insert");
    user.click("Close");
    user.answer("save the changes", "Yes");
    user.click("Modify Body Of Letter");
    // The tab is there on purpose: the check on the stored body shows that it survives the editor.
    user.type("let_body", "Wages\tlost.");
    user.click("Save and Exit");
    user.click("Exit");
    EXPECT_EQ(office.rows(form_let::table).back()[form_let::let_body], "Wages\tlost.");

    // Until it is approved, the letter is refused for export with a message, and the screen stays
    // open.
    open_for_printing();
    user.click_line("WAGE LETTER");
    user.click("Export To Word");
    user.answer("has not (as yet) been Approved");
    user.click("Exit");

    open_letters(user, "Approve Letters By Supervisor");
    user.click_line("WAGE LETTER");
    user.press(Qt::Key_Space);
    user.click("Exit");

    open_for_printing();
    // The screen does not start on Baker, so both the client and the letter have to be chosen
    // before anything is made.
    user.click_line("Baker");
    user.enter("Letter #", "1605");
    produce(user, "View as PDF");
    // The answer decides whether a viewed letter counts as sent. After No the log must still be
    // empty, so the single row found later can only come from the export.
    user.answer("external PDF viewer?", "No");
    EXPECT_THAT(office.rows(let_prog::table, baker), IsEmpty());
    produce(user, "Export To Word");
    user.answer("external editor?", "Yes");

    // Both names carry the office clock's time, 10:00:00 on March 10, 2010, followed by the user's
    // initials OM. They differ only in their endings.
    ASSERT_THAT(user.desktop.opened,
                ElementsAre(office.folder.filePath("temp_formletter_03102010100000OM.pdf"),
                            office.folder.filePath("temp_formletter_03102010100000OM.DOC")));
    // The PDF and the Word file must hold the same merged values: the employer from the designer's
    // field, the client, the letter's number 1605 within its document mark, and the sender.
    for (const char* expected : {"Quillon Mills", "Ben Baker", "doc:ksm1605", "Office Manager"}) {
        EXPECT_THAT(pdf_text(user.desktop.opened[0]), HasSubstr(expected));
        EXPECT_THAT(read_file(user.desktop.opened[1]).toStdString(), HasSubstr(expected));
    }
    const auto log = office.rows(let_prog::table, baker);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][let_prog::let_descri] + log[0][let_prog::who_print], "WAGE LETTEROM");
    // The stamp goes after the notes that were there before, so the earlier text must still come
    // first.
    EXPECT_THAT(notes_of(baker), ::testing::StartsWith("Earlier notes\n\r---    Wednesday"));
    EXPECT_THAT(notes_of(baker), HasSubstr("( WAGE LETTER )"));

    // The report is for the highlighted client, so the sample client must not appear in it.
    user.click("Letter Progress Report");
    EXPECT_THAT(pdf_text(user.desktop.opened.last()), HasSubstr("10:00:00 WAGE LETTER OM"));
    EXPECT_THAT(pdf_text(user.desktop.opened.last()), Not(HasSubstr("Sample")));
    user.click("Exit");
    // Baker was picked on the letter screen only. Once it closes, the main screen's table is on
    // Adams again.
    EXPECT_EQ(user.app().tables[auto_::client_id], adams);
}

TEST_F(Letters, EveryShippedLetterNamesTheClientAndThePeoplePicked) {
    // One entry for each of the shipped_letters. A further shipped letter needs an entry here and
    // a higher constant, or the count of log rows below no longer agrees.
    const std::pair<const char*, const char*> letters[] = {{"PLAIN LETTER", "bring you up to date"},
                                                           {"REPRESENTATION", "SI-660142"},
                                                           {"MEDICAL RECORDS", "Stridewell"},
                                                           {"DEMAND LETTER", "Total $"},
                                                           {"RETAINER", "negotiable"},
                                                           {"SPANISH", "10 de marzo del 2010"},
                                                           {"DISBURSEMENT", "Net to client $22,265.78"},
                                                           {"ENVELOPE", "Your Law Office"}};
    const QString sample = office.sample_client_id();
    // Counted first because only the increase matters: the sample client may already have letters
    // in the log.
    const auto logged_before = office.rows(let_prog::table, sample).size();
    open_for_printing();
    // The client and the two people are picked once, before the loop, so the picks must outlast
    // each change of letter and each printing.
    user.click_line("Sample");
    user.click_line("Marrowby");
    user.click_line("Stridewell");
    for (const auto& [letter, expected] : letters) {
        user.click_line(letter);
        produce(user, "Print Letter");
        user.answer("Your letter has been sent to the printer.");
        EXPECT_THAT(last_printed(), ::testing::AllOf(HasSubstr("Zavi"), HasSubstr(expected)));
        EXPECT_EQ(user.printer.jobs().back().pages, 1) << letter;
    }
    // All but the envelope.
    EXPECT_EQ(office.rows(let_prog::table, sample).size(), logged_before + shipped_letters - 1);
    // Printing also leaves the client's name in the shared envelope lines, which outlive the
    // single letter.
    EXPECT_THAT(user.app().state.enveline[0].toStdString(), HasSubstr("Zavi Sample"));
}

/// Through the system's printers, to the print spooler's queue that writes PDF files.
class LettersOnPaper : public ::testing::Test {
protected:
    // The driver is built only when the queue can be used. A skip returns from here and keeps the
    // test body from running, so the empty optional is not dereferenced.
    void SetUp() override {
        if (const QString reason = queue.unusable(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        user.emplace(office, Start{.printer = &printer});
    }

    Office office;
    const QString adams = office.add_client("Adams", "Ann");
    PdfQueue queue;
    QTemporaryDir scratch;
    reportwriter::SystemPrinter printer;
    // Declared last so that it is destroyed first: it is built on the office and holds the address
    // of the printer, and both must outlive it.
    std::optional<Driver> user;
};

TEST_F(LettersOnPaper, ThroughTheDialogAcceptedAsItOpensGoOnTheirOwnPaper) {
    // Sizes are in PDF points, 72 to the inch: 612 by 792 is 8.5 by 11 inches, and 297 by 684 is
    // 4.125 by 9.5. The envelope's size is given upright, and its direction is checked separately.
    const struct {
        const char* letter;
        const char* layout;
        QSize paper;
        bool landscape;
    } letters[] = {{"PLAIN LETTER", "Let_1", {612, 792}, false}, {"ENVELOPE", "Let_8", {297, 684}, true}};
    open_letters(*user, "Print Form Letters");
    for (const auto& [letter, layout, paper, landscape] : letters) {
        user->click_line(letter);
        // Listed before printing, so that the new job's file can be told from files that earlier
        // runs left under the same layout name.
        const QStringList before = queue.files(layout);
        produce(*user, "Print Letter");
        user->click("Print");
        user->answer("Your letter has been sent to the printer.");
        const std::vector<Sheet> sheets = queue.finished(layout, scratch.filePath("page"), before);
        // Has to stop the test on failure, since the lines after it read sheets[0].
        ASSERT_EQ(sheets.size(), 1U) << letter;
        EXPECT_TRUE(sheets[0].is_on(paper)) << letter << ": " << ::testing::PrintToString(sheets[0]);
        EXPECT_EQ(sheets[0].reads_landscape(), landscape)
            << letter << ": " << ::testing::PrintToString(sheets[0]);
    }
}

TEST_F(Letters, TheDisbursementStatementSubtractsOnlyWhatThereIs) {
    // The sheet is worked out afresh for the letter, so the costs go where the sheet takes them from.
    const QString sample = office.sample_client_id();
    // Every single cost and then the total are set to zero, so no cost can reach the sheet from
    // either place.
    for (const Amount& amount : expenses::exp_amt)
        office.change(sample, {{amount, 0}});
    office.change(sample, {{expenses::alltotexp, 0}});
    open_for_printing();
    user.click_line("Sample");
    user.click_line("DISBURSEMENT");
    produce(user, "Print Letter");
    user.answer("Your letter has been sent to the printer.");
    EXPECT_THAT(last_printed(), HasSubstr("Costs advanced $0.00"));
    // Other deductions must still carry their minus sign, while a zero amount must be shown
    // without one: $0.00 and not -$0.00.
    EXPECT_THAT(last_printed(), HasSubstr("-$"));
    EXPECT_THAT(last_printed(), Not(HasSubstr("-$0.00")));
}

// Goes through the ways in which no letter comes about, all with Adams as the client, and looks at
// the log once at the end.
TEST_F(Letters, NothingIsLoggedWithoutAClientALayoutOrAPrintout) {
    open_for_printing();
    // A cancelled print ends without a message to answer, while a failed one reports that nothing
    // was printed.
    user.printer.set_outcome(reportwriter::PrintStatus::cancelled);
    produce(user, "Print Letter");
    user.printer.set_outcome(reportwriter::PrintStatus::failed);
    produce(user, "Print Letter");
    user.answer("Nothing was printed");

    // The printer is still set to fail here, so the different message shows that the layout file
    // is looked for before printing starts.
    remove_file(office.folder.filePath("Let_1.frx"));
    produce(user, "Print Letter");
    user.answer("Has No Associated File");

    // A case number that is not found leaves the screen without a client, which is why the next
    // button asks for one. Entering Baker's full number then selects him.
    user.enter("CASE #", "77-");
    user.answer("Specified Case Number Not Found!");
    user.click("View as PDF");
    user.answer("select a client");
    EXPECT_THAT(office.rows(let_prog::table, adams), IsEmpty());

    user.enter("CASE #", office.stored(baker, auto_::casenum));
    EXPECT_EQ(user.current_line(), "Baker | Ben");
}

// The letter is already on paper when the notes turn out to be locked. Neither the log row nor the
// stamp is written until the retry succeeds.
TEST_F(Letters, ARefusedStampIsReportedAndCanBeTriedAgain) {
    give_notes(adams, "Old");
    open_for_printing();
    tables::Cursor other = office.locked(adams, comments::table);
    produce(user, "Print Letter");
    EXPECT_THAT(office.rows(let_prog::table, adams), IsEmpty());

    // Written while this cursor still holds the lock, and released only afterwards. The retry must
    // therefore read the notes again: a stamp added to the text as first read would bring back
    // "Old" and lose "Newer".
    ASSERT_TRUE(other.write(comments::comments, "Newer"));
    other.unlock();
    user.answer("NOT been entered", "Try Again");
    user.answer("sent to the printer");
    EXPECT_EQ(office.rows(let_prog::table, adams).size(), 1);
    EXPECT_THAT(notes_of(adams), ::testing::StartsWith("Newer\n\r---"));
}

TEST_F(Letters, LeaveTheMainScreensLockAndPendingEditsAlone) {
    give_notes(baker, "Old");
    user.go_to_client(baker);
    SharedTables& shared = user.app().tables;
    // Puts the main screen into edit mode with unsaved text in two tables, the state that the
    // letter screens must leave as they find it.
    user.open([&](App& app) {
        ASSERT_TRUE(turn_off_controls_mainscr(app));
        shared.set(auto_::employer, "Typed");
        shared.set(comments::comments, "Old, typed");
    });
    open_for_printing();
    produce(user, "Print Letter");
    user.answer("sent to the printer");
    // Moving to another client and printing for him must not commit, drop or unlock Baker's
    // pending edits.
    user.click_line("Sample");
    produce(user, "Print Letter");
    user.answer("sent to the printer");
    user.click("Exit");
    open_letters(user, "Modify Letter Descriptions / Sort Order");
    user.click("Exit");

    EXPECT_EQ(shared[auto_::employer], "Typed");
    EXPECT_TRUE(shared.auto_.holds_row_lock());
    // The letters' own work must not leave changes behind in the shared auto2 row.
    EXPECT_FALSE(shared.auto2.has_changes());
    EXPECT_THAT(notes_of(baker), Not(HasSubstr("typed")));
    // Only this commit stores the typing. The stamp must then follow the typed text, so neither
    // has overwritten the other.
    ASSERT_TRUE(shared.comments.commit());
    EXPECT_THAT(notes_of(baker), ::testing::StartsWith("Old, typed\n\r---"));
}

TEST_F(Letters, AnUnapprovedLetterCanBeViewedAndOnlyAnUnprotectedBodyEdited) {
    open_for_printing();
    user.click_line("REPRESENTATION");
    // Approval is withdrawn after the line was highlighted, so the refusal shows that the stored
    // row is consulted when the button is pressed.
    change_letter(office, 2, {{form_let::isapproved, false}});
    user.click("Print Letter");
    user.answer("grammatically correct.");
    user.click("View as PDF");
    user.answer("your viewing request will be granted");
    user.close_window();
    // Closing the viewer brings the question whether the letter was printed from there. Yes writes
    // the log row, even though the letter is not approved.
    user.answer("Did you just print", "Yes");
    EXPECT_EQ(office.rows(let_prog::table, adams).size(), 1);

    user.click("Modify Body Of Letter");
    user.answer("elected to Protect It");
    user.click_line("PLAIN LETTER");
    user.click("Modify Body Of Letter");
    user.type("let_body", "Dropped");
    // 120 minutes is beyond the 110 after which another test finds the screen closed, so without
    // the open editor Cancel would have no window left.
    user.wait(std::chrono::minutes(120)); // The idle close waits for an open editor.
    user.click("Cancel");
    EXPECT_NE(office.rows(form_let::table)[0][form_let::let_body], "Dropped");
    EXPECT_FALSE(user.has("Print Envelope"));
}

TEST_F(Letters, ABodyThatAColleagueChangedMeanwhileIsReplacedOnlyOnRequest) {
    open_for_printing();
    user.click_line("PLAIN LETTER");
    user.click("Modify Body Of Letter");
    user.type("let_body", "Mine");
    // Changes the stored body while the editor is open, which sets up the conflict that Save and
    // Exit must notice.
    change_letter(office, 1, {{form_let::let_body, "Theirs"}});
    // No keeps "Theirs" and leaves the editor open with the typing, so the second pass can save
    // again, is asked again, and stores "Mine" with Yes.
    for (const auto& [answer, stored] : {std::pair{"No", "Theirs"}, std::pair{"Yes", "Mine"}}) {
        user.click("Save and Exit");
        user.answer("Another user has changed this letter's body", answer);
        EXPECT_EQ(office.rows(form_let::table)[0][form_let::let_body], stored);
    }
}

TEST_F(Letters, TheStatusListFiltersUntilTheScreenClosesItself) {
    // The main table starts with a filter of its own, and the status list must still be able to
    // show the settled client.
    user.app().tables.auto_.set_filter([](const Row& client) { return client[auto_::status] == "Open"; });
    open_for_printing();
    EXPECT_EQ(user.app().state.whereami, "DATAFIELDS");
    user.pick("Select Client Status", "Settled");
    EXPECT_THAT(user.lines(), ElementsAre("Sample | Zavi"));
    user.wait(std::chrono::minutes(110));
    EXPECT_FALSE(user.has("Print Letter"));
    EXPECT_FALSE(user.app().state.editing);
    // Adams, Baker and the sample make three, while the Settled filter had left a single line.
    // That filter must not remain on the main table when the screen closes by itself.
    EXPECT_EQ(user.app().tables.auto_.count(), 3);
    EXPECT_EQ(user.app().tables[auto_::client_id], adams);
}

TEST_F(Letters, TheWitnessListHoldsOnlyTheHighlightedClientsWitnesses) {
    office.add_client("Clark", "Cy");
    // Cole belongs to no client. Clark has no witnesses, so his empty list also shows that rows
    // with a blank client are not taken as his.
    for (const auto& [client, last, first] :
         {std::tuple{adams, "Ash", "Amy"}, std::tuple{baker, "Birch", "Bea"},
          std::tuple{adams, "Aspen", "Al"}, std::tuple{QString(), "Cole", "Cy"}})
        office.add_row({{pass::client_id, client}, {pass::passlname, last}, {pass::passfname, first}});
    constexpr int witness_list = 3;
    for (const char* screen : {"Create/Modify Form Letters", "Print Form Letters"}) {
        open_letters(user, screen);
        user.click_line("Baker");
        EXPECT_THAT(user.lines(witness_list), ElementsAre("Birch | Bea")) << screen;
        user.click_line("Adams");
        EXPECT_THAT(user.lines(witness_list), ElementsAre("Ash | Amy", "Aspen | Al")) << screen;
        EXPECT_EQ(user.current_line(witness_list), "Ash | Amy") << screen;
        user.click_line("Clark");
        EXPECT_THAT(user.lines(witness_list), IsEmpty()) << screen;
        // With an empty list the shared table must have no current row, or a letter could name the
        // witness of the client shown before.
        EXPECT_FALSE(user.app().tables.pass.has_row()) << screen;
        user.click("Exit");
    }
}

TEST_F(Letters, TheLetterNumberFindsTheFirstLetterOfThatNumberOrElseTheLast) {
    // Gives a second letter the number 1100, so that the search has two candidates and must stop
    // at the first.
    change_letter(office, 3, {{form_let::sort_order, "1100"}});
    open_for_printing();
    // 1150 does not exist, and the search ends on the last letter, 1900, rather than on a
    // neighbour such as 1100. Entering 1000 next shows that it starts from the top again.
    for (const auto& [typed, found] :
         std::vector<std::pair<QString, QString>>{{"1100", "LETTER OF REPRESENTATION | 1100"},
                                                  {"1300", "DEMAND LETTER | 1300"},
                                                  {"1150", "ENVELOPE TO CLIENT | 1900"},
                                                  {"1000", "PLAIN LETTER (TEMPLATE) | 1000"}}) {
        user.enter("Letter #", typed);
        EXPECT_EQ(user.current_line(5), found) << typed.toStdString();
    }
}

TEST_F(Letters, DeleteAsksTwiceAndCreateNeedsBothFiles) {
    open_letters(user, "Create/Modify Form Letters");
    // Only the second file of the layout is removed. The first is still there, so the refusal
    // shows that both are required.
    remove_file(office.folder.filePath("Let_1.frt"));
    user.click("Create");
    user.answer("MOST LIKE");
    user.answer("Have you selected", "Yes");
    user.answer("Has No Associated File");
    // The count at the top of each pass is checked again after the No, so it must still be the
    // full eight. Only the second Yes takes it to seven.
    for (const char* last_answer : {"No", "Yes"}) {
        EXPECT_EQ(office.rows(form_let::table).size(), shipped_letters);
        user.click("Delete");
        user.answer("Are You Sure", "Yes");
        user.answer("Last Chance!", last_answer);
    }
    EXPECT_EQ(office.rows(form_let::table).size(), shipped_letters - 1);
    user.click("Allow Modifications to Body Text at Print time (Y/N)");
    user.answer("Final Print Time", "Yes");
    EXPECT_TRUE(office.rows(form_let::table)[0][form_let::protectit]);
}

TEST_F(Letters, TheSentReportTakesAccidentsOfTheLast180Days) {
    // The two dates lie on either side of the limit: 181 days ago is left out and 180 days ago is
    // still included.
    office.change(adams, {{auto_::accdate, office.clock.today().addDays(-181)}});
    office.change(baker, {{auto_::accdate, office.clock.today().addDays(-180)}});
    office.add_row({{let_prog::client_id, baker}, {let_prog::let_descri, "TO BAKER"}});
    user.menu({"Reports", "Form Letters That Are Presumed Sent"});
    user.click("View Report");
    const std::string report = pdf_text(user.desktop.opened.last());
    EXPECT_THAT(report, ::testing::AllOf(HasSubstr("TO BAKER"), Not(HasSubstr("Adams"))));
    EXPECT_FALSE(user.has("View Report"));
    EXPECT_EQ(user.app().tables[auto_::client_id], adams);
}

} // namespace
} // namespace ksw::testing
