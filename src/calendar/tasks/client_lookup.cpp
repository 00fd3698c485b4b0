// From a task's key to its case.
#include "calendar/tasks/client_lookup.h"

#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "platform/fields/display.h"

namespace ksw {

// Finds a task's case by its client_id, trying the live cases first and then the archived ones,
// which are searched only if their table existed when the lookup was built.
ClientLookup::ClientLookup(const SharedTables& tables) {
    cases_.push_back(tables.database().open(auto_::table, "client_id"));
    if (const std::string closed = archived(auto_::table); tables.database().exists(closed))
        cases_.push_back(tables.database().open(closed, "client_id"));
}

const Row* ClientLookup::client_of(const Row& task) {
    for (tables::Cursor& cases : cases_)
        if (cases.seek(whole_key(auto_::client_id, task[notes::client_id])))
            return &cases;
    return nullptr;
}

} // namespace ksw
