// Exit, by the button and by File > Exit, while a client is being edited.
#include "mainscreen/main_road.h"

namespace ksw::testing {
namespace {

using Exit = MainRoad;

constexpr auto save_question = "Save the changes to this client before you exit?";
constexpr auto exit_question = "Do You Really Want To Exit Program ?";

// The six cases share one office but get a new Driver apiece, because three of them end the run.
// The save question is answered first; Cancel there stops the exit before the second question,
// while Yes or No leads on to it.
TEST_F(Exit, TheTypingIsSavedDroppedOrKeptAsTheUserAnswers) {
    struct Case {
        const char* typed;
        bool by_menu;
        const char* to_save;
        const char* to_exit; ///< Empty when the question must not come.
        bool ends, stores;
    };
    const std::vector<Case> cases{
        {"1 Elm St", false, "Yes", "Yes", true, true},   {"2 Elm St", true, "No", "Yes", true, false},
        {"3 Elm St", false, "Cancel", "", false, false}, {"4 Elm St", true, "Cancel", "", false, false},
        {"5 Elm St", true, "Yes", "No", false, true},    {"6 Elm St", false, "No", "No", false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        // It is read again for each case because an earlier one may have saved: after "1 Elm St"
        // is stored, the "2 Elm St" case, which answers No, must find "1 Elm St" unchanged.
        const QString before = office.stored(adams, auto_::cliadd);
        Driver user(office);
        change(user, auto_::cliadd, test.typed);
        if (test.by_menu)
            user.menu({"File", "Exit"});
        else
            user.click("Exit");
        user.answer(save_question, test.to_save);
        if (*test.to_exit != '\0')
            user.answer(exit_question, test.to_exit);
        EXPECT_EQ(user.has_ended(), test.ends);
        EXPECT_EQ(office.stored(adams, auto_::cliadd), test.stores ? QString(test.typed) : before);
        if (user.has_ended())
            continue;
        // Whatever was not stored is still there to be saved, and edit mode with it.
        EXPECT_EQ(editing(user), !test.stores);
        EXPECT_EQ(user.text(auto_::cliadd), test.typed);
    }
}

// The answer Yes leads to a save that is refused, so the exit question does not follow. Only the
// last name was typed, and the accident date is still empty.
TEST_F(Exit, ARefusedSaveKeepsTheTypingAndTheRunGoesOn) {
    Driver user(office);
    user.click("Add New Client");
    user.answer("Are You Sure You Want To ADD A New Client At This Time?", "Yes");
    user.keys("Carter");
    user.click("Exit");
    user.answer(save_question, "Yes");
    user.answer("Accident Date Field Is Mandatory (See Tab 2)");
    EXPECT_FALSE(user.has_ended());
    EXPECT_TRUE(editing(user));
    EXPECT_EQ(user.text(auto_::clilname), "Carter");
    // Adams, Baker and the sample: the refused client has added no row.
    EXPECT_EQ(office.rows(auto_::table).size(), 3U);
}

// With nothing being edited, the exit question must be the first box, since answering it here
// would otherwise meet the save question.
TEST_F(Exit, OutsideEditModeOnlyTheRunIsAskedAbout) {
    Driver user(office);
    user.click("Exit");
    user.answer(exit_question, "Yes");
    EXPECT_TRUE(user.has_ended());
}

} // namespace
} // namespace ksw::testing
