// The five slots in which the doctors tab lists a client's first ten doctors, five at a time.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

#include <optional>

namespace ksw {

class DoctorList {
public:
    static constexpr int slot_count = 5;

    /// Follows the table, except while the shown doctor is a placeholder: a new doctor is listed once named.
    void update(const tables::Cursor& doctors, const Row& client);
    /// False, and the first five stay, when the second five are asked for and there are none.
    bool turn_to(bool second_five);
    /// Makes the slot's row current and marks the slot. Slots count from 1.
    void show(int slot, tables::Cursor& doctors);
    void unmark() { marked_ = 0; }

    bool is_filled(int slot) const { return entry(slot) != nullptr; }
    bool is_marked(int slot) const { return slot == marked_; }
    QString clinic(int slot) const { return is_filled(slot) ? entry(slot)->clinic : QString(); }

private:
    struct Entry {
        RecordNumber record;
        QString clinic;
    };

    const Entry* entry(int slot) const;

    std::vector<Entry> entries_;
    std::optional<std::uint64_t> revision_;
    bool show_6to10docs_ = false;
    int marked_ = 0;
};

} // namespace ksw
