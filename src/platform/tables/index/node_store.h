// The nodes of one index file: a bounded cache of those read, and those changed by the commit under way.
#pragma once

#include "platform/tables/format/layout.h"
#include "platform/tables/index/node.h"

#include <map>
#include <unordered_map>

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
    NodePointer find(std::uint32_t offset, KeyFormat format);
    void remember(std::uint32_t offset, const NodePointer& node);

    File& file_;
    std::map<std::uint32_t, NodePointer> changed_;
    std::optional<std::uint64_t> end_;
    // When the recent nodes outgrow their budget they become the older ones, and those are dropped. A node
    // in steady use is always among the recent, at less cost than an exact order of use.
    std::unordered_map<std::uint32_t, NodePointer> recent_;
    std::unordered_map<std::uint32_t, NodePointer> older_;
    std::size_t recent_bytes_ = 0;
};

} // namespace ksw::tables
