// Reading every mark back, and holding each client's rows against each other.
#include "torture/office/audit.h"

#include "data/schema/catalog.h"
#include "data/schema/comments.h"
#include "data/schema/let_prog.h"
#include "data/schema/notes.h"
#include "data/shared_tables.h"
#include "torture/office/clerk.h"

#include <QRegularExpression>
#include <QSet>

namespace ksw::tools {
namespace {

using Fate = Change::Fate;

/// What is stored of one client, in the live tables or in the archive.
struct Case {
    std::map<std::string_view, int> rows;
    QString number;
    std::map<std::string_view, int> counters;
    QStringList notebook_marks;
};
using Cases = std::map<QString, Case>;

QStringList marks_in(const QString& text) {
    static const QRegularExpression mark(R"(<\d+\.\d+>)");
    QStringList marks;
    for (const auto& match : mark.globalMatch(text))
        marks << match.captured();
    return marks;
}

Cases read_cases(tables::Database& database, bool in_archive) {
    Cases cases;
    for (const std::string_view table : archived_tables) {
        for (const Row& row : database.open(in_archive ? archived(table) : std::string(table))) {
            // A row from any of these tables opens a case, so a client whose main row is gone but
            // whose other rows remain still turns up, without a count for the main table.
            Case& found = cases[row[auto_::client_id]];
            ++found.rows[table];
            if (table == auto_::table)
                found.number = row[auto_::casenum];
            if (table == comments::table)
                found.notebook_marks << marks_in(row[comments::comments]);
            // The three counters lie in different tables, so the one that fits is picked here. An
            // empty field reads as 0, which matches a client without edits.
            for (const Text& counter : edit_counters) {
                if (counter.table == table)
                    found.counters[table] = row[counter].toInt();
            }
        }
    }
    return cases;
}

class Auditor {
public:
    Auditor(tables::Database& database, const Changes& changes)
        : database_(database), changes_(changes), live_(read_cases(database, false)),
          archive_(read_cases(database, true)) {}

    Audit run() {
        // Tasks are counted first because check_case() compares them with the notebook.
        // check_case() in turn counts the notebook entries that check_change() looks up.
        read_tasks_and_letters();
        for (Cases* cases : {&live_, &archive_}) {
            for (auto& [client_id, stored] : *cases)
                check_case(client_id, stored);
        }
        // Changes are sorted by their marks as text, so "<10.1>" comes before "<9.1>", and an
        // archive may precede the add of its client. The clients who may have left are therefore
        // gathered before a change is judged. An unknown fate counts too, as the change may have
        // been stored.
        for (const auto& [mark, change] : changes_) {
            if (change.kind == "delete" && change.fate != Fate::refused)
                may_be_deleted_ << change.client_id;
            if (change.kind == "archive" && change.fate != Fate::refused)
                may_be_archived_ << change.client_id;
        }
        for (const auto& [mark, change] : changes_)
            check_change(mark, change);
        check_locks();
        return audit_;
    }

private:
    void read_tasks_and_letters() {
        for (const Row& task : database_.open(notes::table)) {
            ++own_rows_[task[notes::line]];
            statute_tasks_[task[notes::client_id]] += task[notes::line] == "Statute Of Limitation";
        }
        for (const Row& letter : database_.open(let_prog::table))
            ++own_rows_[letter[let_prog::let_descri]];
    }

    // Live and archived clients share numbers_ and notebook_entries_, so a client stored in both
    // places collides with itself on the case number, and its marks count twice.
    void check_case(const QString& client_id, Case& stored) {
        if (stored.rows[auto_::table] == 0) {
            audit_.misplaced << client_id + " has left rows behind";
            return;
        }
        if (std::any_of(stored.rows.begin(), stored.rows.end(),
                        [](const auto& rows) { return rows.second > 1; }))
            audit_.duplicated << client_id + " has two rows in one table";
        if (const auto [first, is_new] = numbers_.emplace(stored.number, client_id); !is_new)
            audit_.duplicated << client_id + " has the case number of " + first->second;

        int edits = 0;
        for (const QString& mark : stored.notebook_marks) {
            ++notebook_entries_[mark];
            // Edits count whatever their fate, since a stored mark shows that the save took place.
            // A mark that no desk announced makes at() throw.
            edits += changes_.at(mark).kind == "edit";
        }
        const bool counters_agree =
            std::all_of(edit_counters.begin(), edit_counters.end(),
                        [&](const Text& counter) { return stored.counters[counter.table] == edits; });
        // The first statute task belongs to the add, and an edit brings one more: after two edits
        // the three counters must read 2 and the statute tasks 3.
        if (!counters_agree || statute_tasks_[client_id] != edits + 1 || stored.rows[auto2::table] == 0 ||
            stored.rows[comments::table] == 0)
            audit_.half_saved << client_id + "'s rows, notes and statute tasks disagree";
    }

    void check_change(const QString& mark, const Change& change) {
        const auto is_in = [&](Cases& cases) {
            return cases.contains(change.client_id) && cases[change.client_id].rows[auto_::table] > 0;
        };
        const bool is_live = is_in(live_), is_archived = is_in(archive_), is_gone = !is_live && !is_archived;
        const bool done = change.fate == Fate::done;
        const QString name = change.kind + ' ' + mark + " of " + change.client_id;

        if (change.kind == "add" &&
            ((is_live && is_archived) || (is_archived && !may_be_archived_.contains(change.client_id)) ||
             (done && is_gone && !may_be_deleted_.contains(change.client_id))))
            audit_.misplaced << name + " is not where it belongs";
        // These two store no mark, so the place where the client is now has to answer for them.
        if (change.kind == "archive" || change.kind == "delete") {
            if (done && !(change.kind == "archive" ? is_archived : is_gone))
                audit_.lost << name;
            return;
        }

        const bool has_own_row = change.kind == "task" || change.kind == "letter";
        const int found = has_own_row ? own_rows_[mark] : notebook_entries_[mark];
        // A notebook goes away with its client, so a missing mark is excused there. The rows of
        // tasks and letters must outlast the client.
        if (done && found == 0 && (has_own_row || !is_gone))
            audit_.lost << name;
        // A refused change may be found 0 times, any other at most once. For an unknown fate both
        // 0 and 1 pass.
        if (found > (change.fate == Fate::refused ? 0 : 1))
            audit_.duplicated << name + " is stored more often than it was done";
        // A letter to a client who has just left the live tables has no notebook to be stamped in.
        if (change.kind == "letter" &&
            (is_live ? notebook_entries_[mark] != found : notebook_entries_[mark] > found))
            audit_.half_saved << name + " is not in both the log and the notebook";
    }

    void check_locks() {
        for (const schema::Table& table : schema::all_tables()) {
            // The desks have ended by the time of the audit, so a lock that cannot be had was left
            // behind.
            if (database_.exists(table.name) && !database_.open(table.name).lock_table(0))
                audit_.locked << QString::fromUtf8(table.name) + " is still locked";
        }
    }

    tables::Database& database_;
    const Changes& changes_;
    Cases live_, archive_;
    std::map<QString, int> own_rows_, notebook_entries_, statute_tasks_;
    std::map<QString, QString> numbers_;
    QSet<QString> may_be_deleted_, may_be_archived_;
    Audit audit_;
};

} // namespace

// The tables are read one after another, so no desk may still be at work: a commit between two
// reads would look like half a save.
Audit audit(tables::Database& database, const Changes& changes) {
    return Auditor(database, changes).run();
}

} // namespace ksw::tools
