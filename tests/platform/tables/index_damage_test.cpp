// Damage to an index is found where the index is read, and is named with its tag and its cure; a shorter
// list in silence is never the answer.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::SizeIs;

// Clients' keys are the moments they were entered. The busy client's 150 tasks come after another client's
// 100, so that its keys begin in one leaf and go on into the next; the late client's fill a third.
const std::string quiet_client = "2010030512:30:45", busy_client = "2010030609:10:11",
                  late_client = "2010031014:05:59";
const Structure task_fields({{"client_id", FieldType::text, 20}, {"line", FieldType::text, 30}});

// Where the bytes of a .cdx node lie.
constexpr std::size_t node_size = 512, count_at = 2, right_at = 8, branch_entries_at = 12,
                      record_bits_at = 20;
constexpr std::size_t branch_entry_size = 20 + 8; // the key, the row, the child
constexpr unsigned root_kind = 1, leaf_kind = 2;

std::uint32_t load_le(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void store(std::string& bytes, std::size_t at, std::uint32_t value, bool big_endian = false) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + (big_endian ? 3 - i : i)] = static_cast<char>(value >> (8 * i));
}

class IndexDamage : public TablesTest {
protected:
    IndexDamage() {
        std::vector<std::string> clients(100, quiet_client);
        clients.insert(clients.end(), 150, busy_client);
        clients.insert(clients.end(), 160, late_client);
        std::size_t count = 0;
        create_table(me, "notes", task_fields, {{"client_id", "client_id"}}, [&](Record& row) {
            if (count == clients.size())
                return false;
            row.set_value("client_id", clients[count]);
            row.set_value("line", "task " + std::to_string(++count));
            return true;
        });
        cdx = contents(index_file);
    }

    /// As the Things To Do list reads one client's tasks.
    std::vector<std::string> tasks_of(const std::string& client) {
        Cursor tasks = me.open("notes");
        tasks.set_view({"client_id", {}, {client, client}});
        std::vector<std::string> lines;
        for (const Row& task : tasks)
            lines.push_back(text(task, "line"));
        return lines;
    }

    /// The message of the `Damaged` that reading the client's tasks throws, which must name the index.
    std::string damage_in_tasks_of(const std::string& client) {
        try {
            tasks_of(client);
        } catch (const Damaged& damaged) {
            EXPECT_TRUE(damaged.file().ends_with("notes.cdx")) << damaged.file();
            return damaged.what();
        }
        return "no damage";
    }

    /// The offset of the first node of this kind in which `text` is found, or else of the first of the kind.
    std::size_t node_with(unsigned kind, const std::string& text = {}) const {
        for (std::size_t node = 2 * node_size; node < cdx.size(); node += node_size) {
            if (load_le(cdx, node, 2) == kind && cdx.substr(node, node_size).find(text) != std::string::npos)
                return node;
        }
        throw std::logic_error("The index has no such node.");
    }

    /// A leaf that begins with the busy client's key holds it whole: it carries on the client's tasks.
    std::size_t leaf_going_on_with_busy_client() const { return node_with(leaf_kind, busy_client); }

    const std::filesystem::path index_file = folder / "notes.cdx";
    std::string cdx;
};

TEST_F(IndexDamage, IsNamedWithItsTagAndCureWhereverItIsRead) {
    const auto flip_a_bit_in_busy_key = [this](std::size_t letter) {
        const std::size_t key = cdx.find(busy_client, leaf_going_on_with_busy_client()) + letter;
        ASSERT_EQ(cdx[key], '\x30');
        cdx[key] = '\xB0';
    };
    const struct {
        const char* damage;
        std::function<void()> make;
        std::string reading; ///< The client whose tasks are read.
        std::string fault;
    } cases[] = {
        // The busy client's keys in the second leaf now sort after all others, and the list stops short.
        {"a bit flipped in a key", [&] { flip_a_bit_in_busy_key(1); }, busy_client,
         "does not agree with row"},
        // The late client's keys in that leaf share the flipped letter, and so lie above the branch's.
        {"a bit flipped in a key, where a seek leads", [&] { flip_a_bit_in_busy_key(1); }, late_client,
         "does not agree with the branch above it"},
        {"a bit flipped in a leaf's widths",
         [&] { cdx[leaf_going_on_with_busy_client() + record_bits_at] ^= 1; }, busy_client,
         "packs its keys in a way that does not add up"},
        // Past the part that the late client's key shares with it, which so sorts before it.
        {"keys out of order", [&] { flip_a_bit_in_busy_key(6); }, busy_client, "out of order"},
        // The quiet client's keys, whole at the start of the first leaf, now sort just before the one that
        // a seek of that client wants, and the seek finds nothing.
        {"a bit flipped in a key, lowering it",
         [&] {
             const std::size_t key = cdx.find(quiet_client, node_with(leaf_kind, quiet_client)) + 15;
             ASSERT_EQ(cdx[key], '5');
             cdx[key] = '4';
         },
         quiet_client, "does not agree with row 100"},
        // The first entry, the quiet client's first task, now stands where a seek of that client begins.
        {"a row number zeroed", [&] { cdx[node_with(leaf_kind, quiet_client) + 24] = 0; }, quiet_client,
         "has an entry for row 0"},
        {"a count too big", [&] { cdx[leaf_going_on_with_busy_client() + count_at] += 1; }, late_client,
         "does not hold the keys that it counts"},
        // The first entry's child, the first leaf.
        {"a child pointer past the end",
         [&] { store(cdx, node_with(root_kind) + branch_entries_at + branch_entry_size - 4, 1 << 20, true); },
         quiet_client, "past the end of the file, to byte 1048576"},
        // The busy client's tasks go on in the second leaf; the late client's, whole in the third.
        {"a sibling pointer that skips a leaf",
         [&] {
             store(cdx, node_with(leaf_kind, quiet_client) + right_at, node_with(leaf_kind, late_client));
         },
         busy_client, "does not point back to the leaf at byte"},
        {"a sibling pointer lost",
         [&] { store(cdx, node_with(leaf_kind, quiet_client) + right_at, 0xFFFF'FFFF); }, busy_client,
         "ends the leaves too soon"},
        // The expression follows the first 512 bytes of the tag's header, which begins with its root.
        {"a root that leads into the middle of the tree",
         [&] {
             store(cdx, cdx.find("client_id", 2 * node_size) - node_size, leaf_going_on_with_busy_client());
         },
         quiet_client, "is not the root of its tree"},
        {"a sibling pointer into the header", [&] { store(cdx, node_with(leaf_kind) + right_at, node_size); },
         busy_client, "into the file's header, at byte 512"},
    };
    const std::string sound = cdx;
    for (const auto& [damage, make, reading, fault] : cases) {
        SCOPED_TRACE(damage);
        cdx = sound;
        make();
        overwrite(index_file, cdx);
        EXPECT_THAT(damage_in_tasks_of(reading),
                    AllOf(HasSubstr("notes.cdx is damaged"), HasSubstr("client_id"), HasSubstr(fault),
                          HasSubstr("run kestrowe-setup reindex " + folder.generic_string())));
        EXPECT_THAT(verify(other, "notes"),
                    Contains(AllOf(HasSubstr("Tag \"client_id\""), HasSubstr("notes.cdx is damaged"))));
    }
}

TEST_F(IndexDamage, WithTheReadChecksOffAFlippedBitShortensTheListInSilence) {
    const std::size_t key = cdx.find(busy_client, leaf_going_on_with_busy_client()) + 1;
    cdx[key] = static_cast<char>(cdx[key] ^ 0x80);
    overwrite(index_file, cdx);
    me.set_read_checks(false);
    EXPECT_THAT(tasks_of(busy_client), SizeIs(::testing::Lt(150)));
    me.set_read_checks(true);
    EXPECT_THAT(damage_in_tasks_of(busy_client), HasSubstr("does not agree with row"));
    rebuild_tags(me, "notes", {{"client_id", "client_id"}});
    EXPECT_THAT(tasks_of(busy_client), SizeIs(150));
}

} // namespace
} // namespace ksw::tables
