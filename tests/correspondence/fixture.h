// An office with one user at work, and the steps that many tests of letters begin with.
#pragma once

#include "data/marker_files.h"
#include "data/schema/form_let.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

inline constexpr int shipped_letters = 8;

inline void open_letters(Driver& user, const QString& command) {
    user.menu({"Form Letters", command});
    if (user.window_name() == "v_password_form" || user.window_name() == "passwordQ")
        user.give_password(user.sees("MASTER") ? Office::master_password : Office::password);
    if (user.sees("will remain active for 10 minutes"))
        user.answer("10 minutes");
}

/// Presses an output's button and keeps the sender that is offered.
inline void produce(Driver& user, const QString& button) {
    user.click(button);
    ASSERT_EQ(user.window_name(), "v_fox_alert_question");
    user.click("OK");
}

inline void change_letter(Office& office, RecordNumber letter, std::initializer_list<FieldValue> values) {
    tables::Cursor row = office.database.open(form_let::table);
    row.go(letter);
    set_fields(row, values);
    ASSERT_TRUE(row.commit());
}

class AtWork : public ::testing::Test {
protected:
    Office office;
    const QString adams = office.add_client("Adams", "Ann");
    const QString baker = office.add_client("Baker", "Ben");
    Driver user{office};
};

} // namespace ksw::testing
