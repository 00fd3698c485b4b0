// The nodes of one index file: a bounded cache of those read, and those changed by the commit under way.
// A node is checked once, as it is read from the file.
#pragma once

#include "platform/tables/format/layout.h"
#include "platform/tables/index/node.h"

#include <array>
#include <map>

namespace ksw::tables {

using NodePointer = std::shared_ptr<const Node>;

class NodeStore {
public:
    /// `cure` ends every message about damage to the file.
    NodeStore(File& file, std::string cure) : file_(&file), cure_(std::move(cure)) {}

    File& file() const { return *file_; }
    /// For a file that took the place of the one before under its name: drops all that is cached of that.
    void move_to(File& file, std::vector<std::uint32_t> headers);
    /// Whether a node that is read is also checked for what only damage breaks: its packing, and that
    /// each of its pointers leads to a node of the file. On unless turned off.
    bool read_checks() const { return read_checks_; }
    void set_read_checks(bool on) { read_checks_ = on; }
    /// Where the tag headers lie, in which no node may. The file's own, at 0, is always one.
    void set_headers(std::vector<std::uint32_t> offsets);
    const std::vector<std::uint32_t>& headers() const { return headers_; }

    /// Throws `Damaged` for a node that is damaged, naming `tag`, its owner (empty for the directory).
    NodePointer get(std::uint32_t offset, KeyFormat format, std::string_view tag);
    /// Why no node can lie at that offset, if none can.
    std::optional<std::string> misplaced(std::uint32_t offset);
    void put(std::uint32_t offset, Node node);
    /// The place for a new node at the end of the file.
    std::uint32_t grow();

    /// The writes for all that was put. The cache takes them as done, so `forget` must follow a failure.
    std::vector<Patch> take_changes();
    void forget();

    [[noreturn]] void broken(std::string_view tag, const std::string& fault) const;

private:
    struct Slot {
        std::uint32_t offset = no_node;
        NodePointer node;
    };
    /// The slots in which a node may lie, the latest used first.
    using Set = std::array<Slot, 4>;

    NodePointer find(std::uint32_t offset, KeyFormat format, std::string_view tag);
    Node read(std::uint32_t offset, KeyFormat format, std::string_view tag);
    NodePointer& slot_for(std::uint32_t offset);
    std::uint64_t file_end();

    File* file_;
    std::string cure_;
    bool read_checks_ = true;
    std::vector<std::uint32_t> headers_{0};
    std::map<std::uint32_t, NodePointer> changed_;
    std::optional<std::uint64_t> end_;
    /// The size of the file as last seen, until it may have changed.
    std::optional<std::uint64_t> file_end_;
    std::vector<Set> cache_;
};

} // namespace ksw::tables
