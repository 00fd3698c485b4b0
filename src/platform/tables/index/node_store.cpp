// Finds a node among the changed ones, in the cache or in the file.
#include "platform/tables/index/node_store.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"

#include <algorithm>
#include <utility>

namespace ksw::tables {
namespace {

constexpr std::size_t cached_sets = 2048; // Up to 4 MB of the file.

} // namespace

NodePointer NodeStore::get(std::uint32_t offset, KeyFormat format) {
    NodePointer node = find(offset, format);
    if (node->format != format)
        damaged(file_, "two tags share the node at byte " + std::to_string(offset));
    return node;
}

NodePointer NodeStore::find(std::uint32_t offset, KeyFormat format) {
    if (const auto changed = changed_.find(offset); changed != changed_.end())
        return changed->second;
    NodePointer& cached = slot_for(offset);
    if (!cached)
        cached = std::make_shared<const Node>(read_node(file_, offset, format));
    return cached;
}

/// Empty when the node was not cached; the one longest unused in its set has then made way.
NodePointer& NodeStore::slot_for(std::uint32_t offset) {
    cache_.resize(cached_sets);
    Set& set = cache_[offset / node_size % cached_sets];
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
    const std::uint64_t offset = end_ ? *end_ : round_up(file_.size(), node_size);
    check_room(file_, offset + node_size);
    end_ = offset + node_size;
    return static_cast<std::uint32_t>(offset);
}

std::vector<Patch> NodeStore::take_changes() {
    std::vector<Patch> patches;
    for (const auto& [offset, node] : std::exchange(changed_, {})) {
        patches.push_back({offset, encode_node(*node)});
        slot_for(offset) = node;
    }
    return patches;
}

void NodeStore::forget() {
    changed_.clear();
    end_.reset();
    cache_.clear();
}

} // namespace ksw::tables
