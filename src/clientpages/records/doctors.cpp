// Rows are stored through a cursor of their own, so that nothing pending on the screen goes with them.
#include "clientpages/records/doctors.h"

#include "data/client_links.h"
#include "data/schema/clidocs.h"
#include "data/standard_values.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

namespace ksw {
namespace {

constexpr auto placeholder_clinic = "Edit Text or Click Rolodex";

void remove_detached(tables::Cursor& doctors) {
    // The range holds the rows with an empty client key, which is what `detach_row` leaves behind.
    // The clinic's staff name in `pass_id` or a missing client name marks those that may go.
    doctors.set_range(whole_range(clidocs::client_id, {}));
    for (tables::Cursor& row : doctors) {
        // A row of the older screens belongs to its client by name alone.
        if (!is_blank(row, clidocs::pass_id) || is_blank(row, clidocs::clilname))
            row.remove();
    }
}

tables::Outcome store_and_show(tables::Cursor& stored, tables::Cursor& shown) {
    tables::Outcome outcome = stored.commit();
    // The two cursors move independently, so the visible one is sent to the stored row by record
    // number. After a refusal it stays where it was.
    if (outcome)
        shown.go(stored.record_number());
    return outcome;
}

} // namespace

bool is_placeholder_doctor(const Row& doctor) {
    // As soon as the user changes the clinic's text the row no longer counts, and the next call to
    // `add_placeholder_doctor` adds another.
    return doctor[clidocs::doc_clinic] == placeholder_clinic;
}

void append_doctor(tables::Cursor& doctors, const Row& client) {
    append_for_client(doctors, client);
    doctors.set(clidocs::pass_id, main_client_doc);
}

tables::Outcome add_placeholder_doctor(tables::Cursor& doctors, const Row& client) {
    const auto lock = doctors.database().lock_for_writing();
    tables::Cursor stored = doctors.clone();
    remove_detached(stored);
    stored.set_range(rows_of_client(client));
    // A leftover placeholder is reused, so pressing twice without editing gives one row, not two.
    // Both cases then go through the same two settings below.
    if (!stored.locate(is_placeholder_doctor))
        append_for_client(stored, client);
    stored.set(clidocs::pass_id, main_client_doc);
    stored.set(clidocs::doc_clinic, placeholder_clinic);
    return store_and_show(stored, doctors);
}

tables::Outcome ensure_doctor(tables::Cursor& doctors, const Row& client) {
    const auto lock = doctors.database().lock_for_writing();
    // The search runs on a mirror, so `doctors` does not move if a doctor is found. The lock is
    // taken first, so two desks cannot both find none and each add a row.
    if (tables::Cursor shown = doctors.mirror(); seek_client(shown, client))
        return {};
    tables::Cursor stored = doctors.clone();
    append_doctor(stored, client);
    return store_and_show(stored, doctors);
}

} // namespace ksw
