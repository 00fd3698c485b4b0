// An open .cdx file and its tags.
#pragma once

#include "platform/tables/format/moment.h"
#include "platform/tables/index/key_expression.h"
#include "platform/tables/index/tree.h"

namespace ksw::tables {

struct Tag {
    std::string name;
    KeyExpression key;
    Tree tree;
};

/// The stamp of an index file, as its header now holds it.
IndexMoment read_index_moment(File& file);

class IndexFile {
public:
    /// The layout must outlive it. `folder` is the data folder, which the cure for damage names.
    IndexFile(std::unique_ptr<File> file, const Layout& layout, const std::filesystem::path& folder);

    File& file() const { return *file_; }
    /// The save that last wrote it, as the file was opened or last read again.
    const IndexMoment& moment() const { return moment_; }
    /// Reads the stamp again, as another user's save or a copy put back over the file may have moved it.
    void read_moment_again() { moment_ = read_index_moment(*file_); }
    /// In the order in which they were made.
    const std::vector<TagSpec>& specs() const { return specs_; }
    /// Null when there is no such tag. Throws for a tag of a kind that only other programs make.
    Tag* find(std::string_view name);

    /// `before` is empty for a new row.
    void update(RecordNumber record, std::string_view before, std::string_view after);
    /// The writes for the updates so far; `forget` must follow if they are not made.
    std::vector<Patch> take_changes();
    /// Drops all that is cached, for when another user has written.
    void forget();
    /// Takes the file that now has this one's name, which must have the same tags: the tags that cursors
    /// hold stay as they are, and read from it. Throws `Damaged` for one that breaks its format or has other
    /// tags, and then keeps the file that it had.
    void reopen(std::unique_ptr<File> file, const Layout& layout, const std::filesystem::path& folder);
    /// See `Database::set_read_checks`.
    bool read_checks() const { return nodes_.read_checks(); }
    void set_read_checks(bool on) { nodes_.set_read_checks(on); }

    [[noreturn]] void mismatch(const Tag& tag, RecordNumber record) const;

private:
    void load_tag(std::string name, std::uint32_t offset, const Layout& layout);

    std::unique_ptr<File> file_;
    IndexMoment moment_;
    NodeStore nodes_;
    std::vector<TagSpec> specs_;
    std::map<std::string, Tag, std::less<>> usable_;
};

} // namespace ksw::tables
