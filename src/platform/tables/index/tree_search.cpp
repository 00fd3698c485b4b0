// Reading a tree: searching, stepping along its leaves, and checking its shape.
#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/index/tree.h"

#include <algorithm>

namespace ksw::tables {

// Searches go down from the root with `descend`, which records the node and index chosen on each
// level; walks then go from leaf to leaf by the neighbour pointers, without the branches. The root
// and the head of the free list are read from the tag's header on first use and kept until
// `forget`, so changes made to them in memory are seen by later searches. Nodes come through
// `node_at`, which bounds the depth and refuses empty nodes, and `check` alone visits the whole
// tree.
Tree::Anchors& Tree::anchors() {
    if (!anchors_) {
        const std::string bytes = read_exactly(nodes_.file(), header_offset_, 8);
        anchors_ = {static_cast<std::uint32_t>(load_le(bytes, 0, 4)),
                    static_cast<std::uint32_t>(load_le(bytes, 4, 4))};
        if (const auto fault = nodes_.read_checks() ? nodes_.misplaced(anchors_->root) : std::nullopt) {
            // Otherwise the next call would find the anchors set and use the bad root unchecked.
            anchors_.reset();
            broken((name_.empty() ? "the root of its directory of tags points " : "the root points ") +
                   *fault);
        }
    }
    return *anchors_;
}

void Tree::forget() {
    anchors_.reset();
    anchors_changed_ = false;
}

void Tree::broken(const std::string& fault) const {
    nodes_.broken(name_, fault);
}

NodePointer Tree::node_at(std::uint32_t offset, std::size_t depth) {
    if (depth > max_depth)
        broken("a tree leads in a circle");
    NodePointer node = nodes_.get(offset, format_, name_);
    // Only the root of an empty tree may be empty, and it must be a leaf. Callers rely on this
    // when they take the first or last entry of a node below the root.
    if (node->size() == 0 && !(node->leaf && depth == 0))
        broken("the node at byte " + std::to_string(offset) + " is empty");
    // A root that leads into the middle of the tree would hide the rest of it.
    if (nodes_.read_checks() && node->root != (depth == 0))
        broken("the node at byte " + std::to_string(offset) + (depth == 0 ? " is not" : " is") +
               " the root of its tree");
    return node;
}

std::uint32_t Tree::outermost_leaf(Direction direction) {
    std::uint32_t offset = anchors().root;
    for (std::size_t depth = 0;; ++depth) {
        const NodePointer node = node_at(offset, depth);
        if (node->leaf)
            return offset;
        offset = direction == Direction::forward ? node->children.back() : node->children.front();
    }
}

Tree::Path Tree::descend(const Entry& wanted) {
    Path path;
    path.reserve(8);
    for (std::uint32_t offset = anchors().root;; offset = path.back().node->children[path.back().index]) {
        NodePointer node = node_at(offset, path.size());
        if (!path.empty() && nodes_.read_checks())
            check_below(path.back(), *node, offset);
        const bool leaf = node->leaf;
        // In a branch, an entry beyond the last one still leads to the last child, so that an
        // insert at the end finds a leaf. With entries 10, 20 and 30, 15 gives index 1, and 35
        // gives 3, which is cut to 2. In a leaf the index may equal the size.
        const std::size_t index = std::min(node->lower_bound(wanted), node->size() - (leaf ? 0 : 1));
        path.push_back({offset, std::move(node), index});
        if (leaf)
            return path;
    }
}

// A branch repeats the last entry of each child. A leaf whose keys damage has raised or lowered would
// otherwise send a search past the rows that it wants; one whose first keys are lowered is caught by the step
// into it from the leaf before.
void Tree::check_below(const Step& parent, const Node& child, std::uint32_t offset) const {
    if (child.last() != parent.node->entry(parent.index))
        broken("the node at byte " + std::to_string(offset) + " does not agree with the branch above it");
}

TreePosition Tree::beyond(const Entry& from, Direction direction) {
    const bool forward = direction == Direction::forward;
    // Equal keys sort by record, so the first entry after key A, record 7 is the first not less
    // than A, 8. Backward, the search finds the place of A, 7 itself, and the step below goes to
    // the entry before it.
    Step end = std::move(descend({from.key, from.record + (forward ? 1 : 0)}).back());
    if (end.node->size() == 0)
        return {};
    TreePosition position{std::move(end.node), end.index, end.offset};
    if (forward && position.index < position.leaf->size())
        return position;
    // The index is one past the end here, and `step` needs to start from the last entry to cross
    // into the next leaf.
    if (forward)
        --position.index;
    step(position, direction);
    if (position && (forward ? position.entry() <= from : position.entry() >= from))
        broken("a branch does not agree with its leaves");
    return position;
}

void Tree::step(TreePosition& position, Direction direction) {
    const bool forward = direction == Direction::forward;
    const Node& leaf = *position.leaf;
    if (forward ? position.index + 1 < leaf.size() : position.index > 0) {
        position.index = forward ? position.index + 1 : position.index - 1;
        return;
    }
    const std::uint32_t offset = forward ? leaf.right : leaf.left;
    if (offset == no_node) {
        // A pointer lost to damage would end every walk here, in silence.
        if (nodes_.read_checks() && outermost_leaf(direction) != position.offset)
            broken("the leaf at byte " + std::to_string(position.offset) + " ends the leaves too soon");
        position = {};
        return;
    }
    NodePointer next = node_at(offset, 1);
    // This holds even with the read checks off: as entries must strictly rise or fall from leaf to
    // leaf, pointers that form a circle cannot keep a walk going.
    if (!next->leaf || (forward ? next->entry(0) <= leaf.last() : next->last() >= leaf.entry(0)))
        broken("the leaf at byte " + std::to_string(offset) + " is out of order");
    // A pointer that skips a leaf, or more, would leave out its rows in silence.
    if (nodes_.read_checks() && (forward ? next->left : next->right) != position.offset)
        broken("the leaf at byte " + std::to_string(offset) + " does not point back to the leaf at byte " +
               std::to_string(position.offset));
    position.index = forward ? 0 : next->size() - 1;
    position.leaf = std::move(next);
    position.offset = offset;
}

// Each level divides the share of the one above. Index 1 of 4 in the root and 5 of 10 in the leaf
// give 1/4 + 5/40 = 0.375. An empty root counts as size 1, which avoids a division by zero and
// gives 0.
double Tree::fraction_of(const Entry& entry) {
    double fraction = 0;
    double share = 1;
    for (const Step& step : descend(entry)) {
        share /= static_cast<double>(std::max<std::size_t>(step.node->size(), 1));
        fraction += share * static_cast<double>(step.index);
    }
    return fraction;
}

TreePosition Tree::at_fraction(double fraction) {
    std::uint32_t offset = anchors().root;
    for (std::size_t depth = 0;; ++depth) {
        NodePointer node = node_at(offset, depth);
        if (node->size() == 0)
            return {};
        // Undoes `fraction_of`: 0.375 times 4 is 1.5, so child 1 with 0.5 left, and 0.5 times 10
        // is entry 5. The nudge can leave a remainder just below zero, which is raised to 0 here;
        // a fraction of 1 ends at the last entry.
        fraction = std::max(fraction, 0.0) * static_cast<double>(node->size());
        // The nudge keeps a fraction that came from `fraction_of` from rounding down to the entry before.
        const std::size_t index = std::min(static_cast<std::size_t>(fraction + 1e-7), node->size() - 1);
        if (node->leaf)
            return {std::move(node), index, offset};
        fraction -= static_cast<double>(index);
        offset = node->children[index];
    }
}

void Tree::check(const std::function<void(const Entry&)>& visit) {
    Path latest; // The node last seen on each level.
    const std::function<NodePointer(std::uint32_t, std::size_t)> check_node = [&](auto offset, auto depth) {
        const NodePointer node = node_at(offset, depth);
        const Step* before = depth < latest.size() ? &latest[depth] : nullptr;
        // Neighbours must point at each other, rise in order and be of the same kind, so all
        // leaves lie at one depth. The first node of a level has nothing to its left.
        const bool in_place = before ? before->node->right == offset && node->left == before->offset &&
                                           before->node->leaf == node->leaf &&
                                           before->node->last() < node->entry(0)
                                     : node->left == no_node;
        if (!in_place || node->root != (depth == 0))
            broken("the node at byte " + std::to_string(offset) + " does not agree with its neighbours");
        latest.resize(std::max(latest.size(), depth + 1));
        latest[depth] = {offset, node, 0};
        for (std::size_t i = 0; i < node->size(); ++i) {
            if (node->leaf)
                visit(node->entry(i));
            else if (check_node(node->children[i], depth + 1)->last() != node->entry(i))
                broken("the branch at byte " + std::to_string(offset) + " does not agree with its children");
        }
        return node;
    };
    check_node(anchors().root, 0);
    // Which node is the last of its level is known only after the whole walk.
    for (const Step& last : latest) {
        if (last.node->right != no_node)
            broken("the node at byte " + std::to_string(last.offset) + " points beyond its tree");
    }
}

} // namespace ksw::tables
