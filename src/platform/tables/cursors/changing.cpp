// The part of `Cursor` that writes: pending changes, commits and locks.
#include "platform/tables/cursors/commit.h"
#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {
namespace {

/// Other readers of the file end a text at a zero byte, so two names that look alike would differ.
void refuse_zero_byte(const CursorState& cursor, std::size_t field, const Value& value) {
    const FieldSpec& spec = cursor.layout().field(field);
    const auto* text = std::get_if<std::string>(&value);
    // Only a string bound for a text field is searched; any other pairing of value and field type
    // passes.
    if (spec.type == FieldType::text && text && text->find('\0') != std::string::npos)
        throw Error(
            "The text for " + in_quotes(cursor.name + '.' + spec.name) +
            " holds a zero character, which a character field cannot store. Type the text again without it.");
}

/// Keeps the original of an earlier change to the field.
void hold_change(CursorState& cursor, std::size_t field, const Value& value) {
    // The check comes before the edit, so a refused text leaves nothing pending.
    refuse_zero_byte(cursor, field, value);
    cursor.edit([&](PendingRow& row) {
        // The field's bytes in the row copy become the original, but `try_emplace` uses them only
        // for the first change. If a field read as "A" is set to "B" and then to "C", the value
        // becomes "C" while the original stays "A", which is what a commit compares with the file.
        const FieldChange fresh{{}, std::string(cursor.layout().bytes_of(cursor.bytes, field))};
        row.fields.try_emplace(field, fresh).first->second.value = value;
    });
}

bool is_stored_already(CursorState& cursor, std::size_t field, const Value& value) {
    try {
        return cursor.table->value(cursor.bytes, field) == value;
    } catch (const Error&) {
        return false; // Writing over a damaged field is the way to mend it.
    }
}

Outcome lock(CursorState& cursor, RecordNumber record, std::optional<int> retries) {
    cursor.require_writable();
    return cursor.session->with_retries(retries, [&] {
        // Under the folder's lock, so as not to meet the brief locks of a commit.
        const auto held = cursor.hold(record == TableLocks::whole_table ? Intent::write : Intent::read);
        // Taking a lock twice is taking it once, so this tells whether the lock is new. If the
        // read below throws, only a lock that this call added is given back.
        const bool had_it = cursor.table->locks().holds(&cursor, record);
        if (!cursor.table->locks().try_lock(&cursor, record))
            return cursor.refused(Refusal::locked);
        try {
            // A row is read again once it is locked, so that the copy shows what the lock now
            // protects. For the whole table the test stops at its first half, and the cursor is
            // left as it is.
            if (record == TableLocks::whole_table || cursor.refresh())
                return Outcome{};
        } catch (const Error&) {
            if (!had_it)
                cursor.table->locks().unlock(&cursor, record);
            throw;
        }
        // The row turned out to be gone, so its lock is released even if it was held before this
        // call.
        cursor.table->locks().unlock(&cursor, record);
        return cursor.refused(Refusal::changed_by_another);
    });
}

} // namespace

void Cursor::set_value(std::string_view field, const Value& value) {
    const std::size_t index = structure().index_of(field);
    state().require_row();
    const Value wanted = settled(state().layout().field(index), value);
    // A value equal to the one in the row copy needs no change. With 5 read, setting 7 holds a
    // change and setting 5 again erases it, so a commit neither compares nor writes the field.
    if (!is_stored_already(state(), index, wanted))
        hold_change(state(), index, wanted);
    else if (const PendingRow* row = state().pending.find(state().record); row && row->fields.contains(index))
        state().edit([index](PendingRow& changed) { changed.fields.erase(index); });
}

void Cursor::append() {
    state().require_writable();
    const RecordNumber record = state().pending.next_number();
    const std::string& blank = state().layout().blank_row();
    // An edit that alters nothing still enters the row as pending, so a row appended without
    // setting a field can be committed too.
    state().pending.edit(record, blank, [](PendingRow&) {});
    state().stand_on({*state().table, record, blank});
}

void Cursor::remove() {
    state().require_row();
    if (!is_deleted(state().bytes))
        state().edit([](PendingRow& row) { row.removed = true; });
}

bool Cursor::has_changes() const {
    return !state().pending.empty();
}

std::vector<RecordNumber> Cursor::changed_rows() const {
    return state().pending.records();
}

FieldNames Cursor::changed_fields() const {
    FieldNames names;
    if (const PendingRow* row = state().pending.find(record_number())) {
        for (const auto& [field, change] : row->fields)
            names.push_back(state().layout().field(field).name);
    }
    return names;
}

Value Cursor::stored_value(std::string_view field) const {
    const std::size_t index = structure().index_of(field);
    const PendingRow* row = state().pending.find(record_number());
    if (!row || !row->fields.contains(index))
        return value(field);
    // The original bytes are put into a copy of the row, since the cursor's own bytes must not
    // change for a question.
    std::string bytes = state().bytes;
    state().layout().put(bytes, index, row->fields.at(index).original);
    return state().table->value(bytes, index);
}

Outcome Cursor::commit() {
    return database().commit({*this});
}

Outcome Cursor::commit_row(const FieldNames& fields) {
    return database().commit({Changes::row(*this, fields)});
}

void Cursor::revert() {
    // `changed_rows` returns a list of its own, so dropping entries inside the loop does not
    // disturb it.
    for (const RecordNumber record : changed_rows())
        state().abandon(record, Standing::past_last);
}

void Cursor::revert_row(const FieldNames& fields) {
    // With no names the whole entry goes, a pending removal included. Named fields lose just their
    // own changes, and a pending removal stays.
    if (fields.empty())
        state().abandon(state().anchor(), Standing::past_last);
    for (const std::string& field : fields) {
        const std::size_t index = structure().index_of(field);
        if (state().pending.find(state().anchor()))
            state().edit([index](PendingRow& row) { row.fields.erase(index); });
    }
}

Outcome Cursor::write_value(std::string_view field, const Value& value) {
    const std::size_t index = structure().index_of(field);
    state().require_row();
    const PendingRow* row = state().pending.find(state().record);
    // This must be a copy, because `hold_change` alters the map. If the field waits with "B" and
    // writing "C" is refused, `take_back` makes "B" pending again, with the original it had.
    const auto earlier = row ? row->fields : std::map<std::size_t, FieldChange>();
    const auto take_back = [&] {
        state().edit([&earlier](PendingRow& changed) { changed.fields = earlier; });
    };

    // This stands outside the `try` because a text refused here has not been held yet, so there is
    // nothing to take back.
    hold_change(state(), index, settled(state().layout().field(index), value));
    Commit commit(*state().session);
    // Naming the field keeps the row's other pending changes out of this commit; they go on
    // waiting afterwards.
    commit.add(state(), state().record, {std::string(field)});
    commit.overwrite();
    try {
        Outcome outcome = commit.run();
        if (!outcome)
            take_back();
        return outcome;
    } catch (const Error&) {
        take_back();
        throw;
    }
}

Outcome Cursor::lock_row(std::optional<int> retries) {
    return has_row() ? lock(state(), state().record, retries) : state().refused(Refusal::changed_by_another);
}

Outcome Cursor::lock_table(std::optional<int> retries) {
    return lock(state(), TableLocks::whole_table, retries);
}

bool Cursor::holds_row_lock() const {
    return has_row() && state().table->locks().holds(&state(), state().record);
}

void Cursor::unlock_row() {
    if (state().anchor() != 0)
        state().table->locks().unlock(&state(), state().record);
}

void Cursor::unlock() {
    state().table->locks().unlock_all(&state());
}

} // namespace ksw::tables
