// Both ways of writing hold the folder's lock, since letters add entries without locking the client.
#include "clientpages/notebook.h"

#include "data/client.h"
#include "data/client_links.h"
#include "data/schema/auto.h"
#include "data/schema/comments.h"
#include "platform/fields/display.h"

#include <QScopeGuard>

namespace ksw {
namespace {

/// Another user may have started it since the client was reached.
bool find_notebook(SharedTables& tables) {
    // The cursor may already stand on the client's notebook, so it is refreshed first, and the
    // seek is the fallback. Both callers hold the writing lock here, so a false answer still holds
    // when they append a row.
    return tables.comments.refresh() || seek_client(tables.comments, tables.auto_);
}

QString driver_line(const Row& client) {
    // Both fields are padded to their full width, so the second begins at the same column whatever
    // the first holds. The closing hyphen is the one that the first entry's stamp runs on from.
    return "\r\nDriver : " + padded(client[auto_::spec_purp1], auto_::spec_purp1.width) +
           padded(client[auto_::spec_purp2], auto_::spec_purp2.width) + "\r\n\r\n-";
}

void append_notebook(SharedTables& tables, const QString& header) {
    append_for_client(tables.comments, tables.auto_);
    tables.comments.set(comments::comments, header);
}

} // namespace

QString entry_stamp(const QDateTime& moment, const QString& initials) {
    return "---    " + stamp_text(moment) + "    By: " + without_trailing_blanks(initials) + "\n\r";
}

bool is_entry(const QString& text) {
    return text.size() > 1;
}

QString with_entry(const QString& notebook, const QString& entry) {
    // A notebook "A\r\n-" with the entry "Hi" becomes "A\r\n-Hi\r\n-", so the text ends in a
    // hyphen again for the next entry.
    return is_entry(entry) ? without_trailing_blanks(notebook) + entry + "\r\n-" : notebook;
}

tables::Outcome start_notebook(SharedTables& tables) {
    tables::Cursor& client = tables.auto_;
    const auto lock = tables.database().lock_for_writing();
    // Checked under the lock, so two desks cannot both find the notebook missing and each add one.
    if (!client.refresh() || find_notebook(tables))
        return {};

    const tables::FieldNames hand_off = names_of({auto_::spec_purp1, auto_::spec_purp2});
    const bool has_driver = !is_blank(client, auto_::spec_purp1) && !is_work_comp_case(client);
    // The heading has to be composed before the driver fields are cleared below, since it takes
    // their text.
    append_notebook(tables, notes_heading(client) + (has_driver ? driver_line(client) : QString()));
    // Declared after the lock and so destroyed before it: on a refusal or an exception the rows
    // are put back while the lock is still held.
    auto undo = qScopeGuard([&] {
        tables.comments.revert_row();
        client.revert_row(hand_off);
    });
    std::vector changes{tables::Changes::row(tables.comments)};
    if (has_driver) {
        client.clear(auto_::spec_purp1);
        client.clear(auto_::spec_purp2);
        // Naming the two fields keeps other pending edits in the client's row out of this commit.
        changes.push_back(tables::Changes::row(client, hand_off));
    }
    tables::Outcome outcome = tables.database().commit(changes);
    if (outcome)
        undo.dismiss();
    return outcome;
}

tables::Outcome commit_with_entry(SharedTables& tables, std::vector<tables::Changes> changes,
                                  const QString& entry) {
    tables::Cursor& notebook = tables.comments;
    // A part refers to its cursor by pointer. The notebook may therefore be listed before the
    // entry is set, and it must not be listed twice.
    if (std::none_of(changes.begin(), changes.end(),
                     [&](const auto& part) { return part.cursor == &notebook; }))
        changes.emplace_back(notebook);
    if (!is_entry(entry))
        return tables.database().commit(changes);

    const auto lock = tables.database().lock_for_writing();
    if (!find_notebook(tables))
        append_notebook(tables, notes_heading(tables.auto_));
    // Decides how a refusal is undone. Edits that were already pending must survive it, so just
    // the text goes back to `before`; an untouched or newly appended row is reverted whole.
    const bool was_modified = notebook.on_stored_row() && !notebook.changed_fields().empty();
    const QString before = notebook[comments::comments];
    auto undo = qScopeGuard([&] {
        if (was_modified)
            notebook.set(comments::comments, before);
        else
            notebook.revert_row();
    });
    notebook.set(comments::comments, with_entry(before, entry));
    tables::Outcome outcome = tables.database().commit(changes);
    if (outcome)
        undo.dismiss();
    return outcome;
}

} // namespace ksw
