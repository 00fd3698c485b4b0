// One commit: what it takes from which cursors, the checks on it, and telling the cursors afterwards.
#pragma once

#include "platform/tables/cursors/cursor_state.h"
#include "platform/tables/storage/table_edit.h"

namespace ksw::tables {

class Commit {
public:
    explicit Commit(Session& session) : session_(session) {}

    /// Takes what is pending for the row, or for the named fields of it.
    void add(CursorState& cursor, RecordNumber record, const FieldNames& fields);
    /// Writes over what other users have changed instead of being refused.
    void overwrite() { overwrite_ = true; }
    Outcome run();

private:
    struct Item {
        CursorState* cursor;
        RecordNumber record;
        std::set<std::size_t> fields{};
        bool removes = false;
        RecordNumber stored_as = 0; ///< Stays 0 for a row that was appended and removed again.

        const PendingRow& pending() const { return *cursor->pending.find(record); }
    };
    using Edits = std::map<Table*, TableEdit>;

    Outcome check_sizes() const;
    Outcome attempt();
    Outcome stage(Item& item, TableEdit& edit);
    void store(Edits& edits);
    void settle(const Item& item, const std::string& stored);
    void announce(const Item& item, const std::string& stored);

    Session& session_;
    std::vector<Item> items_;
    std::map<std::pair<CursorState*, RecordNumber>, std::size_t> positions_;
    bool overwrite_ = false;
};

} // namespace ksw::tables
