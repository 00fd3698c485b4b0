// The desk's changes, each a commit through the engine on the real files.
#include "torture/engine/desk.h"

#include "platform/tables/maintenance.h"
#include "support/disk/fragile_files.h"
#include "torture/engine/process.h"

#include <random>

namespace ksw::tools {

using namespace tables;

namespace {

// Mixes both numbers, so desks of the same run act differently, while the same pair gives the same
// choices again.
std::mt19937 seeded(const Shift& shift) {
    std::seed_seq seeds{shift.seed, shift.number};
    return std::mt19937(seeds);
}

class Desk {
public:
    explicit Desk(const Shift& shift)
        : shift_(shift), random_(seeded(shift)), database_(shift.folder, files_) {
        files_.ignores_sync = shift.ignores_sync;
        files_.before_write = [this] {
            // Counts down to the fatal write: 1 dies before the first write, while 0 steps to -1
            // and does not end the desk.
            if (--shift_.fatal_write == 0) {
                // Must come before the death: killing a process does not by itself take away what
                // it has already handed to the system.
                files_.cut_power(random_);
                die_at_once();
            }
        };
        database_.set_retries(2);
        rows_ = database_.open(rows_table, "id");
        entries_ = database_.open(entries_table);
    }

    void do_something() {
        // Drops the locks and unsaved values of the last change. After a refusal they would
        // otherwise still be there and mix with the next change.
        database_.unlock_all();
        rows_.revert();
        entries_.revert();
        // Process 12 gives its 345th change the mark "<12.345>". The count rises at every turn,
        // even one that ends without a commit, so a process does not use a mark twice.
        mark_ = '<' + std::to_string(shift_.number) + '.' + std::to_string(++changes_) + '>';
        row_ = row_id(static_cast<int>(random_() % row_count));
        // Of 100 draws, about 25 are notes, 35 edits, 20 guesses and 20 memos.
        const auto chance = random_() % 100;
        if (chance < 25) {
            add_entry("note", "");
            attempt("note", [&] { return entries_.commit(); });
        } else if (chance < 60) {
            go_to_row();
            // Without the lock the turn ends here, and the parent hears nothing of this mark.
            if (rows_.lock_row())
                change_row("edit");
        } else if (chance < 80) {
            go_to_row();
            change_row("guess");
        } else {
            // Held to the end of the block, so that it covers reading the row as well as
            // committing it.
            const auto writing = database_.lock_for_writing();
            go_to_row();
            change_row("memo");
        }
    }

private:
    void go_to_row() {
        if (!rows_.seek(row_))
            throw std::logic_error("There is no row " + row_ + '.');
    }

    void change_row(const std::string& kind) {
        // Adds to the value just read. Were a commit accepted after another desk had changed the
        // row, one change would vanish from the count, and the audit would find fewer changes than
        // entries.
        rows_.set_value("count",
                        Decimal(static_cast<int>(std::get<Decimal>(rows_.value("count")).to_integer() + 1)));
        rows_.set_value("last", mark_);
        rows_.set_value("log", text_of(mark_));
        add_entry(kind, row_);
        // Both tables go in one commit: the audit expects a row and its entries to agree whenever
        // a desk is killed.
        attempt(kind, [&] { return database_.commit({rows_, entries_}); });
    }

    void add_entry(const std::string& kind, const std::string& row) {
        entries_.append();
        entries_.set_value("mark", mark_);
        entries_.set_value("kind", kind);
        entries_.set_value("row", row);
        entries_.set_value("note", text_of(mark_));
    }

    void attempt(const std::string& kind, const std::function<Outcome()>& commit) {
        // Said before the commit starts, so a desk killed within it leaves a change that the
        // parent knows of, with its fate open.
        tell_parent({"try", mark_, kind, kind == "note" ? "" : row_});
        tell_parent({commit() ? "done" : "refused", mark_});
    }

    Shift shift_;
    std::mt19937 random_;
    // Declared before the database, which is built on it and so must be destroyed first.
    testing::FragileFiles files_;
    Database database_;
    Cursor rows_, entries_;
    int changes_ = 0;
    std::string mark_, row_;
};

Structure rows_structure() {
    return Structure({{"id", FieldType::text, 4},
                      {"count", FieldType::number, 9},
                      {"last", FieldType::text, 16},
                      {"log", FieldType::memo}});
}

Structure entries_structure() {
    return Structure({{"mark", FieldType::text, 16},
                      {"kind", FieldType::text, 6},
                      {"row", FieldType::text, 4},
                      {"note", FieldType::memo}});
}

} // namespace

std::string row_id(int index) {
    return 'R' + std::to_string(index + 1);
}

std::string text_of(const std::string& mark) {
    // Seeded from the mark alone, so the audit can build the expected text again without being
    // told it. This relies on `std::hash` giving the same value in every process of the run.
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(mark)));
    std::string text = mark;
    for (auto length = random() % 1200; length > 0; --length)
        text += static_cast<char>('a' + random() % 26);
    return text;
}

void make_desk_tables(Database& database) {
    int next = 0;
    create_table(database, rows_table, rows_structure(), {{"id", "id"}, {"last", "UPPER(last)"}},
                 [&next](Record& row) {
                     row.set_value("id", row_id(next));
                     row.set_value("count", Decimal(0));
                     return next++ < row_count;
                 });
    create_table(database, entries_table, entries_structure(), {{"mark", "mark"}, {"row", "row+mark"}});
}

void work_at_desk(const Shift& shift) {
    // The loop has no end of its own: the desk leaves it by dying or by an exception, which
    // `torture_desk` reports.
    for (Desk desk(shift);;)
        desk.do_something();
}

} // namespace ksw::tools
