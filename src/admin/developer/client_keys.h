// Giving keys to clients and rows that come from before there were any.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"

#include <QDateTime>

#include <deque>
#include <map>
#include <set>

namespace ksw {

/// A client keeps its key, unless it has none or shares it with an earlier client. Only rows without a key
/// are linked, so no row is ever taken from the client that it belongs to.
class ClientKeyRebuild {
public:
    explicit ClientKeyRebuild(tables::Database& database);

    /// Mends the client that the cursor stands on, in one commit; call it for every client in stored order.
    /// Nothing when the client needed no mending.
    std::optional<tables::Outcome> mend(tables::Cursor& client, const QDateTime& now);

private:
    /// A table's rows without a key, by what else names their client.
    struct Strays {
        tables::Cursor rows;
        bool one_for_each_client;
        std::function<QString(const Row& client)> link_of;
        std::multimap<QString, RecordNumber> by_link;
    };

    void collect(std::string_view table, bool one_for_each_client,
                 const std::function<QString(const Row&)>& link_of_row,
                 std::function<QString(const Row&)> link_of_client);

    tables::Database& database_;
    std::deque<Strays> strays_;
    std::set<QString> keys_seen_;
};

} // namespace ksw
