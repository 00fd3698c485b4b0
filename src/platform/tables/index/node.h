// One 512-byte node of a .cdx tree, with its keys unpacked.
#pragma once

#include "platform/tables/file_system.h"

#include <compare>
#include <optional>

namespace ksw::tables {

inline constexpr std::size_t node_size = 512;
inline constexpr std::uint32_t no_node = 0xFFFF'FFFF;

struct KeyFormat {
    std::size_t length = 0;
    char fill = ' ';

    bool operator==(const KeyFormat&) const = default;
};

/// Entries sort by key, and equal keys by record.
struct Entry {
    std::string_view key;
    std::int64_t record = 0;

    auto
    operator<=>(const Entry&) const = default; // NOLINT(modernize-use-nullptr): a false alarm of clang 14
};

struct Node {
    KeyFormat format;
    bool leaf = true;
    bool root = false;
    std::uint32_t left = no_node;
    std::uint32_t right = no_node;
    std::string keys{};
    std::vector<std::uint32_t> records{};
    /// Of a branch. Each of its entries repeats the last entry of that child.
    std::vector<std::uint32_t> children{};

    std::size_t size() const { return records.size(); }
    Entry entry(std::size_t index) const {
        return {{keys.data() + index * format.length, format.length}, records[index]};
    }
    Entry last() const { return entry(size() - 1); }
    /// The first entry that is not less than `wanted`, or `size()`.
    std::size_t lower_bound(const Entry& wanted) const;

    void insert(std::size_t index, const Entry& added, std::uint32_t child = no_node);
    void erase(std::size_t index);
    /// A node of the same kind with these entries, and no neighbours.
    Node slice(std::size_t from, std::size_t to) const;
    bool fits() const;
};

/// Tells when a node that is being filled in order is full.
class NodeSpace {
public:
    NodeSpace(KeyFormat format, bool leaf, std::uint32_t highest_record);
    /// Takes the room for a key, if there is any. `previous` is empty for the first.
    bool take(std::string_view previous, std::string_view key);

private:
    KeyFormat format_;
    bool leaf_;
    std::size_t entry_size_;
    std::size_t free_;
};

/// Fills in `node`, whose format is set, from the bytes of one node, and returns what makes them no sound
/// node, if anything. `thorough` adds the checks that only damage fails, such as a leaf whose packing does
/// not add up to the space that it says is free.
std::optional<std::string> decode_node(std::string_view bytes, bool thorough, Node& node);
/// The node must fit.
std::string encode_node(const Node& node);

} // namespace ksw::tables
