// An office with two clients before the sample, and the steps that the main screen's tests repeat.
#pragma once

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/notes.h"
#include "platform/fields/display.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using namespace std::chrono_literals;

constexpr auto gold_pin = "Sets a bookmark for current client.";
constexpr auto blue_pin = "Pops up list of currently stored bookmarks.";

struct MainRoad : ::testing::Test {
    /// "date text" for each of the client's tasks.
    QStringList tasks(const QString& client_id) {
        QStringList lines;
        for (const Record& task : office.rows(notes::table, client_id))
            lines << date_text(task[notes::notedate]) + ' ' + task[notes::line];
        return lines;
    }

    static QString current(Driver& user) { return user.app().tables[auto_::client_id]; }
    static bool editing(Driver& user) { return user.enabled("Main_save_button"); }

    static void change(Driver& user, const Field& personal_field, const QString& text) {
        if (!editing(user))
            user.click("Client Personal Info.");
        user.enter(personal_field, text);
    }

    /// Leaves the new client ready for Save, and returns its key.
    static QString add_client(Driver& user, const QString& last, const QString& accident = "03/05/2010") {
        user.click("Add New Client");
        user.answer("Are You Sure You Want To ADD A New Client At This Time?", "Yes");
        user.keys(last);
        user.enter(auto_::accdate, accident);
        user.enter(auto2::govt, "N");
        user.enter(auto2::english_sp, "Y");
        user.enter(auto2::handledby, "OM");
        return current(user);
    }

    /// Whether another user could lock the client now.
    bool is_free(const QString& client_id) {
        tables::Cursor clients = office.database.open(auto_::table, "client_id");
        return clients.seek(client_id.toStdString()) && clients.lock_row(0);
    }

    Office office;
    /// Its statute is stored as Save would compute it.
    QString adams = office.add_client("Adams", "Ann",
                                      {{auto_::accdate, QDate(2009, 6, 1)},
                                       {auto_::statute, QDate(2011, 5, 2)},
                                       {auto2::statutex, QDate(2011, 5, 2)}});
    QString baker = office.add_client("Baker", "Bob", {{auto_::accdate, QDate(2009, 7, 1)}});
};

} // namespace ksw::testing
