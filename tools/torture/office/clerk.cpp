// The steps that the main screen, the task screen and the letters take, without their windows.
#include "torture/office/clerk.h"

#include "clientpages/notebook.h"
#include "correspondence/letters/letter_log.h"
#include "data/file_names.h"
#include "data/sample/dice.h"
#include "data/schema/notes.h"
#include "mainscreen/commands/client_changes.h"
#include "mainscreen/records/archive.h"
#include "mainscreen/records/client_rows.h"
#include "mainscreen/records/save_client.h"
#include "shell/watched_dates.h"
#include "support/driver/watched_files.h"

#include <csignal>

namespace ksw::tools {
namespace {

/// Everybody works on the clients who have been there longest.
constexpr int busy_clients = 5;

class Clerk {
public:
    // The seed fills the upper 32 bits and the shift number the lower ones, so the desks of one
    // run throw different dice, and the same seed and number throw the same again.
    Clerk(const ClerkShift& shift, const Say& say)
        : shift_(shift), say_(say), dice_(quint64(shift.seed) << 32 | shift.number),
          database_(to_path(shift.folder), files_), tables_(database_) {
        // With a fatal write of 3 the count falls to 2, 1 and 0, and the process dies before the
        // third write. SIGKILL cannot be caught, so no destructor gets to tidy up.
        files_.before_write = [this] {
            if (--shift_.fatal_write == 0)
                std::raise(SIGKILL);
        };
        tables_.openfile(1);
    }

    void do_something() {
        // Whatever the last round left unsaved or locked is dropped here, before the next client
        // is visited.
        revert_client(tables_);
        database_.unlock_all();
        mark_ = QString("<%1.%2>").arg(shift_.number).arg(++changes_);
        const int chance = dice_.between(1, 100);
        // Of 100 throws, 8 add a client, 37 edit, 15 write a note, 15 make a task, 17 log a
        // letter, 6 archive and 2 delete. When no client can be visited the throw becomes an add,
        // which fills an empty office.
        if (chance <= 8 || !visit_busy_client())
            add();
        else if (chance <= 45)
            edit();
        else if (chance <= 60)
            write_note();
        else if (chance <= 75)
            make_task();
        else if (chance <= 92)
            attempt("letter", [&] { return log_letter(tables_, {client_id(), mark_, "OM", shift_.time}); });
        else if (chance <= 98)
            attempt("archive", [&] { return archive_client(database_, client_id()); });
        else
            attempt("delete", [&] { return delete_current_client(tables_); });
    }

private:
    QString client_id() const { return tables_[auto_::client_id]; }
    TaskAuthor author() const { return {"OM", shift_.time.date()}; }

    void attempt(const QString& kind, const std::function<tables::Outcome()>& change) {
        // Said before the change, so that a desk killed on the way leaves a change of unknown
        // fate. The key is read now because archiving or deleting takes the row away.
        say_({"try", mark_, kind, client_id()});
        say_({change() ? "done" : "refused", mark_});
    }

    bool go_to_busy_client() {
        const auto batch = database_.lock_for_reading();
        tables::Cursor clients = database_.open(auto_::table, "client_id");
        // A throw of 3 calls next() twice, for the third client. Keys are times written from the
        // year down, so the order by key puts the oldest first.
        for (int skipped = dice_.between(1, busy_clients); skipped > 1; --skipped)
            clients.next();
        return tables_.auto_.go(clients.record_number());
    }

    bool visit_busy_client() {
        if (!go_to_busy_client())
            return false;
        (void)add_missing_row(tables_, tables_.auto2);
        (void)add_missing_row(tables_, tables_.defends);
        return tables_.auto_.has_row();
    }

    void add() {
        append_new_client(tables_, shift_.time);
        shift_.time = QDateTime::fromString(client_id(), "yyyyMMddHH:mm:ss");
        tables_.set(auto_::clilname, dice_.last_name());
        tables_.set(auto_::accdate, QDate(2005, 1, 3));
        // A snapshot of the tables taken now would already hold the new accdate, so the one of a
        // new client is given instead.
        save("add", {.before = new_client_snapshot(), .automatic_case_number = tables_[auto_::casenum]});
    }

    /// As the first key typed into a box of the main screen does.
    bool begin_editing() {
        if (!tables_.auto_.lock_row(5))
            return false;
        const auto batch = database_.lock_for_reading();
        // Another desk may have saved since the visit. With stale rows, two desks could both read
        // 4 and both store 5, and one edit would be missing from the counters.
        for (tables::Cursor* rows : {&tables_.auto2, &tables_.defends, &tables_.comments})
            rows->refresh();
        return tables_.defends.has_row();
    }

    /// A week more also moves the statute, which gets another task.
    void edit() {
        if (!begin_editing())
            return;
        const DateSnapshot before = take_snapshot(tables_);
        for (const Text& counter : edit_counters)
            tables_.set(counter, QString::number(tables_[counter].toInt() + 1));
        tables_.set(auto_::accdate, tables_[auto_::accdate].addDays(7));
        save("edit", {.before = before});
    }

    void write_note() {
        if (begin_editing())
            save("note", {.before = take_snapshot(tables_)});
    }

    void save(const QString& kind, SaveRequest request) {
        request.author = author();
        request.new_note = entry_stamp(shift_.time, "OM") + mark_;
        attempt(kind, [&] { return save_client(tables_, request).outcome; });
    }

    void make_task() {
        tables::Cursor tasks = tables_.open(notes::table);
        append_task(tasks, task_owner(tables_.auto_), {.due = shift_.time.date(), .line = mark_}, author());
        attempt("task", [&] { return tasks.commit(); });
    }

    ClerkShift shift_;
    const Say& say_;
    Dice dice_;
    // The order of these three matters: the database is built on the files, and the tables on the
    // database.
    testing::WatchedFiles files_;
    tables::Database database_;
    SharedTables tables_;
    int changes_ = 0;
    QString mark_;
};

} // namespace

void work_shift(const ClerkShift& shift, const Say& say) {
    for (Clerk clerk(shift, say);;)
        clerk.do_something();
}

} // namespace ksw::tools
