// Commits over three tables, one of them in a sub-folder, between every kind of maintenance job.
#include "torture/engine/workload.h"

#include "platform/tables/maintenance.h"

#include <random>

namespace ksw::tools {

using namespace tables;

namespace {

// `examine` goes through the tables in this fixed order, so equal folders give equal text.
const std::vector<std::string> all_tables{"clients", "notes", "closed/clients", "work"};
// The jobs pick the first entry by its index, and "last tag" drops it by its name, so order and
// names matter.
const std::vector<TagSpec> usual_tags{{"name", "UPPER(name)"}, {"owed", "owed"}};

Structure fields(int name_width) {
    return Structure({{"name", FieldType::text, name_width},
                      {"owed", FieldType::number, 9, 2},
                      {"text", FieldType::memo}});
}

// Long keys that share little, so that a few rows already split and free nodes on several levels.
void fill(Row& row, std::mt19937& random) {
    const auto letters = [&random](std::size_t count) {
        return std::string(count, static_cast<char>('a' + random() % 26)) + std::to_string(random());
    };
    // At most 99 letters and a ten-digit number, 109 characters, which fit both the width of 120
    // at creation and the 110 after "restructure".
    row.set_value("name", letters(60 + random() % 40));
    row.set_value("owed", Decimal::scaled(static_cast<std::int64_t>(random() % 100'000), 2));
    // About half the calls leave the memo alone, so a row being overwritten keeps the one it had.
    if (random() % 2 == 0)
        row.set_value("text", letters(random() % 700));
}

bool go_anywhere(Cursor& cursor, std::mt19937& random) {
    // The number runs from 1 to one past the stored rows: with 12 rows, a draw of 25 gives 25 % 13
    // + 1 = 13. Callers must therefore expect a refusal.
    return cursor.go(1 + static_cast<RecordNumber>(random() % 1000) % (cursor.stored_rows() + 1));
}

void require(const Outcome& outcome) {
    if (!outcome)
        throw std::logic_error("A commit to " + outcome.table + " was refused.");
}

WorkStep mixed_commit(unsigned seed) {
    return {"commit", [seed](Database& database, const Attempt& attempt) {
                // The generator is made anew in each run, so a repeated step draws the same
                // numbers.
                std::mt19937 random(seed);
                Cursor clients = database.open("clients");
                Cursor notes = database.open("notes");
                Cursor closed = database.open("closed/clients");
                // Up to three changes to clients and two to notes gather in the cursors before the
                // one commit.
                for (Cursor* cursor : {&clients, &clients, &clients, &notes, &notes}) {
                    if (random() % 3 == 0 || !go_anywhere(*cursor, random))
                        cursor->append();
                    fill(*cursor, random);
                }
                // Moves a row from one table to the other within a single commit; if only part of
                // it took effect, the row would be in both tables or in neither.
                if (go_anywhere(clients, random)) {
                    closed.append();
                    closed.copy_from(clients);
                    clients.remove();
                }
                // Only the commit is inside the attempt, so trying again neither draws new numbers
                // nor edits the rows a second time.
                attempt([&] { require(database.commit({clients, notes, closed})); });
            }};
}

WorkStep locked_write(unsigned seed) {
    return {"write", [seed](Database& database, const Attempt& attempt) {
                // Needs the "name" tag on notes, which "rebuild" keeps.
                Cursor notes = database.open("notes", "name");
                require(notes.lock_row());
                attempt([&] { require(notes.write_value("name", std::to_string(seed))); });
            }};
}

WorkStep job(std::string name, std::function<void(Database&)> run) {
    // The attempt is ignored, so a job that fails is not tried again within its step.
    return {std::move(name), [run = std::move(run)](Database& database, const Attempt&) { run(database); }};
}

WorkStep creation(const std::string& table, unsigned seed) {
    return job("create " + table, [=](Database& database) {
        std::mt19937 random(seed);
        int left = 12;
        create_table(database, table, fields(120), usual_tags, [&](Record& row) {
            fill(row, random);
            // True for the first 12 calls; the 13th still fills the row but answers false.
            return left-- > 0;
        });
    });
}

std::string as_text(const Value& value) {
    const auto* number = std::get_if<Decimal>(&value);
    const auto* text = std::get_if<std::string>(&value);
    return number ? number->to_string() : text ? *text : "";
}

void describe(Cursor cursor, std::string& contents) {
    for (const FieldSpec& field : cursor.structure().fields())
        contents += field.name + std::to_string(field.width);
    for (const TagSpec& tag : cursor.tags())
        contents += tag.expression;
    for (const Cursor& row : cursor) {
        // With the record number in the text, rows that only changed places also make a
        // difference.
        contents += '\n' + std::to_string(row.record_number());
        for (const FieldSpec& field : row.structure().fields())
            contents += '|' + as_text(row.value(field.name));
    }
}

} // namespace

std::vector<WorkStep> make_workload(unsigned seed) {
    std::mt19937 random(seed);
    const auto next_seed = [&random] { return static_cast<unsigned>(random()); };
    // The order matters: "copy" must come before the jobs that alter work, and "drop" before its
    // creation at the end.
    const std::vector<WorkStep> jobs{
        job("pack", [](Database& d) { pack(d, "clients"); }),
        job("pack again",
            [](Database& d) {
                pack(d, "clients",
                     [](const Row& row) { return std::get<std::string>(row.value("name")) < "x"; });
            }),
        job("copy", [](Database& d) { copy_rows(d.open("notes"), d, "work", {"owed"}); }),
        job("first tag", [](Database& d) { add_tag(d, "work", usual_tags[0]); }),
        job("append", [](Database& d) { append_from(d, "work", d.open("closed/clients")); }),
        job("restructure", [](Database& d) { change_structure(d, "closed/clients", fields(110)); }),
        job("last tag", [](Database& d) { drop_tag(d, "work", "name"); }),
        job("rebuild", [](Database& d) { rebuild_tags(d, "notes", {usual_tags[0]}); }),
        job("empty", [](Database& d) { empty_table(d, "work"); }),
        job("drop", [](Database& d) { drop_table(d, "work"); }),
        creation("work", next_seed()),
    };
    // The commits use these three tables, so they are created before anything else.
    std::vector<WorkStep> steps{creation("clients", next_seed()), creation("notes", next_seed()),
                                creation("closed/clients", next_seed()), mixed_commit(next_seed())};
    for (const WorkStep& next_job : jobs) {
        steps.push_back(next_job);
        // Zero to two commits follow each job, about a quarter of them locked writes. None touches
        // work, so they may fall where that table is absent.
        for (auto commits = random() % 3; commits > 0; --commits)
            steps.push_back(random() % 4 == 0 ? locked_write(next_seed()) : mixed_commit(next_seed()));
    }
    return steps;
}

FolderState examine(Database& database) {
    FolderState state;
    try {
        // One lock is held over all the tables, so the text shows them at a single moment.
        const auto reading = database.lock_for_reading();
        for (const std::string& table : all_tables) {
            // An absent table is no fault: work comes and goes during the workload.
            if (!database.exists(table))
                continue;
            state.contents += '\n' + table;
            describe(database.open(table), state.contents);
            for (std::string& fault : verify(database, table))
                state.faults.push_back(std::move(fault));
        }
    } catch (const Error& error) {
        // An error becomes a fault, and the text gathered before it is kept.
        state.faults.emplace_back(error.what());
    }
    return state;
}

} // namespace ksw::tools
