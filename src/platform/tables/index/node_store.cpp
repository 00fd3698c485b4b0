// Finds a node among the changed ones, in the cache or in the file.
#include "platform/tables/index/node_store.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"

#include <utility>

namespace ksw::tables {
namespace {

constexpr std::size_t cache_budget = std::size_t{2} << 20;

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
    if (const auto recent = recent_.find(offset); recent != recent_.end())
        return recent->second;
    const auto older = older_.find(offset);
    NodePointer node = older != older_.end() ? older->second
                                             : std::make_shared<const Node>(read_node(file_, offset, format));
    remember(offset, node);
    return node;
}

void NodeStore::remember(std::uint32_t offset, const NodePointer& node) {
    if (recent_bytes_ > cache_budget) {
        older_ = std::exchange(recent_, {});
        recent_bytes_ = 0;
    }
    if (recent_.insert_or_assign(offset, node).second)
        recent_bytes_ += sizeof(Node) + node->size() * (node->format.length + 8);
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
        remember(offset, node);
    }
    return patches;
}

void NodeStore::forget() {
    changed_.clear();
    end_.reset();
    recent_.clear();
    older_.clear();
    recent_bytes_ = 0;
}

} // namespace ksw::tables
