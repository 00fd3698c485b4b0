// Every table calls the client's key as `auto` does, so that one field serves them all.
#include "data/client_links.h"

#include "data/schema/auto.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

namespace ksw {

bool go_to_client(tables::Cursor& clients, const QString& client_id) {
    if (clients.lookup("client_id", whole_key(auto_::client_id, client_id)) && clients.in_view())
        return true;
    clients.go_past_last();
    return false;
}

bool shares_case_number(const tables::Cursor& client) {
    tables::Cursor others = client.clone();
    others.set_view(
        {.order = "casenum", .range = whole_range(auto_::casenum, upper(client[auto_::casenum]))});
    for (others.first(); others.has_row() && others.record_number() == client.record_number();)
        others.next();
    return !is_blank(client, auto_::casenum) && others.has_row();
}

tables::KeyRange rows_of_client(const Row& client) {
    // Without a client the blank key would stand for the detached rows.
    return whole_range(auto_::client_id, client.has_row() ? client[auto_::client_id] : "-");
}

bool seek_client(tables::Cursor& child, const Row& client) {
    return child.seek(rows_of_client(client).first);
}

void append_for_client(tables::Cursor& child, const Row& client) {
    child.append();
    child.set(auto_::client_id, client[auto_::client_id]);
}

} // namespace ksw
