// Committing to a damaged table, and checking that nothing was written over.
#include "torture/damage/commit_check.h"

#include <algorithm>

namespace ksw::tools {
namespace {

using tables::Cursor;
using tables::FieldType;
using tables::RecordNumber;

// Random tries at finding a row fit to change. When all of them miss, the commit holds only the
// appended row.
constexpr int picks = 20;

std::string lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Looks up one read of a table. Null means that neither the name nor an "open" entry is there, and
// callers must test for it.
const Read* find_read(const FolderReads& reads, const std::string& table, const std::string& name) {
    const auto found_table = reads.find(table);
    if (found_table == reads.end())
        return nullptr;
    const auto found = found_table->second.find(name);
    if (found != found_table->second.end())
        return &found->second;
    // A name that was not read falls back on the table's "open" entry, so the caller gets what
    // became of opening the table instead of nothing.
    const auto opened = found_table->second.find("open");
    return opened == found_table->second.end() ? nullptr : &opened->second;
}

/// "refused as too large in clilname"
std::string refusal_text(const tables::Outcome& outcome) {
    // Any refusal other than the two tested here is worded as "too large", so a new kind of
    // refusal needs a branch of its own.
    const std::string_view why = outcome.refusal == tables::Refusal::locked ? "locked"
                                 : outcome.refusal == tables::Refusal::changed_by_another
                                     ? "changed by another"
                                     : "too large";
    return "refused as " + std::string(why) + (outcome.field.empty() ? "" : " in " + outcome.field);
}

} // namespace

// `pristine` is kept by reference and must outlive this object.
CommitCheck::CommitCheck(const Pristine& pristine, std::string table, std::optional<DataRow> in_data,
                         std::string added_field)
    : pristine_(pristine), table_(std::move(table)), in_data_(std::move(in_data)),
      added_field_(std::move(added_field)) {}

// Prefers a text field that a tag uses, so that the commit has to update the index as well as the
// table. `cursor` only supplies the tags, and may be the same object as `row`.
void mark(const Cursor& cursor, tables::Row& row, const std::string& text) {
    const std::vector<tables::FieldSpec>& fields = row.structure().fields();
    const auto keyed = [&](const tables::FieldSpec& field) {
        const std::vector<tables::TagSpec> tags = cursor.tags();
        return field.type == FieldType::text &&
               std::any_of(tags.begin(), tags.end(), [&](const tables::TagSpec& tag) {
                   // The name is sought anywhere in the expression, so "upper(clilname)" matches
                   // the field clilname. Only the expression is lowered, so field names must
                   // already be in lower case.
                   return lower(tag.expression).find(field.name) != std::string::npos;
               });
    };
    auto field = std::find_if(fields.begin(), fields.end(), keyed);
    if (field == fields.end())
        field = std::find_if(fields.begin(), fields.end(),
                             [](const auto& f) { return f.type == FieldType::text; });
    // Cut to the field's width: in a field of 10, "changed by the sweep" becomes "changed by".
    if (field != fields.end())
        row.set_value(field->name, text.substr(0, static_cast<std::size_t>(field->width)));
    for (const tables::FieldSpec& memo : fields) {
        if (memo.type == FieldType::memo)
            row.set_value(memo.name,
                          text + ", in a memo long enough to take more than one block of its own.");
    }
}

// Only the first failure is kept, with its own cure, so the text and the cure always belong to the
// same commit.
void CommitCheck::fail(const std::string& who, const std::string& why, std::optional<tables::Cure> cure) {
    if (named_.empty()) {
        named_ = who + " commit to " + table_ + ": " + why;
        named_cure_ = cure;
    }
}

void CommitCheck::commit(tables::Database& desk, const FolderReads& before, std::mt19937& random,
                         const std::function<void()>& meanwhile) {
    const TableReads& undamaged = pristine_.reads.at(table_);
    const RecordNumber rows = pristine_.map.rows(table_);
    try {
        Cursor cursor = desk.open(table_);
        tables::Record model(cursor.structure());
        // The test of `rows` also keeps the remainder below from dividing by zero. Once a change
        // is noted, the loop ends.
        for (int pick = 0; pick < picks && rows > 0 && !changed_; ++pick) {
            // Record numbers start at 1: with 50 rows, a random 120 leaves 20 and picks record 21.
            const RecordNumber record = 1 + static_cast<RecordNumber>(random() % rows);
            const std::string name = row_read(record);
            const Read* read = find_read(before, table_, name);
            // The row must read without an error, exactly as in the undamaged folder, and not be
            // hidden ("none"). Otherwise a bad reading afterwards could come from the damage and
            // not from the commit. The cursor moves last, once the other tests have passed.
            if (!read || read->raised || *read != undamaged.at(name) || read->text == "none" ||
                (in_data_ && in_data_->table == table_ && in_data_->record == record) || !cursor.go(record))
                continue;
            // Keeps the row as it was before the marks, to serve as the contents of the appended
            // row too. If no row is picked, the model stays a blank record.
            model = tables::Record::copy_of(cursor);
            tables::Record changed = model;
            // The same marks go into a plain record and into the cursor. The expected text is
            // taken from the record, so it does not depend on what the cursor makes of the change.
            mark(cursor, changed, "changed by the sweep");
            mark(cursor, cursor, "changed by the sweep");
            changed_ = {record, as_text(changed, added_field_), field_texts(changed, added_field_)};
        }
        cursor.append();
        cursor.copy_from(model);
        // The model is marked only after it has been copied to the cursor, and then both get the
        // same text, so the model now states what the new row must read as.
        mark(cursor, model, "appended by the sweep");
        mark(cursor, cursor, "appended by the sweep");
        if (meanwhile)
            meanwhile();
        if (const tables::Outcome outcome = cursor.commit(); !outcome) {
            // Nothing was written, so the picked row must no longer count as changed: destroyed()
            // then holds it to its earlier reading, and lost() does not look for the new text.
            changed_.reset();
            return fail("The", refusal_text(outcome));
        }
        // The record number is asked for after the commit has gone through, when the row has its
        // place in the table.
        appended_.push_back(
            {cursor.record_number(), as_text(model, added_field_), field_texts(model, added_field_)});
        any_landed_ = true;
    } catch (const tables::Error& error) {
        changed_.reset();
        fail("The", error.what(), tables::cure_for(error));
    }
}

void CommitCheck::commit_colleague(Cursor& theirs) {
    try {
        tables::Record row(theirs.structure());
        // The row starts blank, so apart from the marked fields it is appended empty.
        mark(theirs, row, "appended by a colleague");
        theirs.append();
        theirs.copy_from(row);
        if (const tables::Outcome outcome = theirs.commit(); !outcome)
            return fail("The colleague's", refusal_text(outcome));
        appended_.push_back(
            {theirs.record_number(), as_text(row, added_field_), field_texts(row, added_field_)});
        any_landed_ = true;
    } catch (const tables::Error& error) {
        fail("The colleague's", error.what(), tables::cure_for(error));
    }
}

void CommitCheck::commit_colleague_save(tables::Database& colleague, std::mt19937& random) {
    const TableReads& undamaged = pristine_.reads.at(table_);
    const RecordNumber rows = pristine_.map.rows(table_);
    // Collected apart from `colleague_` and moved there only after the commit, so a refusal or an
    // error leaves no rows that colleague_lost() would then miss.
    std::vector<Landed> saved;
    try {
        Cursor cursor = colleague.open(table_);
        tables::Record model(cursor.structure());
        for (int pick = 0; pick < picks && rows > 0 && saved.empty(); ++pick) {
            const RecordNumber record = 1 + static_cast<RecordNumber>(random() % rows);
            // Passes over the row that commit() changed, since a second change would make its
            // expected text wrong. Only the undamaged folder's reading is consulted here, not the
            // damaged one's.
            if ((changed_ && changed_->record == record) || undamaged.at(row_read(record)).text == "none" ||
                (in_data_ && in_data_->table == table_ && in_data_->record == record) || !cursor.go(record))
                continue;
            model = tables::Record::copy_of(cursor);
            tables::Record changed = model;
            mark(cursor, changed, "saved by a colleague");
            mark(cursor, cursor, "saved by a colleague");
            saved.push_back({record, as_text(changed, added_field_), field_texts(changed, added_field_)});
        }
        cursor.append();
        cursor.copy_from(model);
        mark(cursor, model, "added by a colleague");
        mark(cursor, cursor, "added by a colleague");
        if (const tables::Outcome outcome = cursor.commit(); !outcome)
            return fail("The colleague's", refusal_text(outcome));
        saved.push_back(
            {cursor.record_number(), as_text(model, added_field_), field_texts(model, added_field_)});
        colleague_ = std::move(saved);
    } catch (const tables::Error& error) {
        fail("The colleague's", error.what(), tables::cure_for(error));
    }
}

std::string CommitCheck::colleague_lost(const FolderReads& after) const {
    for (const Landed& row : colleague_) {
        // A row that raises an error counts as lost, just like one with another text.
        const Read* now = find_read(after, table_, row_read(row.record));
        if (!now || now->raised || now->text != row.text)
            return "the colleague's " + row_read(row.record) + " of " + table_ + " reads " +
                   (now ? difference(now->text, row.text) : "nothing");
    }
    return {};
}

void CommitCheck::commit_again(tables::Database& desk) {
    try {
        Cursor cursor = desk.open(table_);
        tables::Record row(cursor.structure());
        mark(cursor, row, "appended by the desk again");
        cursor.append();
        cursor.copy_from(row);
        if (const tables::Outcome outcome = cursor.commit(); !outcome) {
            // Kept out of `named_`, so a refusal here is not mistaken for an answer to the damage.
            refused_again_ = refusal_text(outcome);
            return;
        }
        // From here on lost() and destroyed() treat this row like any other appended one.
        appended_.push_back(
            {cursor.record_number(), as_text(row, added_field_), field_texts(row, added_field_)});
        any_landed_ = true;
    } catch (const tables::Error& error) {
        refused_again_ = error.what();
    }
}

std::map<RecordNumber, std::vector<std::map<std::string, std::string>>> CommitCheck::written() const {
    std::map<RecordNumber, std::vector<std::map<std::string, std::string>>> rows;
    if (changed_)
        rows[changed_->record].push_back(changed_->fields);
    // Two commits can have been given the same record number, for instance when files were put
    // back between them. Both versions are then listed under that row.
    for (const std::vector<Landed>* landed : {&appended_, &colleague_}) {
        for (const Landed& row : *landed)
            rows[row.record].push_back(row.fields);
    }
    return rows;
}

RecordNumber CommitCheck::rows_to_read(const std::string& table) const {
    RecordNumber rows = pristine_.plans.at(table).rows;
    if (table != table_)
        return rows;
    for (const std::vector<Landed>* landed : {&appended_, &colleague_}) {
        for (const Landed& row : *landed)
            rows = std::max(rows, row.record);
    }
    // With 52 planned rows and an append that landed as 60, this gives 62. With nothing landed it
    // gives 54.
    return rows + 2;
}

bool CommitCheck::wrote(const std::string& read) const {
    const auto named = [&](const Landed& row) { return row_read(row.record) == read; };
    return (changed_ && named(*changed_)) || std::any_of(appended_.begin(), appended_.end(), named) ||
           std::any_of(colleague_.begin(), colleague_.end(), named);
}

// Compares each planned row before and after. Rows that raised an error before are skipped, as
// there is nothing to hold them to, and so are those that a commit changed on purpose.
std::string CommitCheck::destroyed(const FolderReads& before, const FolderReads& after) const {
    for (RecordNumber record = 1; record <= pristine_.plans.at(table_).rows; ++record) {
        const std::string name = row_read(record);
        const Read* then = find_read(before, table_, name);
        const Read* now = find_read(after, table_, name);
        const bool colleagues = std::any_of(colleague_.begin(), colleague_.end(),
                                            [&](const Landed& row) { return row.record == record; });
        if (!then || then->raised || (changed_ && changed_->record == record) || colleagues)
            continue;
        const Read& undamaged = pristine_.reads.at(table_).at(name);
        const bool new_row = std::any_of(appended_.begin(), appended_.end(),
                                         [&](const Landed& row) { return row.record == record; });
        // An append may take a number that was empty in both folders. If the damage merely hid row
        // 7, so that it read "none" before but has a text in the undamaged folder, an append
        // landing on 7 is reported.
        if (new_row && then->text == "none" && undamaged.text == "none")
            continue;
        // A row that was hidden before may still be hidden, but nothing may have taken its place.
        if (new_row || !now || (*now != *then && *now != undamaged))
            return "after the commit, " + table_ + ' ' + name + " reads " +
                   (now ? difference(now->text, then->text == "none" ? undamaged.text : then->text)
                        : "nothing") +
                   (then->text == "none" ? " as the undamaged folder" : " as before");
    }
    return {};
}

std::string CommitCheck::lost(const FolderReads& before, const FolderReads& after) const {
    if (changed_) {
        const Read* now = find_read(after, table_, row_read(changed_->record));
        // The text must match exactly, including the fields that the commit did not mark, because
        // the expected text covers the whole row.
        if (!now || now->raised || now->text != changed_->text)
            return "the changed " + row_read(changed_->record) + " of " + table_ + " reads " +
                   (now ? difference(now->text, changed_->text) : "nothing");
    }
    for (const Landed& row : appended_) {
        const Read* now = find_read(after, table_, row_read(row.record));
        if (!now || now->raised || now->text != row.text)
            return "the row appended as " + row_read(row.record) + " of " + table_ + " reads " +
                   (now ? difference(now->text, row.text) : "nothing");
    }
    const Read* rows_then = find_read(before, table_, "rows");
    const Read* rows_now = find_read(after, table_, "rows");
    // The row count is compared only while no append has landed, since one that did would rightly
    // raise it. A count that raised an error beforehand gives nothing to compare with.
    if (!any_landed_ && rows_then && rows_now && !rows_then->raised && *rows_now != *rows_then)
        return "a commit that did not go through left " + table_ + " with " + rows_now->text + " rows, not " +
               rows_then->text;
    return {};
}

} // namespace ksw::tools
