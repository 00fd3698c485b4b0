// What a `Database` and its cursors share.
#pragma once

#include "platform/tables/database.h"
#include "platform/tables/storage/table.h"

namespace ksw::tables {

struct Session {
    Database& database;
    Folder folder;
    int retries = 30;
    bool read_checks = true;
    std::uint64_t views_set = 0;
    std::vector<CursorState*> cursors{};
    /// By `TableName::base`. A table is closed with the last cursor on it.
    std::map<std::string, std::weak_ptr<Table>> tables{};

    static Session& of(Database& database) { return *database.session_; }

    /// For each table that this user opens, and again when they change.
    void apply_read_checks(Table& table) const {
        if (IndexFile* index = table.index())
            index->set_read_checks(read_checks);
    }

    /// Null unless this user has it open.
    std::shared_ptr<Table> find_open(const TableName& name) const {
        const auto found = tables.find(name.base);
        return found == tables.end() ? nullptr : found->second.lock();
    }

    /// Tries until `attempt` is not refused as locked, or the retries are used up.
    Outcome with_retries(std::optional<int> count, const std::function<Outcome()>& attempt) {
        for (int left = count.value_or(retries);; --left) {
            Outcome outcome = attempt();
            if (outcome.refusal != Refusal::locked || left <= 0)
                return outcome;
            folder.pause();
        }
    }
};

} // namespace ksw::tables
