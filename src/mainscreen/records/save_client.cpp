// A date is never stored without its tasks, nor a task without its date.
#include "mainscreen/records/save_client.h"

#include "calendar/tasks/ticklers.h"
#include "clientpages/notebook.h"
#include "clientpages/records/child_rows.h"
#include "clientpages/statute.h"
#include "data/client.h"
#include "data/client_links.h"
#include "data/schema/notes.h"
#include "mainscreen/records/case_number.h"
#include "mainscreen/records/client_rows.h"
#include "platform/fields/display.h"
#include "shell/watched_dates.h"

namespace ksw {
namespace {

using tables::Cursor;

// An empty `QDate` sorts before every real one and so counts as missing too. The tenth of November
// 2000 is missing, the eleventh is not.
bool is_missing(QDate date) {
    return date < QDate(2000, 11, 11);
}

/// Takes back what Save itself writes into the rows, unless it was stored. Were `statutex` left as computed,
/// the next attempt would see no change and make no statute task.
class ComputedFields {
public:
    // This must be built when `auto_` and `auto2` both stand on their rows and before Save writes
    // into them, since the values it finds are the ones it puts back.
    explicit ComputedFields(SharedTables& tables) : tables_(tables) {
        for (const Field& field :
             std::array<Field, 4>{auto_::casenum, auto_::statute, auto2::statutex, auto2::dateofrej})
            before_.emplace_back(field, tables.cursor_of(field).value(field.stored_name()));
    }
    ComputedFields(const ComputedFields&) = delete;
    ComputedFields& operator=(const ComputedFields&) = delete;
    // This runs on an early return and on an exception alike. Equal values are left alone, so that
    // an untouched field is not written again.
    ~ComputedFields() {
        for (const auto& [field, value] : before_) {
            Cursor& row = tables_.cursor_of(field);
            if (row.has_row() && row.value(field.stored_name()) != value)
                row.set_value(field.stored_name(), value);
        }
    }

    // With the list empty the destructor has nothing to put back.
    void keep() { before_.clear(); }

private:
    SharedTables& tables_;
    std::vector<std::pair<Field, tables::Value>> before_;
};

/// The statute must follow what is stored now, and a row that could not be added on arrival is added here.
void read_extension(SharedTables& tables) {
    const QString client_id = tables[auto_::client_id];
    // Appending is the last resort, for a client who has no stored extension under this key.
    if (tables.auto2.refresh() || tables.auto2.seek(whole_key(auto2::client_id, client_id)))
        return;
    tables.auto2.append();
    tables.auto2.set(auto2::client_id, client_id);
}

// This acts only while the client still has the number handed out automatically; one that the user
// typed over it is left to `takes_anothers_case_number`. The request's number must be empty for a
// client already stored, whose own row would otherwise count as the taker.
bool renumber_if_taken(SharedTables& tables, const SaveRequest& request) {
    const QString& number = request.automatic_case_number;
    if (number.isEmpty() || tables[auto_::casenum] != number || !is_case_number_taken(tables, number))
        return false;
    tables.set(auto_::casenum, next_case_number(tables, request.author.today));
    return true;
}

/// A number typed on a page may have been stored for another client since it was checked there.
bool takes_anothers_case_number(const SharedTables& tables) {
    // An unchanged number on a stored client is not checked, so two old cases that share one can
    // still be saved.
    const tables::FieldNames changed = tables.auto_.changed_fields();
    const bool typed = tables.auto_.on_new_row() || std::find(changed.begin(), changed.end(),
                                                              auto_::casenum.stored_name()) != changed.end();
    return typed && shares_case_number(tables.auto_);
}

// This is the date on file, whatever is pending in the field.
QDate stored_date(const SharedTables& tables, const Date& field) {
    return Date::decode(tables.cursor_of(field).stored_value(field.stored_name()));
}

// A pending task counts as on file when this client has a stored one with the same `line` and
// `notedate`; the same line on another date is kept. `tasks` is left on whichever row was visited
// last.
void drop_tasks_on_file(const SharedTables& tables, Cursor& tasks) {
    for (const RecordNumber record : tasks.changed_rows()) {
        tasks.go(record);
        Cursor on_file = tables.open(notes::table, "client_id");
        on_file.set_range(rows_of_client(tables.auto_));
        if (on_file.locate([&tasks](const Row& task) {
                return task[notes::line] == tasks[notes::line] &&
                       task[notes::notedate] == tasks[notes::notedate];
            }))
            tasks.revert_row();
    }
}

/// A date that was stored since the snapshot has no tasks yet if it came from one of this user's other
/// screens, but has them if it came from a colleague's Save.
void append_owed_tasks(SharedTables& tables, Cursor& tasks, const SaveRequest& request) {
    for (const WatchedDate& watched : watched_dates) {
        // Only dates that this Save leaves as they are on file are handled here. A date with a
        // pending change gets its tasks from the loop in `store_statute_and_tasks`, and would
        // otherwise be passed on twice.
        if (watched.field != auto_::statute && tables[watched.field] == stored_date(tables, watched.field))
            auto_trig_from_mainscr(tasks, {tables.auto_, tables.auto2}, watched.field,
                                   request.before.*watched.snapshot, request.author);
    }
    // This comes before the tasks for the present changes are appended, so it can drop only the
    // owed ones.
    drop_tasks_on_file(tables, tasks);
}

void store_statute_and_tasks(SharedTables& tables, Cursor& tasks, const SaveRequest& request,
                             const TortDays& days) {
    // Superseded tasks mean that the client was stored once already but its tasks are to be made
    // again, so it is treated as new although its row is on file.
    const bool anew = !request.superseded_tasks.empty();
    const bool is_new = anew || tables.auto_.on_new_row();
    // The statute is computed first because it is itself among the dates that the steps below
    // read.
    const bool statute_changed = store_statute(tables.auto_, tables.auto2, days, request.work_comp_case);
    if (!is_new)
        append_owed_tasks(tables, tasks, request);
    // When tasks are made anew, the statute needs its task even if its date did not move, since
    // the old one is removed.
    if (statute_changed || anew)
        append_statute_task(tasks, tables.auto_, request.author);
    for (const WatchedDate& watched : watched_dates) {
        // A new client has no earlier date on file, and one whose tasks are made anew has the
        // present date there, so both compare with the snapshot. For others, a date on file of 1
        // March now changed to 5 March is passed on with 1 March as the date before.
        const QDate before = is_new ? request.before.*watched.snapshot : stored_date(tables, watched.field);
        auto_trig_from_mainscr(tasks, {tables.auto_, tables.auto2}, watched.field, before, request.author);
    }
}

} // namespace

bool is_stored_sample_client(const Cursor& client) {
    QString names;
    // The three names are joined without spaces and put in capitals, so `sample_client_names` must
    // be written in that form and order.
    for (const Text& field : {auto_::clifname, auto_::climname, auto_::clilname})
        names += Text::decode(client.stored_value(field.stored_name()));
    return names.toUpper() == sample_client_names;
}

QString missing_mandatory_field(const Row& client, const Row& extension, const RunState& state) {
    // The order decides which field is named when several are missing: without a case number and
    // an accident date, the message speaks of "Case Number". Those two are required in every run,
    // the other four only when their setting is on.
    const std::array<std::pair<bool, const char*>, 6> checks{{
        {is_blank(client, auto_::casenum), "Case Number"},
        {is_missing(client[auto_::accdate]), "Accident Date"},
        {state.mandatory_govt && is_blank(extension, auto2::govt), "Gov't Claim"},
        {state.speak_english_mandatory && is_blank(extension, auto2::english_sp), "English ?"},
        {state.intview_date_mandatory && is_missing(client[auto_::dateofinte]), "Interview Date"},
        {state.intview_by_mandatory && is_blank(extension, auto2::handledby), "Interviewed By"},
    }};
    for (const auto& [missing, name] : checks) {
        if (missing)
            return name + QString(" Field Is Mandatory (See Tab 2)");
    }
    return {};
}

Saved save_client(SharedTables& tables, const SaveRequest& request) {
    // Before anything is touched: lost or damaged counts refuse the whole Save.
    const TortDays days = read_tort_days(tables.ksw_start_dir());
    // Held until the function returns, so no other user can take a number between the checks and
    // the commit. `next_case_number` asks for a read lock inside it.
    const auto lock = tables.database().lock_for_writing();
    read_extension(tables);
    // It stands after `read_extension`, so that it remembers the fresh `auto2` row, and before the
    // renumbering, so that a refused Save gives the old number back.
    ComputedFields computed(tables);
    const bool renumbered = renumber_if_taken(tables, request);
    if (takes_anothers_case_number(tables))
        return {.outcome = {tables::Refusal::changed_by_another, std::string(auto_::table),
                            std::string(auto_::casenum.stored_name())},
                .duplicate_case_number = true};

    Cursor tasks = tables.open(notes::table);
    store_statute_and_tasks(tables, tasks, request, days);
    // Listed before the superseded tasks are removed, since those removals are pending changes in
    // the same cursor and must not be reported as new tasks.
    std::vector<RecordNumber> new_tasks = tasks.changed_rows();
    for (const RecordNumber task : request.superseded_tasks) {
        if (tasks.go(task))
            tasks.remove();
    }

    std::vector<tables::Changes> changes = changes_of_client(tables);
    changes.emplace_back(tasks);
    // Rows, tasks and note go in together, so a refusal stores none of them. The new tasks then
    // vanish with their local cursor, and `computed` takes back its fields.
    const tables::Outcome outcome = commit_with_entry(tables, changes, request.new_note);
    if (!outcome)
        return {outcome};
    computed.keep();
    // The list holds the numbers the tasks had while pending. Going to each by that number and
    // reading it again gives the number of the stored row.
    for (RecordNumber& task : new_tasks) {
        tasks.go(task);
        task = tasks.record_number();
    }
    return {outcome, new_tasks, renumbered};
}

tables::Outcome number_as_passenger(SharedTables& tables, const Driver& driver) {
    // The lock keeps the letter that is found free until it is stored.
    const auto lock = tables.database().lock_for_writing();
    Cursor client = tables.auto_.clone();
    if (!driver.caseinfo_lookup.isEmpty()) {
        client.set(auto_::spec_purp1, driver.caseinfo_lookup);
        client.set(auto_::spec_purp2, driver.caseinfo_lookup2);
    }
    // With "08-0145A" taken, the driver's "08-0145" gives "08-0145B". When no letter is free the
    // client keeps its number, and the driver's details are still committed.
    if (const auto number = passenger_case_number(tables, driver.casenumfromlookup))
        client.set(auto_::casenum, *number);
    return client.commit();
}

} // namespace ksw
