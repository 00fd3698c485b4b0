// The shared dialogs and the gates that are made of them.
#include "shell/dialogs.h"

#include "data/marker_files.h"
#include "data/passwords.h"
#include "shell/gates.h"
#include "shell/session.h"
#include "support/driver/driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;

// Opens the shared questions, notices and password gates in a running program and answers them
// with keys, buttons and passwords. Most tests hand a dialog to the driver's ask, act on the
// window that appears, and only then read the result through the handle that ask returned. The
// gates also depend on the program's state, the user's stored rights and the office's markers, so
// the tests set these before asking.
struct Dialogs : ::testing::Test {
    Office office;
    Driver user{office};
};

TEST_F(Dialogs, NeitherEnterNorEscapeEverConfirms) {
    // The second entry is negated because fox_noyes2 answers the other way round; with that, true
    // means confirmed in all five.
    const std::function<bool(App&)> questions[] = {
        [](App& app) { return fox_yesno(app, "Sure?"); },
        [](App& app) { return !fox_noyes2(app, "Sure?", "Quite?"); },
        [](App& app) { return v_yes_no_2(app, "Sure?"); }, [](App& app) { return v_yes_no_3(app, "Sure?"); },
        [](App& app) { return v_yes_no(app, "Sure?"); }};
    for (const auto& question : questions) {
        // Each question is asked four times, once for each key, and only Y may give true.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_N, Qt::Key_Y}) {
            const auto confirmed = user.ask(question);
            user.press(key);
            // The loop variable is a reference into the array, so subtracting the array's start
            // gives the index of the question that failed.
            EXPECT_EQ(*confirmed, key == Qt::Key_Y) << &question - questions << ' ' << key;
        }
    }
}

TEST_F(Dialogs, ANoticeTakesTheTitleBelowAndDropsAOneCharacterLine) {
    // The lone "." is what gets dropped: it shows up neither as the title nor in the message.
    const auto chose_ok = user.ask([](App& app) { return fox_alert1(app, "Note", "."); });
    EXPECT_EQ(user.window_title(), "Kestrowe");
    EXPECT_EQ(user.message(), "Note");
    // Escape closes the notice but does not count as choosing OK.
    user.press(Qt::Key_Escape);
    EXPECT_EQ(*chose_ok, false);
}

TEST_F(Dialogs, APasswordIsPaddedInCapitalsAndCannotBeSeenOrCopied) {
    // Known text, so that the last line can tell whether the copy below has replaced it.
    QGuiApplication::clipboard()->setText("before");
    const auto typed = user.ask([](App& app) { return passwordQ(app, "Password"); });
    user.keys("zq");
    EXPECT_FALSE(user.sees("ZQ"));
    // Selects what was typed, so the copy that follows would have something to take.
    user.press(Qt::SHIFT | Qt::Key_Home);
    user.press(Qt::CTRL | Qt::Key_C);
    user.press(Qt::Key_Tab);
    // Two letters come back as capitals with two blanks behind them, four characters in all.
    EXPECT_EQ(*typed, "ZQ  ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(Dialogs, ThePrivilegePasswordMustMatchWholeAndClosingWithdrawsIt) {
    // Neither a beginning of the password nor a longer text that starts with it is enough, while
    // small letters do match. The matching entry comes last, so the earlier ones cannot profit
    // from a privilege already given.
    for (const QString typed : {"PAS", "PASSX", "", "pass"}) {
        user.open(v_password_form);
        user.give_password(typed);
        EXPECT_EQ(user.app().state.brief_pass, typed == "pass");
    }
    for (const bool by_button : {true, false}) {
        // Set beforehand, so that a false afterwards proves the privilege was withdrawn. The right
        // password is typed but never confirmed, and closing must win over it.
        user.app().state.brief_pass = true;
        user.open(v_password_form);
        user.keys(Office::password);
        by_button ? user.click("Cancel") : user.close_window();
        EXPECT_FALSE(user.app().state.brief_pass);
    }
}

TEST_F(Dialogs, OnlyTheGateWithGraceStartsAndHonoursTheGracePeriod) {
    const auto with_grace = [](App& app) {
        return master_password_gate_with_grace(app, GraceNotice::priviledge);
    };
    auto passed = user.ask(master_password_gate);
    user.give_password(Office::master_password);
    EXPECT_EQ(*passed, true);

    // Any value but zero would do: it makes the reset to 0 visible once the grace period starts.
    // The password is asked for here although the plain gate has just been passed, so that gate
    // has started no grace.
    user.app().state.super_counter = 7;
    passed = user.ask(with_grace);
    user.give_password(Office::master_password);
    user.answer("password priviledge will remain active for 10 minutes");
    EXPECT_EQ(user.app().state.super_counter, 0);
    // Passes at once, with no password given, because the grace period is running.
    EXPECT_EQ(*user.ask(with_grace), true);

    // The plain gate asks even during the grace period. The ordinary password is refused there,
    // and the refusal leaves the grace period in force.
    passed = user.ask(master_password_gate);
    user.give_password(Office::password);
    user.answer("Invalid MASTER Password!\nProcess Aborted!");
    EXPECT_EQ(*passed, false);
    EXPECT_TRUE(user.app().state.super_pass);
}

TEST_F(Dialogs, RightsAreReadAfreshAndAskAsTheirLengthAndTheSecurityLevelSay) {
    constexpr auto no_right = "You do not have permission to complete this function!";
    constexpr auto wrong = "Invalid Password!  System Aborted";
    OfficeSettings(office.folder).set(OfficeSetting::override_password, "OVER");
    // Each row is one attempt at a gate. A null typed means that no password is asked for, and a
    // null refusal means that the gate lets the user through. The length of the stored right
    // decides: for deleting, an empty right refuses, "AB" passes unasked and "ABC" asks. The other
    // gates judge differently: a single "M" already asks, and so does "XT".
    const struct {
        bool (*gate)(App&);
        Text right;
        const char *stored, *typed, *refusal;
        // Whether the office's marker for the highest security level is set. It matters for an
        // empty money right, which passes without the marker and is refused with it.
        bool highest = true;
    } cases[] = {{delete_gate, usesys::delete_cli, "", nullptr, no_right, false},
                 {delete_gate, usesys::delete_cli, "AB", nullptr, nullptr},
                 {delete_gate, usesys::delete_cli, "ABC", "abc", nullptr},
                 {delete_gate, usesys::delete_cli, "ABC", "OVER", nullptr},
                 {delete_gate, usesys::delete_cli, "ABC", "PASS", wrong, false},
                 {money_gate, usesys::money_info, "", nullptr, nullptr, false},
                 {money_gate, usesys::money_info, "", nullptr, no_right},
                 {money_gate, usesys::money_info, "M", "m", nullptr},
                 {money_gate, usesys::money_info, "M", "", wrong},
                 {privilege_right_gate, usesys::tab1passw, "", nullptr, no_right, false},
                 {privilege_password_gate, usesys::tab1passw, "", nullptr, nullptr, false},
                 {privilege_password_gate, usesys::tab1passw, "XT", "xt", nullptr}};
    for (const auto& attempt : cases) {
        SCOPED_TRACE(&attempt - cases);
        // Written to the file while the program is running, so a gate that remembered the right
        // from an earlier attempt would fail here.
        tables::Cursor row = office.database.open(usesys::table);
        set_password(row, attempt.right, attempt.stored, user.app().office);
        ASSERT_TRUE(row.commit());
        office.set_marker(marker::chklet, attempt.highest);

        const auto passed = user.ask(attempt.gate);
        if (attempt.typed)
            user.give_password(attempt.typed);
        if (attempt.refusal)
            user.answer(attempt.refusal);
        EXPECT_EQ(*passed, attempt.refusal == nullptr);
    }
}

TEST_F(Dialogs, AnIdleScreenClosesWithTheQuestionAboveItAndGivesTheMenuBack) {
    user.open([](App& app) {
        const InModule module(app, "DATAFIELDS");
        forms::Screen screen(app.ui, {.name = "module"});
        close_when_idle(app, screen);
        // Asks a question as soon as the screen opens, so two windows are up when the idle time
        // runs out.
        screen.on_open([&app] { fox_yesno(app, "Delete?"); });
        screen.run("A module");
    });
    for (const QStringList& path : {QStringList{"Reports"}, {"File", "Exit"}})
        EXPECT_FALSE(user.menu_enabled(path));
    // Being in a module does not turn off the whole menu; this line stays available.
    EXPECT_TRUE(user.menu_enabled({"Utilities", "Office Location Setup"}));

    // Puts the idle count 3 minutes short of the limit. After 1 minute the question is still
    // there, and 2 more reach the limit.
    user.app().state.get_out_counter = (usual_idle_limit - 3min).count();
    user.wait(1min);
    EXPECT_EQ(user.message(), "Delete?");
    user.wait(2min);
    EXPECT_EQ(user.window_name(), "main_window");
    EXPECT_TRUE(user.menu_enabled({"Reports"}));
    EXPECT_TRUE(user.menu_enabled({"File", "Exit"}));
}

TEST_F(Dialogs, EachPairOfSeparatorsInTheFilePopupIsDrawnAsTwoLines) {
    QMenu* file = user.menu_item({"File"}).menu();
    ASSERT_NE(file, nullptr);
    QStringList drawn;
    int bottom = 0;
    for (QAction* action : file->actions()) {
        const QRect place = file->actionGeometry(action);
        // An action with no area is not drawn, so it has no place in the list.
        if (place.isEmpty())
            continue;
        // Each line has to begin no higher than the end of the one before it, so two neighbouring
        // separators cannot be drawn in the same place.
        EXPECT_GE(place.top(), bottom) << action->text().toStdString();
        bottom = place.bottom();
        drawn << (action->isSeparator() ? "-" : action->text().remove('&'));
    }
    EXPECT_EQ(drawn,
              QStringList({"Update Passenger File With Driver Info", "-", "-", "Scanned Documents Management",
                           "Image Editor / Select TWAIN Device", "-", "-", "Delete A Client", "-", "-",
                           "Flush Network Printer of All Pending Jobs", "-", "-", "Exit"}));
}

TEST_F(Dialogs, AKeyThatAPadSharesWithAButtonIsAlwaysTheButtons) {
    // Twice each, because the first press must not leave the menu bar in a state where it takes
    // the second one.
    for (int time = 0; time < 2; ++time) {
        user.press(Qt::ALT | Qt::Key_P);
        user.answer("Beginning Of File");
    }
    for (int time = 0; time < 2; ++time) {
        user.press(Qt::ALT | Qt::Key_F);
        ASSERT_EQ(user.window_name(), "v_find_form");
        // Closes the find window, so the second round starts from the main screen again.
        user.press(Qt::Key_Escape);
    }
}

} // namespace
} // namespace ksw::testing
