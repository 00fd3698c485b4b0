// The B-tree of one tag. Whatever the file holds, every search ends, and every step moves on in key order.
#pragma once

#include "platform/tables/index/node_store.h"

#include <functional>

namespace ksw::tables {

enum class Direction { forward, backward };

/// An entry of a leaf; good until the tree changes.
struct TreePosition {
    NodePointer leaf;
    std::size_t index = 0;
    std::uint32_t offset = no_node; ///< The leaf's.

    explicit operator bool() const { return leaf != nullptr; }
    Entry entry() const { return leaf->entry(index); }
};

class Tree {
public:
    /// `name` is the tag's, for the messages; empty for the directory of tags.
    Tree(NodeStore& nodes, std::uint32_t header_offset, KeyFormat format, std::string name = {})
        : nodes_(nodes), header_offset_(header_offset), format_(format), name_(std::move(name)) {}

    /// The nearest entry beyond `from`, which need not be in the tree.
    TreePosition beyond(const Entry& from, Direction direction);
    void step(TreePosition& position, Direction direction);
    /// How far (0 to 1) through the tree an entry lies, taking all nodes of a level to be equally full.
    double fraction_of(const Entry& entry);
    TreePosition at_fraction(double fraction);
    /// Shows every entry in order, and throws at the first fault in the tree's shape.
    void check(const std::function<void(const Entry&)>& visit);

    void insert(const Entry& entry);
    /// False when there is no such entry.
    [[nodiscard]] bool erase(const Entry& entry);
    /// The write to the tag's header, when changes have moved the root or the list of free nodes.
    std::optional<Patch> take_header_change();
    void forget();
    std::uint32_t header_offset() const { return header_offset_; }
    /// For a file that took the place of the one before: the tag's header lies there.
    void move_to(std::uint32_t header_offset) {
        header_offset_ = header_offset;
        forget();
    }

private:
    static constexpr std::size_t max_depth = 48;

    struct Anchors {
        std::uint32_t root;
        std::uint32_t free;
    };
    struct Step {
        std::uint32_t offset;
        NodePointer node;
        std::size_t index;
    };
    using Path = std::vector<Step>;

    Anchors& anchors();
    NodePointer node_at(std::uint32_t offset, std::size_t depth);
    std::uint32_t outermost_leaf(Direction direction);
    Path descend(const Entry& wanted);
    void check_below(const Step& parent, const Node& child, std::uint32_t offset) const;
    [[noreturn]] void broken(const std::string& fault) const;

    void write_back(Path path, Node node);
    Node store(std::uint32_t offset, const Node& node);
    void link(std::uint32_t offset, std::uint32_t Node::*side, std::uint32_t neighbour);
    std::uint32_t allocate();
    void release(std::uint32_t offset, const Node& node);

    NodeStore& nodes_;
    std::uint32_t header_offset_;
    KeyFormat format_;
    std::string name_;
    std::optional<Anchors> anchors_;
    bool anchors_changed_ = false;
};

} // namespace ksw::tables
