// The client as the older screens edit it: one working copy each of the `auto` row, the `auto2` row and the
// main defendant. It keeps no table open, so it outlasts a re-index.
#pragma once

#include "data/shared_tables.h"
#include "legacy/caseentry/records/row_copy.h"

#include <QDateTime>

namespace ksw {

class WorkingClient {
public:
    /// Loads the current client.
    explicit WorkingClient(SharedTables& tables);

    /// Reads the client on whom the shared `auto` stands, dropping what was typed. With none, all is blank.
    void load();
    /// Reads the main defendant again, and nothing else. It stays the same row for as long as that exists.
    void load_defendant();
    /// Copies with only what the current screens also give a new case, which the next `write_back` stores as
    /// a new client.
    void start_new(QDate today);

    bool adding() const { return adding_; }
    /// Whether a stored client is loaded.
    bool exists() const { return client_.record_number() != 0; }
    /// Whether that is the one on whom the shared `auto` stands.
    bool is_current() const { return client_.record_number() == tables_.auto_.record_number(); }
    /// Whether a stored client has the names and accident date that the copy shows.
    bool is_on_file() const;

    /// The copy of the `auto` row.
    const Row& row() const { return client_.row(); }
    /// The copy that holds a field of `auto`, `auto2` or `defends`; null for any other.
    Row* row_of(const Field& field);
    const Row* row_of(const Field& field) const;
    template <class F>
    typename F::Type operator[](const F& field) const {
        return (*row_of(field))[field];
    }
    template <class F>
    void set(const F& field, const typename F::Type& value) {
        row_of(field)->set(field, value);
    }
    /// The main defendant's row in `defends`; 0 for none.
    RecordNumber defendant_record() const { return defendant_.record_number(); }

    /// Under the client's lock, stores the changed fields of all three copies and the tasks that their dates
    /// call for in one commit, and loads the client again. A new client gets its key from `now` and becomes
    /// the current one, unless it `is_on_file` by then. After a refusal nothing is stored and the copies are
    /// as they were.
    tables::Outcome write_back(const QDateTime& now, const QString& comp_user);

private:
    void load_from(const tables::Cursor& client);

    SharedTables& tables_;
    RowCopy client_, extension_, defendant_;
    bool adding_ = false;
};

} // namespace ksw
