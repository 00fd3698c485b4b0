// The nodes of one index file: a bounded cache of those read, and those changed by the commit under way.
#pragma once

#include "platform/tables/format/layout.h"
#include "platform/tables/index/node.h"

#include <array>
#include <map>

namespace ksw::tables {

using NodePointer = std::shared_ptr<const Node>;

class NodeStore {
public:
    explicit NodeStore(File& file) : file_(file) {}

    File& file() const { return file_; }
    NodePointer get(std::uint32_t offset, KeyFormat format);
    void put(std::uint32_t offset, Node node);
    /// The place for a new node at the end of the file.
    std::uint32_t grow();

    /// The writes for all that was put. The cache takes them as done, so `forget` must follow a failure.
    std::vector<Patch> take_changes();
    void forget();

private:
    struct Slot {
        std::uint32_t offset = no_node;
        NodePointer node;
    };
    /// The slots in which a node may lie, the latest used first.
    using Set = std::array<Slot, 4>;

    NodePointer find(std::uint32_t offset, KeyFormat format);
    NodePointer& slot_for(std::uint32_t offset);

    File& file_;
    std::map<std::uint32_t, NodePointer> changed_;
    std::optional<std::uint64_t> end_;
    std::vector<Set> cache_;
};

} // namespace ksw::tables
