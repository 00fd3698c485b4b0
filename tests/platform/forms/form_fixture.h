// A small table's worth of fields, and a user in front of a screen that shows them.
#pragma once

#include "platform/forms/kit.h"
#include "support/windows/user.h"

#include <gmock/gmock.h>

namespace ksw::forms {

namespace person {
inline constexpr Text name{"person", "name", 12};
inline constexpr Text state{"person", "state", 2};
inline constexpr Text tel{"person", "tel", 20};
inline constexpr Date born{"person", "born"};
inline constexpr Amount owes{"person", "owes", 11, 4};
inline constexpr Flag insured{"person", "insured"};
inline constexpr Memo story{"person", "story"};

inline tables::Structure structure() {
    return tables::Structure(
        {name.spec(), state.spec(), tel.spec(), born.spec(), owes.spec(), insured.spec(), story.spec()});
}
} // namespace person

class FormTest : public ::testing::Test {
protected:
    /// Opens the declaration over `row`, and leaves it waiting for the user.
    void open(const Item& content, const EditPolicy& policy = {}) { open({rows_of(row), policy}, content); }

    void open(const Scope& scope, const Item& content) {
        user.act([=, this] {
            Screen window(user.ui(), {.name = "test"}, scope);
            screen = &window;
            window.run(content);
        });
    }

    Record row{person::structure()};
    QStringList log;
    Screen* screen = nullptr;
    ManualClock clock{QDateTime({2024, 3, 13}, {9, 30})};
    testing::User user{clock};
};

} // namespace ksw::forms
