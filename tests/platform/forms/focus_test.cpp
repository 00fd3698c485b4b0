// Entering and leaving boxes, dialogs, errors, and the end of the run.
#include "form_fixture.h"
#include "platform/forms/progress.h"
#include "support/windows/layout_check.h"

#include <QWheelEvent>

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>

namespace ksw::forms {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class Focus : public FormTest {
protected:
    // The entry is captured by value, because the action runs long after the call and a reference
    // to a temporary string would dangle by then.
    Action logs(const QString& entry) {
        return [this, entry] { log << entry; };
    }

    // Answer of the leave handler; it vetoes until a test sets this.
    bool allowed = false;
    // Bound to Tabs by reference and counted from 1.
    int page = 1;
};

// Nothing is clicked first: the screen opens with the focus in its first box and the old text
// selected, so the first key replaces "Ann".
TEST_F(Focus, TypingReplacesWhatTheFirstBoxOffers) {
    row.set(person::name, "Ann");
    open(text(person::name));
    user.keys("Bo");
    EXPECT_EQ(row[person::name], "Bo");
}

// What the reads of an action found is told after it, but a timer's find waits while the user types into a
// box, so that no key lands in the message; the next click tells it.
TEST_F(Focus, WhatAnActionFoundWaitsUntilTheUserStopsTyping) {
    bool found = false;
    user.ui().after_each_action([&] {
        // The flag is cleared before the message opens, so a further run of this hook cannot tell
        // the same find twice.
        if (std::exchange(found, false))
            tell(user.ui(), "Found");
    });
    // The timer does nothing itself; its ticks are the actions after which the hook runs. The
    // object is held in a variable for as long as the ticks are needed.
    const Timer ticks = user.ui().every(1s, [] {});
    open(Column{text(person::name), button("Next", logs("next"))});
    user.keys("Bo");
    found = true;
    user.wait(2s);
    EXPECT_EQ(user.message(), "");
    user.keys("b");
    EXPECT_EQ(row[person::name], "Bob");
    user.click("Next");
    user.answer("Found");
    EXPECT_EQ(log, QStringList{"next"});
    EXPECT_FALSE(found);
    // The hook refers to a local variable while the user object belongs to the fixture, so it is
    // removed before that variable goes out of scope.
    user.ui().after_each_action({});
}

TEST_F(Focus, EnterNeverReachesAButtonThatTabSkips) {
    open(Column{icon_button("help", "Help", logs("help")), button("Next", logs("next")).no_tab()});
    user.press(Qt::Key_Return);
    EXPECT_EQ(log, QStringList());
}

TEST_F(Focus, ADialogTakesTheKeyboardBackFromTheWindowThatItBlocks) {
    open(button("Ask", [this] { tell(user.ui(), "Listen"); }));
    user.click("Ask");
    // The screen under the dialog asks to be the active window, yet the keyboard has to end up
    // with the dialog.
    user.perform([this] { screen->activateWindow(); });
    EXPECT_EQ(QApplication::activeWindow(), user.window());
    user.answer("Listen");
}

TEST_F(Focus, ALeaveHandlerRunsBeforeAnyWayOutAndCanVetoIt) {
    const auto check = [this] {
        log << "leave";
        return allowed;
    };
    open(Column{Tabs(page, {{"One", Fields{{"Name", text(person::name).on_leave(check)},
                                           {"Born", date(person::born)}}},
                            {"Two", label("Second")}}),
                Buttons{button("&Save", logs("save")), button("Cancel", logs("cancel")).cancels()}});
    user.type("Name", "Ann");

    // Five ways out follow: the access key, the button, another box, another tab and closing the
    // window. Each must run the handler once, and the refusal must stop what comes after, so no
    // "save" appears among the five entries.
    user.press(Qt::ALT | Qt::Key_S);
    user.click("Save");
    user.click("Born");
    user.tab("Two");
    user.close_window();
    EXPECT_EQ(log, QStringList(5, "leave"));
    EXPECT_TRUE(user.has_focus("Name"));
    EXPECT_EQ(page, 1);

    log.clear();
    allowed = true;
    user.press(Qt::ALT | Qt::Key_S);
    // The focus goes back into Name so that Cancel really has a box to leave. There is still no
    // second "leave" in the log, because a button marked with cancels() does not ask the handler.
    user.click("Name");
    user.click("Cancel");
    EXPECT_THAT(log, ElementsAre("leave", "save", "cancel"));
}

TEST_F(Focus, ADialogNeitherLeavesNorEntersTheBoxUnderIt) {
    open(Fields{{"Name", text(person::name).on_enter(logs("enter")).on_leave(logs("leave"))},
                {"Born", date(person::born)}});
    user.type("Name", "A");
    // The message comes from a timer in the middle of a word. Entering the box anew would log a
    // second "enter" and could select the "A", and the rest of the typing would then replace it.
    screen->after(1s, [this] { tell(user.ui(), "Tea time"); });
    user.wait(1s);
    user.answer("Tea time");
    user.keys("nn\t");

    EXPECT_EQ(row[person::name], "Ann");
    EXPECT_THAT(log, ElementsAre("enter", "leave"));
}

TEST_F(Focus, AGuardedBoxIsSkippedByTabAndProofAgainstClickAndWheel) {
    const auto guard = [this] { return ask(user.ui(), "May you?"); };
    open(Fields{{"Name", text(person::name)},
                {"State", drop_down(person::state, {"CA", "NV"}).on_enter(guard)},
                {"Born", date(person::born)}});
    user.enter("Name", "Ann");
    // Tab out of Name reaches State, whose guard asks first. After a No the focus moves on to Born
    // instead of falling back.
    user.answer("May you?", "No");
    EXPECT_TRUE(user.has_focus("Born"));

    user.click("State");
    user.press(Qt::Key_Escape);
    // The wheel event goes straight to the box, one notch down, which would normally change the
    // value of a drop-down even without the focus.
    user.perform([box = &user.widget("State")] {
        QWheelEvent wheel({3, 3}, {3, 3}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    });
    EXPECT_EQ(row[person::state], "");

    user.click("State");
    user.press(Qt::Key_Y);
    user.pick("State", "NV");
    EXPECT_EQ(row[person::state], "NV");
}

TEST_F(Focus, AFailingHandlerIsReportedAndTheTypingStays) {
    // An exception that leaves an action must end as a message to the user, with the screen still
    // open and its text in place.
    open(Column{Fields{{"Name", text(person::name)}},
                button("Save", [] { throw tables::Error("The disk is full."); })});
    user.type("Name", "Ann");
    user.click("Save");
    user.answer("The disk is full.");
    EXPECT_EQ(user.text("Name"), "Ann");
}

TEST_F(Focus, EndingTheRunUnwindsNestedDialogsWithoutTakingTheirAnswers) {
    open(button("Delete", [this] {
        ask(user.ui(), "Sure?");
        log << "went on";
    }));
    // The timer is set before the click, since the question is still open when the click is over.
    // When the run ends, ask() must not return to the lambda: an answer made up at that point
    // could carry out a deletion, and "went on" would be logged.
    screen->after(1h, [this] { user.ui().end_run(); });
    user.click("Delete");
    user.wait(1h);

    EXPECT_EQ(user.window(), nullptr);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Focus, TabsFollowTheirVariableAndTellTheirPages) {
    open(Tabs(page, {{.caption = "One", .page = label("First"), .on_hide = logs("hide 1")},
                     {.caption = "Two", .page = label("Second"), .on_show = logs("show 2")}}));
    // Both directions are tested: setting the variable in an action switches the page, hiding the
    // old one before showing the new, and choosing a tab writes its number back.
    user.act([this] { page = 2; });
    EXPECT_TRUE(user.sees("Second"));
    EXPECT_FALSE(user.sees("First"));
    EXPECT_THAT(log, ElementsAre("hide 1", "show 2"));
    user.tab("One");
    EXPECT_EQ(page, 1);
}

TEST_F(Focus, HotKeysBelongToTheirScreenAndTypingKeysToTheRun) {
    open(Fields{{"Name", text(person::name)}, {"Born", date(person::born)}});
    screen->hot_key(Qt::Key_F2, [this] { screen->type_into_current(Date::encode(clock.today())); });
    // Ctrl+A would normally select everything in a line edit, so "a@" shows that the key set for
    // the run comes before the one built into the box.
    user.ui().type_with(Qt::CTRL | Qt::Key_A, '@');
    user.type("Name", "a");
    user.press(Qt::CTRL | Qt::Key_A);
    user.click("Born");
    user.press(Qt::Key_F2);
    EXPECT_EQ(row[person::name], "a@");
    EXPECT_EQ(row[person::born], clock.today());
}

TEST_F(Focus, TheLayoutCheckSeesASqueezedCaption) {
    open(Fields{{"A caption of some length", text(person::name)}});
    EXPECT_THAT(testing::layout_faults(*screen), ElementsAre());
    screen->setFixedWidth(90);
    // The empty action gives the screen a turn to settle at its new width before the second check.
    user.act({});
    EXPECT_FALSE(testing::layout_faults(*screen).isEmpty());
}

TEST_F(FormTest, TheAccessKeyOfADisabledButtonTypesNothing) {
    open(Column{text(person::name), button("&Next", [] {}).enabled_when([] { return false; })});
    user.type(person::name, "Ann");
    user.perform([this] {
        // The event carries the text "n" along with Alt and goes directly to the box, as it would
        // when a disabled button does not take its access key. The box must not insert that text.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_N, Qt::AltModifier, "n");
        QApplication::sendEvent(&user.widget(person::name), &key);
    });
    EXPECT_EQ(row[person::name], "Ann");
}

TEST_F(FormTest, AJobThatCannotBeCancelledKeepsItsWindowUp) {
    open(text(person::name));
    bool still_up = false;
    user.act([&] {
        Progress progress(user.ui(), "Working");
        QProgressDialog* window = nullptr;
        // The window is not there from the beginning, so steps are reported until it can be found.
        while (!(window = screen->findChild<QProgressDialog*>()))
            progress.step(1, 2);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &escape);
        window->close();
        // Both halves are needed: Escape and close() must leave the window visible, and step()
        // must still tell the job to go on. The result is kept in a variable because the window
        // goes away with the action.
        still_up = window->isVisible() && progress.step(1, 2);
    });
    EXPECT_TRUE(still_up);
}

} // namespace
} // namespace ksw::forms
