// Random work by two users, compared step by step with a model that has no files, trees or caches.
#include "platform/tables/fixture.h"

#include <array>
#include <map>
#include <numeric>

namespace ksw::tables {
namespace {

// Drives two cursors on one table with random edits and checks each step against a plain in-memory
// copy. The model keeps the committed rows in one shared vector and each user's uncommitted
// changes in a map of their own; what a user should see is the first overlaid with the second. In
// each step act changes the engine and the model alike, then compare walks a cursor beside the
// predicted view, for a user drawn anew. A commit moves waiting changes into the shared rows,
// unless the model predicts a refusal.
const std::array<std::string, 2> field_names{"name", "notes"};

// A deleted row keeps its place in the vector, so that the record numbers behind it do not shift.
struct ModelRow {
    std::array<std::string, 2> values;
    bool deleted = false;
};

// The committed value when the user first changed the field, and the value set last. A commit
// conflicts once the first no longer matches the stored row.
struct Change {
    std::string original;
    std::string value;
};

// Fields are keyed by their place in field_names: 0 is the name, 1 the notes.
struct Waiting {
    std::map<std::size_t, Change> fields;
    bool removed = false;
};

struct User {
    Cursor cursor;
    /// Appended rows count down from -1, which is why they are taken in reverse.
    std::map<RecordNumber, Waiting> waiting{};

    // With the keys -2, -1 and 5 this gives -1, -2: the order in which the rows were appended.
    std::vector<RecordNumber> appended() const {
        std::vector<RecordNumber> records;
        for (auto row = waiting.rbegin(); row != waiting.rend(); ++row) {
            if (row->first < 0)
                records.push_back(row->first);
        }
        return records;
    }
};

using Shown = std::pair<RecordNumber, std::array<std::string, 2>>;

class Model : public TablesTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Lays the user's waiting changes over the committed row, or over a blank one for a negative
    // number. Deleted rows are returned too; view_of drops them.
    ModelRow seen(const User& user, RecordNumber record) const {
        ModelRow row = record > 0 ? stored[static_cast<std::size_t>(record - 1)] : ModelRow{};
        if (const auto found = user.waiting.find(record); found != user.waiting.end()) {
            row.deleted = row.deleted || found->second.removed;
            for (const auto& [field, change] : found->second.fields)
                row.values[field] = change.value;
        }
        return row;
    }

    std::vector<Shown> view_of(const User& user) const {
        std::vector<RecordNumber> records(stored.size());
        std::iota(records.begin(), records.end(), 1);
        for (const RecordNumber record : user.appended())
            records.push_back(record);
        std::vector<Shown> view;
        for (const RecordNumber record : records) {
            if (const ModelRow row = seen(user, record); !row.deleted)
                view.emplace_back(record, row.values);
        }
        // A stable sort leaves equal names in record order, with appended rows behind stored ones.
        if (!user.cursor.view().order.empty())
            std::stable_sort(view.begin(), view.end(),
                             [](const Shown& a, const Shown& b) { return a.second[0] < b.second[0]; });
        return view;
    }

    // Keys of every length, many of them equal, and drifting so that whole stretches of the tree empty.
    std::string some_name() {
        // At step 300 the letter is one of C to F; 150 steps later it is one of D to G.
        const auto letter = static_cast<char>('A' + (step / 150 + random() % 4) % 26);
        // Lengths are 1, 46 or 91, plus 0 or 50, so the longest, 141, fits the field's 150.
        return std::string(1 + random() % 3 * 45, letter) +
               std::string(random() % 2 * 50, "XYZ"[random() % 3]);
    }

    void set(User& user, RecordNumber record, std::size_t field) {
        const std::string value = field == 0 ? some_name() : "memo " + std::to_string(step);
        user.cursor.set_value(field_names[field], value);
        const std::string was = record > 0 ? stored[static_cast<std::size_t>(record - 1)].values[field] : "";
        auto& fields = user.waiting[record].fields;
        // A second change keeps the first original. If A became B here and a colleague then
        // commits C, setting D still compares A with C and conflicts.
        fields.try_emplace(field, Change{was, {}}).first->second.value = value;
        if (value == was)
            fields.erase(field);
        // An appended row waits even without changed fields, since the row itself is new.
        if (fields.empty() && record > 0)
            user.waiting.erase(record);
    }

    // Takes positive numbers only. Edits by two users to different fields of a row do not
    // conflict, and a removal ignores changed fields.
    bool conflicts(RecordNumber record, const Waiting& waiting) const {
        const ModelRow& row = stored[static_cast<std::size_t>(record - 1)];
        const auto changed = [&row](const auto& field) {
            return row.values[field.first] != field.second.original;
        };
        return row.deleted ||
               (!waiting.removed && std::any_of(waiting.fields.begin(), waiting.fields.end(), changed));
    }

    void commit(User& user) {
        const bool refused = std::any_of(user.waiting.begin(), user.waiting.end(), [this](const auto& row) {
            return row.first > 0 && conflicts(row.first, row.second);
        });
        ASSERT_EQ(user.cursor.commit().refusal, refused ? Refusal::changed_by_another : Refusal::none);
        if (refused) {
            user.cursor.revert();
            user.waiting.clear();
        }
        // New rows get their numbers by their place at the end, so they must be stored in the
        // order of appending.
        for (const RecordNumber record : user.appended()) {
            if (!user.waiting[record].removed)
                stored.push_back(seen(user, record));
        }
        // Rebuilding from the stored row keeps what the other user has committed to other fields
        // meanwhile.
        for (const auto& [record, waiting] : user.waiting) {
            if (record > 0)
                stored[static_cast<std::size_t>(record - 1)] = seen(user, record);
        }
        user.waiting.clear();
    }

    void act(User& user) {
        const std::vector<Shown> view = view_of(user);
        const auto choice = random() % 20;
        if (view.empty() || choice < 3) {
            user.cursor.append();
            return set(user, user.cursor.record_number(), 0);
        }
        const RecordNumber record = view[random() % view.size()].first;
        ASSERT_TRUE(user.cursor.go(record));
        // Of 20 choices, 3 append, 9 set the name, 2 the notes, 3 commit, and one each removes,
        // reverts or sets the order.
        if (choice < 14) {
            set(user, record, choice < 12 ? 0 : 1);
        } else if (choice == 14) {
            user.cursor.remove();
            user.waiting[record].removed = true;
        } else if (choice == 15) {
            user.cursor.revert_row();
            user.waiting.erase(record);
        } else if (choice == 16) {
            user.cursor.set_order(random() % 4 == 0 ? "" : "name");
        } else {
            commit(user);
        }
    }

    /// Lands somewhere, and walks a stretch from there in either direction.
    void compare(User& user) {
        const std::vector<Shown> view = view_of(user);
        Cursor& cursor = user.cursor;
        std::ptrdiff_t at = std::ssize(view) - 1;
        if (cursor.view().order.empty()) {
            cursor.last();
            ASSERT_EQ(cursor.count(), std::ssize(view));
        } else {
            const std::string key = some_name();
            const auto matches = [&key](const Shown& row) { return row.second[0].starts_with(key); };
            // Without a match this is the view's size, so the walk is skipped and the cursor must
            // have no row.
            at = std::find_if(view.begin(), view.end(), matches) - view.begin();
            cursor.seek(key);
        }
        const bool forward = random() % 2 == 0;
        for (int left = 25; left > 0 && at >= 0 && at < std::ssize(view); --left, at += forward ? 1 : -1) {
            const Shown shown{cursor.record_number(), {text(cursor), text(cursor, "notes")}};
            ASSERT_EQ(shown, view[static_cast<std::size_t>(at)]);
            forward ? cursor.next() : cursor.previous();
        }
        ASSERT_EQ(cursor.has_row(), at >= 0 && at < std::ssize(view));
        ASSERT_EQ(cursor.changed_rows().size(), user.waiting.size());
    }

    std::mt19937 random{GetParam()};
    std::vector<ModelRow> stored;
    unsigned step = 0;
};

TEST_P(Model, AgreesWithTheEngine) {
    create_table(me, "t", Structure({{"name", FieldType::text, 150}, {"notes", FieldType::memo}}),
                 {{"name", "name"}});
    std::array users{User{me.open("t", "name")}, User{other.open("t", "name")}};
    for (step = 0; step < 2000; ++step) {
        SCOPED_TRACE(step);
        // A failed ASSERT in a helper leaves just that helper; this ends the whole run at the
        // first disagreement.
        ASSERT_NO_FATAL_FAILURE(act(users[random() % 2]));
        ASSERT_NO_FATAL_FAILURE(compare(users[random() % 2]));
        if (step % 100 == 99) {
            ASSERT_THAT(verify(me, "t"), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Model, ::testing::Values(1U, 2U, 3U));

} // namespace
} // namespace ksw::tables
