// Reads the tag directory, and keeps every tag in step with a changed row.
#include "platform/tables/index/index_file.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"
#include "platform/tables/index/tag_header.h"

#include <algorithm>

namespace ksw::tables {

// Opens an index by walking the directory tree at offset 0, where an entry's key is a tag name and
// its record number is the offset of that tag's header. The constructor lists the tags in specs_
// and puts those it can search in usable_, and the other methods work from these two. The trees
// share one node store: update changes the trees in memory, and take_changes then gathers the
// altered nodes and headers as patches. An update that throws partway leaves some tags changed and
// others not, until forget drops the cached state.
IndexMoment read_index_moment(File& file) {
    return IndexMoment::decode(read_exactly(file, IndexMoment::offset, IndexMoment::size));
}

// Members are initialised in the order of their declaration, so file_ already holds the file when
// the moment is read and the node store is bound to it.
IndexFile::IndexFile(std::unique_ptr<File> file, const Layout& layout, const std::filesystem::path& folder)
    : file_(std::move(file)), moment_(read_index_moment(*file_)),
      nodes_(*file_,
             "To mend it, run " + setup_command("reindex", folder) + ", which rebuilds the indexes.") {
    if (read_tag_header(*file_, 0).key_length != directory_format.length)
        nodes_.broken({}, "it has no directory of tags");
    // Keyed by header offset, so specs_ follows the order of the headers in the file and not that
    // of the names in the directory.
    std::map<std::int64_t, std::string> names;
    Tree directory(nodes_, 0, directory_format);
    for (auto at = directory.beyond({}, Direction::forward); at; directory.step(at, Direction::forward)) {
        std::string name(at.entry().key);
        // trim_right cuts only blanks, so zero bytes used as padding must become blanks first.
        std::replace(name.begin(), name.end(), '\0', ' ');
        if (!names.emplace(at.entry().record, lower_name(trim_right(name))).second)
            nodes_.broken({}, "two tags share one header");
    }
    std::vector<std::uint32_t> headers;
    for (const auto& [offset, name] : names)
        headers.push_back(static_cast<std::uint32_t>(offset));
    nodes_.set_headers(std::move(headers));
    for (const auto& [offset, name] : names)
        load_tag(name, static_cast<std::uint32_t>(offset), layout);
}

// A tag enters specs_ before its expression is tried, and usable_ only if it can be searched. That
// difference lets find tell an unsupported tag, which throws, from an absent one, which gives
// null.
void IndexFile::load_tag(std::string name, std::uint32_t offset, const Layout& layout) {
    if (!is_valid_name(name) || usable_.contains(name))
        nodes_.broken({}, in_quotes(name) + " cannot be the name of a tag");
    const TagHeader header = read_tag_header(*file_, offset);
    specs_.push_back({name, header.expression});
    std::optional<KeyExpression> key;
    try {
        key.emplace(layout, header.expression);
    } catch (const Error&) {
        return; // The rows can still be read; `find` reports the tag to whoever needs it.
    }
    // The length worked out from the fields must match the stored one: text fields of 10 and 5
    // bytes make 15, so a header that says 20 keeps the tag out of usable_.
    if (header.plain && key->format().length == header.key_length)
        usable_.emplace(name, Tag{name, *key, Tree(nodes_, offset, key->format(), name)});
}

Tag* IndexFile::find(std::string_view name) {
    if (const auto found = usable_.find(lower_name(name)); found != usable_.end())
        return &found->second;
    for (const TagSpec& spec : specs_) {
        if (same_name(spec.name, name))
            throw Error("The tag " + in_quotes(name) + " of " + utf8(file_->path()) +
                        " is of an unsupported kind, or does not suit the table's fields.");
    }
    return nullptr;
}

void IndexFile::update(RecordNumber record, std::string_view before, std::string_view after) {
    for (const TagSpec& spec : specs_) {
        // Not null, as the name comes from specs_. For a listed tag that is not usable, find
        // throws and the update ends there.
        Tag& tag = *find(spec.name);
        const std::string new_key = tag.key.key_of(after);
        if (!before.empty()) {
            const std::string old_key = tag.key.key_of(before);
            // An entry is a key with its record number, so an unchanged key leaves this tree as it
            // is.
            if (old_key == new_key)
                continue;
            if (!tag.tree.erase({old_key, record}))
                mismatch(tag, record);
        }
        tag.tree.insert({new_key, record});
    }
}

std::vector<Patch> IndexFile::take_changes() {
    std::vector<Patch> patches = nodes_.take_changes();
    for (auto& [name, tag] : usable_) {
        if (auto patch = tag.tree.take_header_change())
            patches.push_back(std::move(*patch));
    }
    return patches;
}

void IndexFile::forget() {
    nodes_.forget();
    for (auto& [name, tag] : usable_)
        tag.tree.forget();
}

void IndexFile::reopen(std::unique_ptr<File> file, const Layout& layout,
                       const std::filesystem::path& folder) {
    // The new file is opened and checked in full on the side, so a failure up to the comparison of
    // tags leaves this object untouched.
    IndexFile opened(std::move(file), layout, folder);
    std::map<std::string, std::uint32_t> headers;
    for (const auto& [name, tag] : opened.usable_)
        headers.emplace(name, tag.tree.header_offset());
    // The names, expressions and order must all agree, and each tag usable here must be usable
    // there. The offsets may differ, which is why they are looked up by name.
    const bool same = opened.specs_ == specs_ && std::ranges::all_of(usable_, [&headers](const auto& tag) {
                          return headers.contains(tag.first);
                      });
    if (!same)
        throw Damaged(utf8(file_->path()),
                      utf8(file_->path()) +
                          " was replaced while this desk had it open, by an index of other tags. Close "
                          "Kestrowe at this desk and start it again, which opens it as it is now.",
                      true);
    // The Tag objects stay in place and only their header offsets change, so pointers that find
    // gave out remain valid.
    for (auto& [name, tag] : usable_)
        tag.tree.move_to(headers.at(name));
    // The old File is destroyed here while nodes_ still refers to it, so no node may be read
    // before move_to below.
    file_ = std::move(opened.file_);
    moment_ = opened.moment_;
    nodes_.move_to(*file_, opened.nodes_.headers());
}

void IndexFile::mismatch(const Tag& tag, RecordNumber record) const {
    nodes_.broken({},
                  "the tag " + in_quotes(tag.name) + " does not agree with row " + std::to_string(record));
}

} // namespace ksw::tables
