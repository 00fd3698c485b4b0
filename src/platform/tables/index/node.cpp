// A branch holds whole keys. A leaf drops what a key shares with the one before it, and its trailing fill.
#include "platform/tables/index/node.h"

#include "platform/tables/format/bytes.h"

#include <algorithm>
#include <bit>

namespace ksw::tables {
namespace {

// Converts index nodes between their stored bytes and the Node that trees edit. A branch is a
// plain array of whole keys, each with a record number and a child. In a leaf, packed entries of
// one size grow from the front while the remaining key bytes grow down from the end, and the gap
// between them is the free space. Decoding checks counts and widths before it uses them, but
// encoding checks no room, so a node must pass fits before encode_node. NodeSpace and encode_leaf
// share pack and leaf_entry_size, which keeps that measure equal to what is written.
constexpr unsigned root_bit = 1;
constexpr unsigned leaf_bit = 2;

namespace at {
// The first 12 bytes mean the same in both kinds of node. From there a branch starts its entries,
// while a leaf has 12 more bytes that describe its packing.
constexpr std::size_t kind = 0, count = 2, left = 4, right = 8, branch_entries = 12;
constexpr std::size_t free = 12, record_mask = 14, shared_mask = 18, trailing_mask = 19;
constexpr std::size_t record_bits = 20, shared_bits = 21, trailing_bits = 22, entry_size = 23,
                      leaf_entries = 24;
} // namespace at

// Good for widths up to 63, as a shift by 64 is undefined. decode_leaf therefore checks the widths
// before it makes a mask from them.
constexpr std::uint64_t mask(std::size_t bits) {
    return (std::uint64_t{1} << bits) - 1;
}

// The width that holds every value from 0 to the number: 4 bits for 10, 8 bits for 240.
std::size_t bits_for(std::size_t number) {
    return static_cast<std::size_t>(std::bit_width(number));
}

// One entry holds two counts of up to the key length and a record number, rounded up to whole
// bytes. With keys of 10 bytes, record 1000 needs 4 + 4 + 10 = 18 bits and so 3 bytes, while
// record 100000 needs 25 bits and so 4.
std::size_t leaf_entry_size(KeyFormat format, std::uint32_t highest_record) {
    return std::max<std::size_t>(3, (2 * bits_for(format.length) + bits_for(highest_record) + 7) / 8);
}

std::uint32_t highest_record(const Node& node) {
    return node.records.empty() ? 0 : *std::max_element(node.records.begin(), node.records.end());
}

// The rest is a view into the key given to pack, so it lasts only as long as that key's bytes.
struct Packing {
    std::size_t shared;
    std::string_view rest;
};

// The shared part stops short of the previous key's fill, which other readers do not restore.
Packing pack(std::string_view previous, std::string_view key, char fill) {
    // For a key of nothing but fill the search finds no position, and adding 1 wraps that to 0,
    // which leaves an empty text.
    previous = previous.substr(0, previous.find_last_not_of(fill) + 1);
    key = key.substr(0, key.find_last_not_of(fill) + 1);
    // With blank fill and 10-byte keys, "SMITHSON" after "SMITH" shares 5 bytes and leaves "SON";
    // the other 2 bytes are trailing fill. A key equal to the previous one leaves nothing to store
    // but its entry.
    const auto differing = std::mismatch(key.begin(), key.end(), previous.begin(), previous.end()).first;
    const auto shared = static_cast<std::size_t>(differing - key.begin());
    return {shared, key.substr(shared)};
}

// Each decoder returns its fault, or null for sound bytes.
constexpr const char* overfull = "counts more keys than it has room for";
constexpr const char* misshapen = "packs its keys in a way that does not add up";
constexpr const char* miscounted = "does not hold the keys that it counts";

// The node must come with its format set and no keys, since the keys are appended here.
const char* decode_branch(std::string_view bytes, std::size_t count, Node& node) {
    const std::size_t length = node.format.length;
    // Checked before any entry is read, so a false count cannot lead past the end of the node.
    if (at::branch_entries + count * (length + 8) > node_size)
        return overfull;
    node.keys.reserve(count * length);
    node.records.resize(count);
    node.children.resize(count);
    for (std::size_t i = 0, place = at::branch_entries; i < count; ++i, place += length + 8) {
        node.keys += bytes.substr(place, length);
        node.records[i] = static_cast<std::uint32_t>(load_be(bytes, place + length, 4));
        node.children[i] = static_cast<std::uint32_t>(load_be(bytes, place + length + 4, 4));
    }
    return nullptr;
}

// The masks repeat the widths, and the free space is what the entries and their keys leave: a flipped bit
// in a count or a width shows as a disagreement, where it would otherwise decode as other keys.
bool packing_agrees(std::string_view bytes, std::size_t record_bits, std::size_t shared_bits,
                    std::size_t trailing_bits, std::size_t entry_size) {
    // The widths may leave bits of the entry unused, but must not need more than it has.
    return record_bits + shared_bits + trailing_bits <= entry_size * 8 &&
           load_le(bytes, at::record_mask, 4) == mask(record_bits) &&
           load_le(bytes, at::shared_mask, 1) == mask(shared_bits) &&
           load_le(bytes, at::trailing_mask, 1) == mask(trailing_bits);
}

// The bounds that keep reads and writes inside their buffers are checked every time; thorough adds
// the comparison with the repeated masks and the free space.
const char* decode_leaf(std::string_view bytes, std::size_t count, bool thorough, Node& node) {
    const std::size_t length = node.format.length;
    const std::size_t record_bits = load_le(bytes, at::record_bits, 1);
    const std::size_t shared_bits = load_le(bytes, at::shared_bits, 1);
    const std::size_t trailing_bits = load_le(bytes, at::trailing_bits, 1);
    const std::size_t entry_size = load_le(bytes, at::entry_size, 1);
    const std::size_t entries_end = at::leaf_entries + count * entry_size;
    // These limits keep an entry within the 64 bits it is loaded into and a record number within
    // 32. Entries of no size pass only in an empty leaf.
    if (record_bits > 32 || shared_bits > 8 || trailing_bits > 8 || entry_size > 8 ||
        (entry_size == 0 && count > 0))
        return misshapen;
    if (entries_end > node_size)
        return overfull;
    if (thorough && !packing_agrees(bytes, record_bits, shared_bits, trailing_bits, entry_size))
        return misshapen;

    // Every key starts as pure fill, so the trailing part needs no copying later.
    node.keys.assign(count * length, node.format.fill);
    node.records.resize(count);
    // The first key's bytes lie at the very end of the node, and those of each later key just
    // below the ones before.
    std::size_t rest_at = node_size;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t packed = load_le(bytes, at::leaf_entries + i * entry_size, entry_size);
        // From the low bits up, an entry holds the record number, the shared count and the
        // trailing count. With widths of 16, 4 and 4, the value 250007 in hexadecimal is row 7
        // with 5 shared and 2 trailing bytes.
        const std::size_t shared = packed >> record_bits & mask(shared_bits);
        const std::size_t trailing = packed >> (record_bits + shared_bits) & mask(trailing_bits);
        const std::size_t rest = length - shared - trailing;
        // The first test must come first, as the subtraction above wraps when the two counts
        // exceed the length. The second stops key bytes from running into the entries, and the
        // third stops the first key from copying out of a key before it that does not exist.
        if (shared + trailing > length || rest > rest_at - entries_end || (i == 0 && shared > 0))
            return miscounted;
        char* key = &node.keys[i * length];
        // The previous key is already whole at this point, so its shared bytes can be copied
        // straight from it.
        if (shared > 0)
            std::copy_n(key - length, shared, key);
        rest_at -= rest;
        std::copy_n(bytes.data() + rest_at, rest, key + shared);
        node.records[i] = static_cast<std::uint32_t>(packed & mask(record_bits));
    }
    // After the last key, rest_at marks the lower end of the key bytes, so the gap down to the
    // entries must equal the stored free space.
    if (thorough && load_le(bytes, at::free, 2) != rest_at - entries_end)
        return miscounted;
    return nullptr;
}

void encode_branch(const Node& node, std::string& bytes) {
    const std::size_t length = node.format.length;
    for (std::size_t i = 0, place = at::branch_entries; i < node.size(); ++i, place += length + 8) {
        node.entry(i).key.copy(&bytes[place], length);
        store_be(bytes, place + length, 4, node.records[i]);
        store_be(bytes, place + length + 4, 4, node.children[i]);
    }
}

// Key lengths must stay within 255, since decode_leaf accepts no more than 8 bits for a count.
void encode_leaf(const Node& node, std::string& bytes) {
    const std::size_t count_bits = bits_for(node.format.length);
    const std::size_t entry_size = leaf_entry_size(node.format, highest_record(node));
    // Record numbers get all the bits that rounding left over, up to 32: a 3-byte entry with two
    // 4-bit counts leaves 16.
    const std::size_t record_bits = std::min<std::size_t>(32, entry_size * 8 - 2 * count_bits);
    std::size_t rest_at = node_size;
    // Empty for the first key, which therefore shares nothing, as decode_leaf demands.
    std::string_view previous;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string_view key = node.entry(i).key;
        const auto [shared, rest] = pack(previous, key, node.format.fill);
        const std::uint64_t counts = (key.size() - shared - rest.size()) << count_bits | shared;
        store_le(bytes, at::leaf_entries + i * entry_size, entry_size,
                 counts << record_bits | node.records[i]);
        rest_at -= rest.size();
        rest.copy(&bytes[rest_at], rest.size());
        previous = key;
    }
    store_le(bytes, at::free, 2, rest_at - at::leaf_entries - node.size() * entry_size);
    store_le(bytes, at::record_mask, 4, mask(record_bits));
    bytes[at::shared_mask] = bytes[at::trailing_mask] = static_cast<char>(mask(count_bits));
    bytes[at::record_bits] = static_cast<char>(record_bits);
    bytes[at::shared_bits] = bytes[at::trailing_bits] = static_cast<char>(count_bits);
    bytes[at::entry_size] = static_cast<char>(entry_size);
}

} // namespace

// Needs the entries in ascending order, and returns size() when all of them are below the wanted
// one. The keys lie apart from the records, so the index comes from the address of the record: the
// lambda must take it by reference, not as a copy.
std::size_t Node::lower_bound(const Entry& wanted) const {
    const auto found = std::partition_point(records.begin(), records.end(), [&](const std::uint32_t& record) {
        return entry(static_cast<std::size_t>(&record - records.data())) < wanted;
    });
    return static_cast<std::size_t>(found - records.begin());
}

// The index must come from the caller so that the order holds, for instance from lower_bound. The
// key must be exactly format.length bytes, or every later key would be read from the wrong place.
// A leaf ignores the child.
void Node::insert(std::size_t index, const Entry& added, std::uint32_t child) {
    const auto place = static_cast<std::ptrdiff_t>(index);
    keys.insert(index * format.length, added.key);
    records.insert(records.begin() + place, static_cast<std::uint32_t>(added.record));
    if (!leaf)
        children.insert(children.begin() + place, child);
}

void Node::erase(std::size_t index) {
    const auto place = static_cast<std::ptrdiff_t>(index);
    keys.erase(index * format.length, format.length);
    records.erase(records.begin() + place);
    if (!leaf)
        children.erase(children.begin() + place);
}

// Takes the entries from `from` up to but not including `to`. The root mark and the links to
// neighbours are not copied, so the caller has to set them.
Node Node::slice(std::size_t from, std::size_t to) const {
    Node part{format, leaf};
    for (std::size_t i = from; i < to; ++i)
        part.insert(part.size(), entry(i), leaf ? no_node : children[i]);
    return part;
}

// The highest record sets the size of every entry in a leaf, so one insertion can cost more than
// its own bytes: with 10-byte keys, going from row 65535 to 65536 widens each entry from 3 bytes
// to 4.
bool Node::fits() const {
    NodeSpace space(format, leaf, highest_record(*this));
    for (std::size_t i = 0; i < size(); ++i) {
        if (!space.take(i > 0 ? entry(i - 1).key : std::string_view(), entry(i).key))
            return false;
    }
    return true;
}

// The highest record must cover all the entries that will be taken, because the entry size is
// fixed here. A branch ignores it and counts 8 bytes for the record and the child beside each key.
NodeSpace::NodeSpace(KeyFormat format, bool leaf, std::uint32_t highest_record)
    : format_(format), leaf_(leaf), entry_size_(leaf ? leaf_entry_size(format, highest_record) : 8),
      free_(node_size - (leaf ? at::leaf_entries : at::branch_entries)) {}

// Pass an empty previous key for the first entry. A refusal takes no space, so the count stays
// right for what was accepted.
bool NodeSpace::take(std::string_view previous, std::string_view key) {
    const std::size_t needed = entry_size_ + (leaf_ ? pack(previous, key, format_.fill).rest : key).size();
    if (needed > free_)
        return false;
    free_ -= needed;
    return true;
}

// Returns the fault as the end of a sentence, or nothing when the bytes decode. After a fault the
// node may be half filled and must not be used.
std::optional<std::string> decode_node(std::string_view bytes, bool thorough, Node& node) {
    const std::uint64_t kind = load_le(bytes, at::kind, 2);
    const std::size_t count = load_le(bytes, at::count, 2);
    node.leaf = (kind & leaf_bit) != 0;
    node.root = (kind & root_bit) != 0;
    node.left = static_cast<std::uint32_t>(load_le(bytes, at::left, 4));
    node.right = static_cast<std::uint32_t>(load_le(bytes, at::right, 4));
    if (thorough && kind > (root_bit | leaf_bit))
        return "is of no known kind";
    if (const char* fault =
            node.leaf ? decode_leaf(bytes, count, thorough, node) : decode_branch(bytes, count, node))
        return fault;
    // Equal entries are refused as well as descending ones, since lower_bound relies on a strict
    // order.
    for (std::size_t i = 1; i < count; ++i) {
        if (node.entry(i - 1) >= node.entry(i))
            return "has its keys out of order";
    }
    // Rows count from 1, and an entry for row 0 would lie on the edge of a search for its key, where
    // neither the entry beyond nor the one behind is it.
    if (thorough && std::find(node.records.begin(), node.records.end(), 0) != node.records.end())
        return "has an entry for row 0";
    return std::nullopt;
}

// Starts from zeros, so the unused gap holds no leftover bytes and equal nodes give equal output.
std::string encode_node(const Node& node) {
    std::string bytes(node_size, '\0');
    // The two bits are independent: a root that is also a leaf is stored as 3.
    store_le(bytes, at::kind, 2, (node.root ? root_bit : 0) | (node.leaf ? leaf_bit : 0));
    store_le(bytes, at::count, 2, node.size());
    store_le(bytes, at::left, 4, node.left);
    store_le(bytes, at::right, 4, node.right);
    (node.leaf ? encode_leaf : encode_branch)(node, bytes);
    return bytes;
}

} // namespace ksw::tables
