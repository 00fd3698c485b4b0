// Logging and stamping a letter.
#include "correspondence/letters/letter_log.h"

#include "data/schema/comments.h"
#include "data/schema/let_prog.h"
#include "platform/fields/display.h"

namespace ksw {
namespace {

using tables::Cursor;

/// Notes that this user is in the middle of editing began from the text without the stamp, so their Save
/// would now be refused. They get the stamp too, and stay pending.
void stamp_pending_notes(Cursor& shown, RecordNumber notes, const QString& before, const QString& stamp) {
    // The shared cursor may stand on another client's notes, which this stamp does not concern.
    if (shown.record_number() != notes)
        return;
    const std::string field(comments::comments.stored_name());
    const tables::FieldNames pending = shown.changed_fields();
    // The stamp is added only when the notes are being edited and that edit began from exactly the
    // text that was stamped.
    if (std::count(pending.begin(), pending.end(), field) == 0 ||
        Memo::decode(shown.stored_value(field)) != before)
        return;
    // The typed text is taken before the revert, which drops it. Only this field is reverted, so
    // other pending changes stay; the refresh then brings in the stamped text as the new starting
    // point.
    const QString typed = shown[comments::comments];
    shown.revert_row({field});
    shown.refresh();
    shown.set(comments::comments, typed + stamp);
}

} // namespace

QString letter_stamp(const SentLetter& letter) {
    return "\n\r---    " + stamp_text(letter.time) + "\r  Printed Letter ( " + letter.description +
           " )    Sender : " + padded(letter.initials, width::initials) + "\n\r";
}

// The word may stand anywhere and in any case, so "Large envelope" counts.
bool is_envelope(const QString& description) {
    return description.contains("ENVELOPE", Qt::CaseInsensitive);
}

tables::Outcome log_letter(SharedTables& tables, const SentLetter& letter) {
    // Held from before the notes are read until after the commit, so that no other desk's change
    // can fall between the two and be overwritten.
    const auto lock = tables.database().lock_for_writing();
    Cursor log = tables.open(let_prog::table);
    log.append();
    log.set(let_prog::client_id, letter.client_id);
    log.set(let_prog::let_date, letter.time.date());
    log.set(let_prog::let_time, letter.time.toString("HH:mm:ss"));
    log.set(let_prog::let_descri, letter.description);
    log.set(let_prog::who_print, letter.initials);

    // A cursor of its own, so the commit does not take along what the user is still typing in the
    // shared notes.
    Cursor notes = tables.open(comments::table, "client_id");
    if (!notes.seek(whole_key(comments::client_id, letter.client_id)))
        return log.commit();
    const QString before = notes[comments::comments];
    const QString stamp = letter_stamp(letter);
    notes.set(comments::comments, before + stamp);
    // One commit for both, so a refusal stores neither and a second try cannot stamp the notes
    // twice.
    tables::Outcome outcome = tables.database().commit({notes, log});
    // Only after success, or the pending notes would gain a stamp for a letter that was not
    // logged.
    if (outcome)
        stamp_pending_notes(tables.comments, notes.record_number(), before, stamp);
    return outcome;
}

} // namespace ksw
