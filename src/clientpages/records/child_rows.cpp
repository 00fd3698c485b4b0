// Every table calls the client's key as `auto` does, so that one field serves them all.
#include "clientpages/records/child_rows.h"

#include "data/schema/auto.h"
#include "platform/fields/display.h"

namespace ksw {

tables::KeyRange rows_of_client(const Row& client) {
    // Without a client the blank key would stand for the detached rows.
    const std::string key = whole_key(auto_::client_id, client.has_row() ? client[auto_::client_id] : "-");
    return {key, key};
}

bool seek_client(tables::Cursor& child, const Row& client) {
    return child.seek(rows_of_client(client).first);
}

void append_for_client(tables::Cursor& child, const Row& client) {
    child.append();
    child.set(auto_::client_id, client[auto_::client_id]);
}

tables::Outcome detach_row(tables::Cursor& child, const std::vector<Field>& blanked) {
    if (!child.has_row())
        return {};
    tables::Cursor stored = child.clone();
    if (child.on_stored_row() && stored.go(child.record_number())) {
        stored.clear(auto_::client_id);
        for (const Field& field : blanked)
            stored.clear(field);
        if (tables::Outcome outcome = stored.commit(); !outcome)
            return outcome;
    }
    child.revert_row();
    child.go_past_last();
    return {};
}

} // namespace ksw
