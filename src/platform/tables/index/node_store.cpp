// Finds a node among the changed ones, in the cache or in the file.
#include "platform/tables/index/node_store.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"
#include "platform/tables/index/tag_header.h"

#include <algorithm>
#include <utility>

namespace ksw::tables {
namespace {

// Looks for a node first among those that `put` has changed, then in the cache, and only then
// reads it from the file, decodes it and checks it. Changes stay in memory until `take_changes`
// turns them into writes and hands the nodes on to the cache. `grow` gives out places before
// anything is written there, so `end_` is kept apart from the size of the file.
constexpr std::size_t cached_sets = 2048; // Up to 4 MB of the file.

} // namespace

void NodeStore::set_headers(std::vector<std::uint32_t> offsets) {
    offsets.push_back(0);
    std::sort(offsets.begin(), offsets.end());
    headers_ = std::move(offsets);
}

NodePointer NodeStore::get(std::uint32_t offset, KeyFormat format, std::string_view tag) {
    NodePointer node = find(offset, format, tag);
    // A cached node was unpacked with the format of the tag that first asked for it, and under
    // another key length or fill its keys would be wrong.
    if (node->format != format)
        broken(tag, "two tags share the node at byte " + std::to_string(offset));
    return node;
}

NodePointer NodeStore::find(std::uint32_t offset, KeyFormat format, std::string_view tag) {
    // The cache may still hold the node as it was before the change, so the changed ones come
    // first.
    if (const auto changed = changed_.find(offset); changed != changed_.end())
        return changed->second;
    NodePointer& cached = slot_for(offset);
    if (!cached)
        cached = std::make_shared<const Node>(read(offset, format, tag));
    return cached;
}

Node NodeStore::read(std::uint32_t offset, KeyFormat format, std::string_view tag) {
    if (offset == 0 || offset % node_size != 0)
        broken(tag, "there is no sound node at byte " + std::to_string(offset));
    std::array<char, node_size> bytes{};
    if (file_->read(offset, bytes) != bytes.size())
        broken(tag, "it ends before byte " + std::to_string(offset + node_size));
    Node node{format};
    if (const auto fault = decode_node({bytes.data(), bytes.size()}, read_checks_, node))
        broken(tag, "the node at byte " + std::to_string(offset) + " " + *fault);
    if (!read_checks_)
        return node;
    const auto check = [&](std::uint32_t pointer) {
        if (pointer == no_node)
            return;
        if (const auto fault = misplaced(pointer))
            broken(tag, "the node at byte " + std::to_string(offset) + " points " + *fault);
    };
    check(node.left);
    check(node.right);
    std::for_each(node.children.begin(), node.children.end(), check);
    return node;
}

std::optional<std::string> NodeStore::misplaced(std::uint32_t offset) {
    const auto at = [offset] { return "byte " + std::to_string(offset); };
    if (offset % node_size != 0)
        return "to " + at() + ", where no node can begin";
    // The header before `after` is the last that begins at or before `offset`. With headers at 0
    // and 1536, offset 2048 lies in the second, which ends at 2560, while 1024 lies in neither.
    if (const auto after = std::upper_bound(headers_.begin(), headers_.end(), offset);
        after != headers_.begin() && offset < *std::prev(after) + tag_header_size)
        return (*std::prev(after) == 0 ? "into the file's header, at " : "into a tag's header, at ") + at();
    if (offset + node_size > file_end())
        return "past the end of the file, to " + at();
    return std::nullopt;
}

/// Empty when the node was not cached; the one longest unused in its set has then made way.
NodePointer& NodeStore::slot_for(std::uint32_t offset) {
    cache_.resize(cached_sets);
    Set& set = cache_[offset / node_size % cached_sets];
    // The search stops short of the last slot, so a miss yields that one, the longest unused. The
    // rotation below then brings the slot to the front: when C is wanted, A B C D becomes C A B D.
    const auto slot = std::find_if(set.begin(), set.end() - 1,
                                   [offset](const Slot& held) { return held.offset == offset; });
    if (slot->offset != offset)
        *slot = {offset, nullptr};
    std::rotate(set.begin(), slot, slot + 1);
    return set.front().node;
}

void NodeStore::put(std::uint32_t offset, Node node) {
    changed_[offset] = std::make_shared<const Node>(std::move(node));
}

std::uint32_t NodeStore::grow() {
    const std::uint64_t offset = end_ ? *end_ : round_up(file_end(), node_size);
    check_room(*file_, offset + node_size);
    end_ = offset + node_size;
    return static_cast<std::uint32_t>(offset);
}

std::uint64_t NodeStore::file_end() {
    if (!file_end_)
        file_end_ = file_->size();
    return *file_end_;
}

std::vector<Patch> NodeStore::take_changes() {
    std::vector<Patch> patches;
    for (const auto& [offset, node] : std::exchange(changed_, {})) {
        patches.push_back({offset, encode_node(*node)});
        slot_for(offset) = node;
    }
    // The writes may lengthen the file, and by the old size `misplaced` would refuse pointers to
    // the new nodes.
    file_end_.reset();
    return patches;
}

// Unlike in `set_headers`, the list is taken as it is, so it must already be sorted and begin with
// 0.
void NodeStore::move_to(File& file, std::vector<std::uint32_t> headers) {
    file_ = &file;
    headers_ = std::move(headers);
    forget();
}

void NodeStore::forget() {
    changed_.clear();
    end_.reset();
    file_end_.reset();
    cache_.clear();
}

void NodeStore::broken(std::string_view tag, const std::string& fault) const {
    const std::string path = utf8(file_->path());
    const std::string place = tag.empty() ? std::string() : "in the tag " + in_quotes(tag) + ", ";
    throw Damaged(path, path + " is damaged: " + place + fault + ". " + cure_);
}

} // namespace ksw::tables
