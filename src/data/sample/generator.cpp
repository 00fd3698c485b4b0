// Invents the clients first, then streams their rows into one table after another.
#include "data/sample/generator.h"

#include "data/client.h"
#include "data/due_dates.h"
#include "data/keys.h"
#include "data/sample/generated_rows.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/tort_days.h"
#include "platform/tables/maintenance.h"

#include <deque>
#include <map>

namespace ksw {
namespace {

/// Leaves room among a year's 9,999 case numbers for clients that are added by hand.
constexpr int clients_a_year = 5000;
/// More would reach back before November 2000, and earlier dates count as missing.
constexpr int most_clients = 120'000;

// The first test that fits decides, so a client whose statute date has passed is never shown as
// open. Repeated entries set the odds: four of five such clients are settled. It reads `statute`,
// `today` and `work_comp`, which must be filled in before the call.
QString status_of(const InventedClient& client, Dice& dice) {
    if (client.statute < client.today)
        return dice.pick({"Settled", "Settled", "Settled", "Settled", "Sub Out"});
    if (client.work_comp)
        return dice.pick({"Open", "Open", "Litigate", "Settled", "Dropped"});
    return dice.pick({"Open", "Open", "Open", "Demand", "Negotiat", "Litigate", "Settled", "Rejected"});
}

std::vector<InventedClient> invent_clients(int count, QDate today) {
    // One year for each 5,000 clients begun, but at least three: 12,000 clients spread over 1,095
    // days, and 120,000 over 9,125.
    const qint64 days = std::max(3, count / clients_a_year + 1) * qint64{365};
    std::vector<InventedClient> clients(count);
    std::map<int, int> numbers_by_year;
    Dice dice(0);
    for (int i = 0; i < count; ++i) {
        InventedClient& client = clients[i];
        client.today = today;
        // Spreads the interviews evenly, from `days` ago to yesterday at the latest, and never
        // steps back in time. A count of 0 skips the loop, and with it this division.
        client.interview = today.addDays(i * days / count - days);
        // The afternoon, because the sample client came in the morning; and it has its year's first number.
        const int number = ++numbers_by_year[client.interview.year()] + 1;
        // One second per case number keeps the stamps of one day's clients apart, and so their
        // keys: number 2 is added at 13:00:02.
        client.added = QDateTime(client.interview, QTime(13, 0).addSecs(number), Qt::UTC);
        client.key = time_stamp_key(client.added);
        client.work_comp = dice.one_in(12);
        // Number 57 of 2024 becomes "24W0057" for a work injury and "24-0057" otherwise.
        client.casenum = QString::asprintf("%02d%c%04d", client.interview.year() % 100,
                                           client.work_comp ? 'W' : '-', number);
        client.last = dice.last_name();
        client.first = dice.first_name();
        client.middle = dice.one_in(3) ? QString() : dice.first_name();
        client.accident = client.interview.addDays(-dice.between(1, 45));
        client.statute = moved_off_weekend(client.accident.addDays(TortDays().tort1));
        client.status = status_of(client, dice);
    }
    return clients;
}

void extend_table(tables::Database& database, const GeneratedTable& generated,
                  const std::vector<InventedClient>& clients) {
    // The table is about to be written anew, so its present rows are copied out first and handed
    // back ahead of the invented ones.
    std::deque<Record> kept;
    for (const Row& row : database.open(generated.table))
        kept.push_back(Record::copy_of(row));

    const schema::Table& table = schema::table(generated.table);
    // Each table has its own dice, so a change to the rolls of one leaves the others alone. Adding
    // a field to the schema changes the seed.
    Dice dice(table.fields.size());
    const InventedClient* client = nullptr;
    auto next_client = clients.begin();
    int rows = 0;
    int number = 0;
    tables::create_table(database, table.name, table.structure, table.tags, [&](Record& row) {
        if (!kept.empty()) {
            row.copy_from(kept.front());
            kept.pop_front();
            return true;
        }
        // A loop rather than a single test, because a client may roll 0 rows and must then be
        // passed over. Both counters start at 0, so the first call fetches a client.
        while (number == rows) {
            if (next_client == clients.end())
                return false;
            client = &*next_client++;
            rows = dice.between(generated.fewest_rows, generated.most_rows);
            number = 0;
        }
        row.set(auto_::client_id, client->key);
        generated.fill(row, *client, number++, dice);
        return true;
    });
}

} // namespace

void generate_clients(tables::Database& database, int count, QDate today) {
    if (count < 0 || count > most_clients)
        throw tables::Error("The number of clients must be from 0 to " + std::to_string(most_clients) + ".");
    // After a run that was cut short, only `auto2` may show its clients.
    for (const std::string_view table : {auto_::table, auto2::table})
        for (const Row& client : database.open(table))
            if (!is_sample_client(client))
                throw tables::Error("The folder already holds clients; generate them into a new one.");

    // Invented once and shared by every table, which keeps keys, names and dates in agreement.
    const std::vector<InventedClient> clients = invent_clients(count, today);
    for (const GeneratedTable& table : generated_tables())
        extend_table(database, table, clients);
}

} // namespace ksw
