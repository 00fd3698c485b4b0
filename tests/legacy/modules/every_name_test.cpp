// Whatever `kestrowe --run NAME` opens can be closed again, and leaves the run as it found it.
#include "app/wiring.h"
#include "data/schema/auto.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

// Each registered name is opened once in a run prepared with a filter and moved cursors, then
// closed step by step until the main window is back. The texts built here before and after must be
// equal, so a moved row, changed order, pending edit or leftover lock shows up as a differing
// line. Each alias must name a table of the run, because the result of find is used without a
// check. The list of names comes from the wiring itself, so a newly registered routine is tested
// without a change here.
QStringList state_of(App& app) {
    QStringList state{app.state.whereami, app.state.editing ? "editing" : "not editing"};
    for (const char* alias :
         {"auto", "auto2", "defends", "settings", "usesys", "rolodex", "clidocs", "docs_4_pass", "comments",
          "expenses", "pass", "notes", "offices", "sr1", "lookup_driver"}) {
        const tables::Cursor& cursor = *app.tables.find(alias);
        state << QString("%1: table %2, order %3, %4 rows, on row %5, %6 pending, %7")
                     .arg(alias, cursor.table_name().c_str(), cursor.view().order.c_str())
                     .arg(cursor.count())
                     .arg(cursor.record_number())
                     .arg(cursor.changed_rows().size())
                     .arg(cursor.holds_row_lock() ? "locked" : "free");
    }
    return state;
}

/// One step towards the main screen, changing as little as the window allows.
void back_out(Driver& user) {
    // The same window asks for two different passwords, and its text decides which one is given.
    if (user.window_name() == "passwordQ")
        return user.give_password(user.sees("MASTER") ? Office::master_password : Office::password);
    if (user.window_name() == "getpass")
        return user.double_click_line(Office::user_name);
    if (user.window_name() == "mylock")
        return user.click("Enter Password");
    if (user.window_name() == "notepop")
        return user.double_click_line("Cancel");
    // The order matters: the first caption that is present and enabled wins. A window with both
    // "No" and "OK" is answered "No", which changes less.
    for (const char* caption : {"No", "Exit", "First Screen", "Close", "Cancel", "Done", "DONE", "OK"}) {
        if (user.has(caption) && user.enabled(caption))
            return user.click(caption);
    }
    user.press(Qt::Key_Escape);
}

// This runs while gtest registers the tests, before any Office exists. Plain std::string lets
// gtest print the parameter.
std::vector<std::string> registered_names() {
    std::vector<std::string> names;
    for (const auto& entry : wire_everything().by_name)
        names.push_back(entry.first.toStdString());
    return names;
}

using EveryName = ::testing::TestWithParam<std::string>;

TEST_P(EveryName, OpensClosesAndLeavesTheSharedTablesAsTheyWere) {
    Office office;
    const QString before_the_sample = office.add_client("Adams", "Ann");
    office.add_client("Young", "Yan", {{auto_::status, "Dropped"}});
    Driver user(office);
    // The filter and the rolodex's last row make the run differ from a newly started one. A
    // routine that merely puts the tables back to their defaults is then noticed.
    user.open([](App& app) {
        app.tables.auto_.set_filter([](const Row& client) { return client[auto_::status] != "Dropped"; });
        app.tables.rolodex.last();
    });
    user.go_to_client(office.sample_client_id());
    const QStringList before = state_of(user.app());

    // Reading the notices also empties them. Without this call, one left from the preparation
    // could pass for the routine's own.
    user.notices();
    user.open(wire_everything().by_name.at(QString::fromStdString(GetParam())));
    // A notice that does not wait is all that some routines show.
    EXPECT_TRUE(user.window() != user.ui().main_window() || !user.notices().isEmpty()) << "nothing opened";
    QStringList passed;
    while (user.window() != user.ui().main_window()) {
        ASSERT_FALSE(user.has_ended());
        passed << user.window_name() + ' ' + user.message();
        // The limit stops a window that will not close from looping for ever. At most seven steps
        // are taken, and the failure lists the windows passed.
        ASSERT_LT(passed.size(), 8) << passed.join('\n').toStdString();
        back_out(user);
    }
    EXPECT_THAT(state_of(user.app()), ::testing::ElementsAreArray(before));

    // Equal positions do not show that auto2 still follows its parent table, so the client is
    // changed once more.
    user.go_to_client(before_the_sample);
    EXPECT_EQ(user.app().tables.auto2[auto_::client_id], before_the_sample) << "the relations still hold";
}

// The name itself becomes the test's suffix. gtest accepts letters, digits and underscores there,
// and no duplicates, which binds whoever registers a new name.
INSTANTIATE_TEST_SUITE_P(Run, EveryName, ::testing::ValuesIn(registered_names()),
                         [](const auto& name) { return name.param; });

} // namespace
} // namespace ksw::testing
