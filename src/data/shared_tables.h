// The tables that stay open for the whole run. Every screen sees the same rows, orders and filters in them.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"

#include <QDir>

namespace ksw {

/// The folder, inside the data folder, of the archived cases.
inline constexpr std::string_view archive_folder = "ksw_closed_files";
/// The tables that it holds.
inline constexpr std::array<std::string_view, 7> archived_tables{"auto",     "auto2",   "comments", "clidocs",
                                                                 "expenses", "defends", "pass"};

/// "ksw_closed_files/auto", as `Database::open` takes it.
std::string archived(std::string_view table);
/// Makes the archive folder and an empty copy of each table that it lacks, and widens an older copy to hold
/// every field of its live table. Throws `tables::InUse` when such a copy is open elsewhere.
void complete_archive_folder(tables::Database& database);

/// The cursors keep their addresses for as long as this lives; they can be used while it `is_open`.
/// All of them buffer: a change that must be stored at once goes through `Cursor::write`.
class SharedTables {
public:
    /// Opens nothing yet.
    explicit SharedTables(tables::Database& database) : database_(database) {}
    SharedTables(const SharedTables&) = delete;
    SharedTables& operator=(const SharedTables&) = delete;

    /// Opens every table afresh, dropping filters, locks and pending changes; stands `usesys` on the row
    /// `qm_recno` and marks that user as on line. In archive mode the `archived_tables` come from the archive
    /// folder. When a table cannot be opened it throws, and what was open stays as it was.
    void openfile(RecordNumber qm_recno, bool using_closed_dir = false);
    void close();
    bool is_open() const { return open_; }
    bool using_closed_dir() const { return using_closed_dir_; }

    tables::Database& database() const { return database_; }
    /// The data folder.
    QDir ksw_start_dir() const;
    /// Where the case tables are: the data folder, or in archive mode the archive folder.
    QDir data_dir() const;

    /// A cursor of one's own on any table, from the archive folder where the mode calls for that.
    tables::Cursor open(std::string_view table, std::string_view order = {}) const;
    /// Without regard to case; null for an alias that is not open.
    tables::Cursor* find(std::string_view alias);
    const tables::Cursor* find(std::string_view alias) const;
    /// The cursor named after the field's table. Throws `tables::Error` when that is not open.
    tables::Cursor& cursor_of(const Field& field);
    const tables::Cursor& cursor_of(const Field& field) const;

    template <class F>
    typename F::Type operator[](const F& field) const {
        return cursor_of(field)[field];
    }
    template <class F>
    void set(const F& field, const typename F::Type& value) {
        cursor_of(field).set(field, value);
    }

    /// Stands `usesys` on the logged-in user's row, and marks that user as on line.
    void set_user(RecordNumber qm_recno);
    /// Stores the on-line flag of the logged-in user, wherever `usesys` stands.
    tables::Outcome mark_online(bool online);

    /// The current client, in name order. `auto2`, `defends`, `clidocs`, `comments` and `pass` follow it.
    tables::Cursor auto_;
    tables::Cursor auto2;
    tables::Cursor defends;
    tables::Cursor settings;
    tables::Cursor usesys;
    tables::Cursor rolodex;
    tables::Cursor clidocs;
    tables::Cursor docs_4_pass; ///< `clidocs` again, following `pass`.
    tables::Cursor comments;
    tables::Cursor expenses; ///< Does not follow the client.
    tables::Cursor pass;
    tables::Cursor notes;
    tables::Cursor offices;
    std::optional<tables::Cursor> sr1; ///< A data folder may lack it.
    tables::Cursor lookup_driver; ///< `auto` again, for picking a client without leaving the current one.

private:
    tables::Database& database_;
    RecordNumber user_row_ = 0;
    bool open_ = false;
    bool using_closed_dir_ = false;
};

} // namespace ksw
