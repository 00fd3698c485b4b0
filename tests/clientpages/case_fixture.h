// A user on the first of two clients, and the steps that the tests of the case pages repeat.
#pragma once

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct CaseTest : ::testing::Test {
    /// Arrives at Adams anew, so that rows added to the office count, and turns to that tab.
    void open(const Target& page, const Target& tab) {
        user.go_to_client(adams);
        user.tab(page);
        user.tab(tab);
    }
    void open_tab(int number) { open("Client Info", QString::number(number)); }

    bool editing() const { return user.enabled("Main_save_button"); }
    void save() {
        user.click("Save");
        ASSERT_EQ(user.message(), "");
        ASSERT_FALSE(editing());
    }

    void take_contact(const Target& icon, const QString& company) {
        user.click(icon);
        user.double_click_line(company);
    }

    /// That field of each of the client's stored rows; without a client, of the detached ones.
    QStringList stored_texts(const QString& client_id, const Text& field) {
        QStringList texts;
        for (const Record& row : office.rows(field.table)) {
            if (row[auto_::client_id] == client_id)
                texts << row[field];
        }
        return texts;
    }

    Office office;
    const QString adams = office.add_client("Adams", "Ann", {{auto_::accdate, QDate(2010, 3, 1)}});
    const QString baker = office.add_client("Baker", "Bob", {{auto_::accdate, QDate(2009, 7, 1)}});
    Driver user{office};
};

} // namespace ksw::testing
