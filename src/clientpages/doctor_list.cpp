// Filling the slots of the doctor list.
#include "clientpages/doctor_list.h"

#include "clientpages/records/doctors.h"
#include "data/client_links.h"
#include "data/schema/clidocs.h"
#include "platform/tables/database.h"

namespace ksw {

void DoctorList::update(const tables::Cursor& doctors, const Row& client) {
    // Skipping a placeholder leaves `revision_` as it was, so the list is read once the doctor has
    // a name.
    if (revision_ == doctors.revision() || is_placeholder_doctor(doctors))
        return;
    // Held over the reading and the revision, so that both describe the same state of the table.
    const auto reading = doctors.database().lock_for_reading();
    // A mirror, so that the caller's cursor stays on its row.
    tables::Cursor rows = doctors.mirror();
    rows.set_range(rows_of_client(client));
    entries_.clear();
    for (rows.first(); rows.has_row() && std::ssize(entries_) < 2 * slot_count; rows.next())
        entries_.push_back({rows.record_number(), rows[clidocs::doc_clinic]});
    revision_ = doctors.revision();
}

bool DoctorList::turn_to(bool second_five) {
    // With five entries the second five are refused; with six, slot 1 then shows the sixth.
    show_6to10docs_ = second_five && std::ssize(entries_) > slot_count;
    return show_6to10docs_ == second_five;
}

void DoctorList::show(int slot, tables::Cursor& doctors) {
    if (!is_filled(slot))
        return;
    // Another user may have deleted that doctor since the list was read.
    if (!doctors.go(entry(slot)->record) || is_blank(doctors, clidocs::client_id))
        return doctors.go_past_last();
    // Reached only when the row was found, so a failed move leaves the old mark.
    marked_ = slot;
}

const DoctorList::Entry* DoctorList::entry(int slot) const {
    // Slot 2 of the second five is index 6, the seventh doctor.
    const int index = slot - 1 + (show_6to10docs_ ? slot_count : 0);
    return index >= 0 && index < std::ssize(entries_) ? &entries_[index] : nullptr;
}

} // namespace ksw
