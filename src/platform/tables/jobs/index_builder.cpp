// Builds each tree from the leaves up, one level after another, with every node full.
#include "platform/tables/jobs/index_builder.h"

#include "platform/tables/format/names.h"
#include "platform/tables/index/tag_header.h"
#include "platform/tables/jobs/appender.h"

#include <map>

namespace ksw::tables {
namespace {

// A branch must hold three keys. With two, a split leaves a full node, and a tree can grow as deep as it
// is wide.
constexpr std::size_t max_key_length = 158;

/// Writes the nodes of one level side by side.
class LevelWriter {
public:
    LevelWriter(Appender& out, KeyFormat format, bool leaves, std::uint32_t highest_record)
        : out_(out), empty_space_(format, leaves, highest_record),
          space_(empty_space_), node_{format, leaves}, parents_{format, false} {}

    // Entries must come in sorted order: they are appended as given, and the last one stands for
    // its node in the level above.
    void add(const Entry& entry, std::uint32_t child = no_node) {
        if (!space_.take(node_.size() > 0 ? node_.last().key : std::string_view(), entry.key)) {
            // The right neighbour has to be named before it exists. This node lands at
            // `out_.size()`, so the next one lands `node_size` further on, as long as nothing else
            // is appended to `out_` while the level is being filled.
            node_.right = static_cast<std::uint32_t>(out_.size() + node_size);
            write_node();
            space_.take({}, entry.key);
        }
        node_.insert(node_.size(), entry, child);
    }

    /// Writes the levels above as well, and returns the root.
    std::uint32_t finish() {
        // No node of this level was written before, so the one in hand is the whole level and the
        // root. An index over no rows gets an empty leaf this way.
        if (parents_.size() == 0) {
            node_.root = true;
            out_.add(encode_node(node_));
            return static_cast<std::uint32_t>(out_.size() - node_size);
        }
        // The last node has no right neighbour to name. If it is the third, the level above gets
        // three entries, which fit in one branch, and the recursion ends there.
        write_node();
        LevelWriter above(out_, parents_.format, false, 0);
        for (std::size_t i = 0; i < parents_.size(); ++i)
            above.add(parents_.entry(i), parents_.children[i]);
        return above.finish();
    }

private:
    void write_node() {
        const auto offset = static_cast<std::uint32_t>(out_.size());
        out_.add(encode_node(node_));
        parents_.insert(parents_.size(), node_.last(), offset);
        node_ = {.format = node_.format, .leaf = node_.leaf, .left = offset};
        space_ = empty_space_;
    }

    Appender& out_;
    NodeSpace empty_space_;
    NodeSpace space_;
    Node node_;
    Node parents_;
};

KeyExpression checked_key(const Layout& layout, const TagSpec& tag) {
    if (!is_valid_name(tag.name))
        throw Error(in_quotes(tag.name) + " is not a valid tag name.");
    // An overlong expression is refused before it is parsed, and both limits end in the same
    // error. A key of 158 bytes passes, one of 159 does not.
    if (tag.expression.size() <= max_expression_length) {
        KeyExpression key(layout, tag.expression);
        if (key.format().length <= max_key_length)
            return key;
    }
    throw Error("The key of the tag " + in_quotes(tag.name) + " is too long.");
}

} // namespace

IndexBuilder::IndexBuilder(const Layout& layout, const std::vector<TagSpec>& tags,
                           const std::function<File&()>& scratch) {
    for (const TagSpec& tag : tags) {
        if (std::any_of(tags_.begin(), tags_.end(),
                        [&tag](const NewTag& other) { return same_name(other.spec.name, tag.name); }))
            throw Error("The tag name " + in_quotes(tag.name) + " is used twice.");
        const KeyExpression key = checked_key(layout, tag);
        tags_.push_back({tag, key, KeySorter(key.format().length, scratch)});
    }
}

void IndexBuilder::add(std::string_view row) {
    // Counted first, so that records are numbered from 1. A row left out would shift the number of
    // every later one.
    ++rows_;
    for (NewTag& tag : tags_)
        tag.sorter.add(tag.key.key_of(row), rows_);
}

void IndexBuilder::write_to(File& file, const IndexMoment& moment) {
    Appender out(file);
    // Holds the place of the directory's header, which stands at offset 0 but needs a root that is
    // known only at the end.
    out.add(std::string(tag_header_size, '\0'));
    // The map hands the names over in sorted order, as `LevelWriter` needs them.
    std::map<std::string, std::uint32_t> headers;
    for (NewTag& tag : tags_) {
        LevelWriter leaves(out, tag.key.format(), true, rows_);
        tag.sorter.drain([&leaves](const Entry& entry) { leaves.add(entry); });
        const std::uint32_t root = leaves.finish();
        std::string name = upper_name(tag.spec.name);
        name.resize(directory_format.length, directory_format.fill);
        headers[name] = static_cast<std::uint32_t>(out.size());
        out.add(encode_tag_header({root, tag.key.format().length, tag.spec.expression}));
    }
    // Here the offset of a tag's header takes the place of a record number, and the present size
    // of the file is above all of those offsets.
    LevelWriter directory(out, directory_format, true, static_cast<std::uint32_t>(out.size()));
    for (const auto& [name, offset] : headers)
        directory.add({name, offset});
    std::string header = encode_tag_header({directory.finish(), directory_format.length});
    moment.encode().copy(&header[IndexMoment::offset], IndexMoment::size);
    out.finish({0, std::move(header)});
}

} // namespace ksw::tables
