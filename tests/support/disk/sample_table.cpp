// Shared by the damage test and the fuzzers.
#include "support/disk/sample_table.h"

#include "platform/tables/maintenance.h"

namespace ksw::testing {

using namespace tables;

namespace {

// Builds a table whose rows follow from a number alone, then reads, changes and packs it on a
// simulated disk. `fill` and `change` serve both the building and the exercise, so the same
// numbers give the same values each time. The exercise gathers messages as it goes, and reads
// before it changes, and changes before it packs.
void fill(Row& row, int number) {
    const auto set = [&row](std::string_view field, const Value& value) {
        // A damaged table may have lost a field, and the others are still to be set.
        if (row.structure().find(field))
            row.set_value(field, value);
    };
    set("name", std::string(100, static_cast<char>('a' + number % 26)));
    set("born", std::chrono::year(1950 + number) / 2 / 3);
    set("owed", Decimal::scaled(number * 37 - 500, 2));
    set("open", number % 2 == 0);
    set("notes", std::string(static_cast<std::size_t>(number) * 3, 'n'));
}

void read_in_order(Database& database, const std::string& order) {
    Cursor rows = database.open("sample", order);
    for (const Row& row : rows)
        Record::copy_of(row);
    // The loop above has run off the end, so this walks the whole order backwards.
    while (rows.previous())
        rows.fraction();
    rows.go_fraction(0.4);
    // Without an order there is no key to seek.
    if (!order.empty())
        rows.seek(rows.key());
}

void change(Database& database, int salt) {
    Cursor rows = database.open("sample");
    // Twelve rows share three numbers: salt 20 gives 20, 21, 22, 20 and so on, hence repeated keys
    // in each tag.
    for (int i = 0; i < 12 && rows.has_row(); ++i, rows.next())
        fill(rows, salt + i % 3);
    rows.append();
    fill(rows, salt);
    if (rows.first())
        rows.remove();
    // Made an `Error` so that a refusal is gathered like any other failure.
    if (!rows.commit())
        throw Error("The commit to the sample was refused.");
}

} // namespace

std::unique_ptr<SimulatedDisk> disk_with_sample_table() {
    auto disk = std::make_unique<SimulatedDisk>();
    Database database("data", *disk);
    const Structure fields({{"name", FieldType::text, 120},
                            {"born", FieldType::date},
                            {"owed", FieldType::number, 7, 2},
                            {"open", FieldType::logical},
                            {"notes", FieldType::memo}});
    int count = 0;
    create_table(database, "sample", fields,
                 {{"name", "UPPER(name)+DTOS(born)"}, {"born", "born"}, {"owed", "owed"}},
                 [&count](Record& row) {
                     fill(row, count);
                     // True for the numbers 0 to 23, false at the 25th call.
                     return ++count <= 24;
                 });
    change(database, 20);
    return disk;
}

std::vector<std::string> exercise_sample_table(SimulatedDisk& disk) {
    Database database("data", disk);
    std::vector<std::string> faults = verify(database, "sample");
    const auto attempt = [&faults](const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            faults.emplace_back(error.what());
        }
    };
    // Each order is its own attempt, so a broken tag does not keep the others from being read.
    for (const char* order : {"", "name", "born", "owed"})
        attempt([&] { read_in_order(database, order); });
    attempt([&] { change(database, 5); });
    attempt([&] { pack(database, "sample"); });
    return faults;
}

} // namespace ksw::testing
