// What Save checks and what it stores.
#pragma once

#include "calendar/tasks/new_tasks.h"
#include "data/shared_tables.h"
#include "shell/run_state.h"

namespace ksw {

/// By the names as they are stored, so that renaming the sample is no way round its protection.
bool is_stored_sample_client(const tables::Cursor& client);
/// The message for the first mandatory field of a personal-injury case that is not filled in, or nothing.
QString missing_mandatory_field(const Row& client, const Row& extension, const RunState& state);

struct SaveRequest {
    TaskAuthor author;
    /// The dates that have had their tickler tasks.
    DateSnapshot before;
    bool work_comp_case = false;
    QString new_note{};
    /// The number that a new client was given. If it is still the client's, and another user has stored it
    /// meanwhile, the client gets the next free one.
    QString automatic_case_number{};
    /// The tasks of a first Save whose dates the driver's have replaced. They go, and are made anew.
    std::vector<RecordNumber> superseded_tasks{};
};

struct Saved {
    tables::Outcome outcome;
    std::vector<RecordNumber> tasks{}; ///< The new rows of `notes`.
    bool renumbered = false;
    /// Another client holds the case number that was typed; nothing was stored.
    bool duplicate_case_number = false;
};

/// Computes the statute, and stores all that is pending for the current client, the new note, the statute
/// task and the tickler tasks in one commit. After a refusal or an exception the rows are as the user left
/// them, so the call can be repeated.
[[nodiscard]] Saved save_client(SharedTables& tables, const SaveRequest& request);

struct Driver {
    QString casenumfromlookup, caseinfo_lookup, caseinfo_lookup2;
};

/// Stores the driver's number with a letter as the current client's, unless all five letters are taken, and
/// leaves the driver's name for the notebook.
tables::Outcome number_as_passenger(SharedTables& tables, const Driver& driver);

} // namespace ksw
