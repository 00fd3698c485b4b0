// A newly installed data folder that lasts as long as a test, and the office's clock.
#pragma once

#include "data/new_rows.h"
#include "platform/fields/clock.h"
#include "platform/tables/database.h"

#include <QDir>
#include <QTemporaryDir>

namespace ksw::testing {

/// As installed, it holds the sample client and one user with every right, at the highest security level.
class Office {
public:
    static constexpr auto user_name = "Office Manager/Supervisor";
    static constexpr auto user_initials = "OM";
    /// That user's, for the login and for each right.
    static constexpr auto password = "PASS";
    static constexpr auto master_password = "TALC";
    static constexpr auto telephone_delete_password = "ERASE1";

    /// The clock stands at 10:00 on Wednesday, March 10, 2010.
    Office();

    struct Passwords {
        QString enter_prog = password, delete_cli = password, money_info = password, tab1passw = password;
    };
    /// Returns the user's row number.
    RecordNumber add_user(const QString& name, const QString& initials, const Passwords& passwords);
    RecordNumber add_user(const QString& name, const QString& initials) {
        return add_user(name, initials, {});
    }

    /// An open road case with the next case number ("10-0001"), its `auto2` row and no dates but today as the
    /// interview. `values` may be fields of `auto` and of `auto2`. Returns the `client_id`.
    QString add_client(const QString& last, const QString& first,
                       std::initializer_list<FieldValue> values = {});
    /// Stores a row in the table of the first field.
    RecordNumber add_row(std::initializer_list<FieldValue> values);
    /// Changes the client's first row in the table of each field, as another user would.
    void change(const QString& client_id, std::initializer_list<FieldValue> values);
    void set_marker(const QString& name, bool present = true);

    /// What is stored now, in stored order; for a client table, optionally only one client's rows.
    std::vector<Record> rows(std::string_view table);
    std::vector<Record> rows(std::string_view table, const QString& client_id);
    /// A field of the client's first row in the field's table. Throws when there is no such row.
    template <class F>
    typename F::Type stored(const QString& client_id, const F& field) {
        return first_row(field.table, client_id)[field];
    }
    QString sample_client_id();
    /// Locks the client's first row of that table as a colleague would, until the cursor goes.
    [[nodiscard]] tables::Cursor locked(const QString& client_id, std::string_view table);

    /// A new, empty folder beside the data folder.
    QDir make_folder();

private:
    tables::Cursor first_row(std::string_view table, const QString& client_id);

    QTemporaryDir root_;
    int clients_ = 0, folders_ = 0;

public:
    const QDir folder;
    ManualClock clock;
    /// A user of its own. A cursor that is kept open on it stands in the way of exclusive use.
    tables::Database database;
};

} // namespace ksw::testing
