// Changing a tree. A node that overflows is split and one that empties is freed; thin nodes are left as
// they are until the next pack.
#include "platform/tables/format/bytes.h"
#include "platform/tables/index/tree.h"
#include "platform/tables/outcome.h"

#include <utility>

namespace ksw::tables {
namespace {

// Keys pack unevenly, so half of a leaf can still be too much.
void split(Node node, std::vector<Node>& pieces) {
    if (node.fits()) {
        pieces.push_back(std::move(node));
        return;
    }
    const std::size_t middle = (node.size() + 1) / 2;
    split(node.slice(0, middle), pieces);
    split(node.slice(middle, node.size()), pieces);
}

bool is_free(const Node& node) {
    return !node.leaf && node.size() == 0;
}

} // namespace

void Tree::insert(const Entry& entry) {
    Path path = descend(entry);
    Node leaf = *path.back().node;
    const std::size_t index = path.back().index;
    if (index < leaf.size() && leaf.entry(index) == entry)
        broken("row " + std::to_string(entry.record) + " is in a tag before it is in the table");
    leaf.insert(index, entry);
    write_back(std::move(path), std::move(leaf));
}

bool Tree::erase(const Entry& entry) {
    Path path = descend(entry);
    Node leaf = *path.back().node;
    const std::size_t index = path.back().index;
    if (index == leaf.size() || leaf.entry(index) != entry)
        return false;
    leaf.erase(index);
    write_back(std::move(path), std::move(leaf));
    return true;
}

/// Puts `node` in the place of the last node of the path, and carries the consequences upward.
void Tree::write_back(Path path, Node node) {
    for (; path.size() > 1; path.pop_back()) {
        const Node summary = store(path.back().offset, node);
        const Step& parent = path[path.size() - 2];
        if (summary.size() == 1 && summary.entry(0) == parent.node->entry(parent.index))
            return;
        node = *parent.node;
        node.erase(parent.index);
        for (std::size_t i = 0; i < summary.size(); ++i)
            node.insert(parent.index + i, summary.entry(i), summary.children[i]);
    }
    while (!node.fits()) {
        node = store(anchors().root, node);
        anchors().root = allocate();
        anchors_changed_ = true;
    }
    node.root = true;
    node.leaf = node.leaf || node.size() == 0;
    nodes_.put(anchors().root, std::move(node));
}

/// Stores a node that is not the root as none, one or several, and returns the branch entries for them.
Node Tree::store(std::uint32_t offset, const Node& node) {
    Node summary{format_, false};
    if (node.size() == 0) {
        release(offset, node);
        return summary;
    }
    std::vector<Node> pieces;
    split(node, pieces);
    for (const Node& piece : pieces)
        summary.insert(summary.size(), piece.last(), summary.size() == 0 ? offset : allocate());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].left = i > 0 ? summary.children[i - 1] : node.left;
        pieces[i].right = i + 1 < pieces.size() ? summary.children[i + 1] : node.right;
        nodes_.put(summary.children[i], std::move(pieces[i]));
    }
    if (summary.size() > 1)
        link(node.right, &Node::left, summary.children.back());
    return summary;
}

void Tree::link(std::uint32_t offset, std::uint32_t Node::*side, std::uint32_t neighbour) {
    if (offset == no_node)
        return;
    Node node = *node_at(offset, 1);
    node.*side = neighbour;
    // A node packed by another program may not fit when it is packed our way.
    if (!node.fits())
        broken("the node at byte " + std::to_string(offset) + " is overfull");
    nodes_.put(offset, std::move(node));
}

// A free node is an empty branch whose right neighbour is the next free one. A list that looks otherwise
// is another program's, and is abandoned rather than trusted.
std::uint32_t Tree::allocate() {
    const std::uint32_t offset = anchors().free;
    if (offset == no_node || offset == 0)
        return nodes_.grow();
    const NodePointer node = nodes_.get(offset, format_, name_);
    anchors().free = is_free(*node) ? node->right : no_node;
    anchors_changed_ = true;
    if (!is_free(*node))
        return nodes_.grow();
    nodes_.put(offset, Node{format_});
    return offset;
}

void Tree::release(std::uint32_t offset, const Node& node) {
    link(node.left, &Node::right, node.right);
    link(node.right, &Node::left, node.left);
    nodes_.put(offset, Node{.format = format_, .leaf = false, .right = anchors().free});
    anchors().free = offset;
    anchors_changed_ = true;
}

std::optional<Patch> Tree::take_header_change() {
    if (!std::exchange(anchors_changed_, false))
        return std::nullopt;
    return Patch{header_offset_, le_bytes(4, anchors().root) + le_bytes(4, anchors().free)};
}

} // namespace ksw::tables
