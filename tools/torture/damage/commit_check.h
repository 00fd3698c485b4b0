// The append and the change that a round commits to a damaged table, and what they must leave behind.
#pragma once

#include "torture/damage/pristine.h"

#include <functional>
#include <random>

namespace ksw::tools {

/// Sets a text field, one that a tag uses where there is one, and every memo, to `text`.
void mark(const tables::Cursor& cursor, tables::Row& row, const std::string& text);

class CommitCheck {
public:
    /// `in_data` is a row whose own bytes were damaged, which is therefore not the one changed. The rows are
    /// read without `added_field`, which the undamaged folder does not have.
    CommitCheck(const Pristine& pristine, std::string table, std::optional<DataRow> in_data,
                std::string added_field = {});

    const std::string& table() const { return table_; }

    /// Changes a row that reads as it does in the undamaged folder, and appends one, in one commit. What
    /// `meanwhile` does happens after the changes are made and before they are committed.
    void commit(tables::Database& desk, const FolderReads& before, std::mt19937& random,
                const std::function<void()>& meanwhile = {});
    /// Appends a row through a colleague's cursor, which was opened before the damage.
    void commit_colleague(tables::Cursor& theirs);
    /// A colleague's save through a desk of its own: a change to a row that the commit does not change, and
    /// a new row.
    void commit_colleague_save(tables::Database& colleague, std::mt19937& random);
    /// Empty when the colleague's save reads back whole, or did not go through.
    std::string colleague_lost(const FolderReads& after) const;
    /// Appends a row through the desk that committed before, once the right files are back in place.
    void commit_again(tables::Database& desk);
    /// Why that commit did not go through; empty when it did, or was not tried.
    const std::string& refused_again() const { return refused_again_; }

    /// Enough to read the appended rows back, and a row past the last of the others.
    tables::RecordNumber rows_to_read(const std::string& table) const;
    /// The rows that the commits wrote, as they are named among the reads.
    bool wrote(const std::string& read) const;
    /// The error or refusal of a commit; empty when every commit went through.
    const std::string& named() const { return named_; }
    /// What mends the damage that the commit's error reported; none for a refusal or no error.
    std::optional<tables::Cure> named_cure() const { return named_cure_; }
    /// Each field of each row that a commit wrote, as each commit wrote it, by row.
    std::map<tables::RecordNumber, std::vector<std::map<std::string, std::string>>> written() const;
    /// What a commit destroyed: a row of the table that read well before it, but otherwise now, or a row of
    /// the undamaged folder whose number it gave to its new row. Empty when there is none.
    std::string destroyed(const FolderReads& before, const FolderReads& after) const;
    /// Empty when each commit that went through was read back whole, and a commit that did not go through
    /// left no row behind.
    std::string lost(const FolderReads& before, const FolderReads& after) const;

private:
    struct Landed {
        tables::RecordNumber record = 0;
        std::string text;
        std::map<std::string, std::string> fields;
    };

    void fail(const std::string& who, const std::string& why, std::optional<tables::Cure> cure = {});

    const Pristine& pristine_;
    const std::string table_;
    const std::optional<DataRow> in_data_;
    const std::string added_field_;
    std::optional<Landed> changed_;
    std::vector<Landed> appended_;
    /// What a colleague's save wrote, which a later damage may undo.
    std::vector<Landed> colleague_;
    bool any_landed_ = false;
    std::string named_;
    std::optional<tables::Cure> named_cure_;
    std::string refused_again_;
};

} // namespace ksw::tools
