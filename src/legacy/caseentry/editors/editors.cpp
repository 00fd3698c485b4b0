// The additional-doctors editor and the additional-defendants editor.
#include "clientpages/records/addresses.h"
#include "data/schema/clidocs.h"
#include "legacy/caseentry/caseentry.h"
#include "legacy/caseentry/editors/row_editor.h"
#include "legacy/caseentry/pages/pages.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

/// Narrow enough for two to stand side by side.
FieldLines stacked_address(const Address& address, const char* zip_caption = "Zipcode") {
    // The state and the zip code share a line; the caption can be shortened where space is tight.
    return {{"Address", text(address.street)},
            {"City", text(address.city)},
            {"State", text(address.state), zip_caption, text(address.zip)}};
}

// Lays out the fields of one defendant. The rolodex buttons come from `editor`, so it must be
// constructed before this is called.
Item defendant_fields(RowEditor& editor) {
    using namespace defends;
    const Item person = fields_of({{{"Defendant's Name", text(driver)}, {"Age", amount(drage)}},
                                   stacked_address(home),
                                   {{"Phone #", phone(defdrphone)}, {"License #", text(drlicnum)}}});
    // The button is given the same `insurer` contact whose address is laid out below it, so what
    // is copied and what is shown are the same fields.
    const Item insurance =
        fields_of({{{"Defendant's Insurance Adjuster", text(insadjust1)},
                    {"Defendant's Insurance Company", text(insco),
                     editor.rolodex_button("steal_dat3", "Copy the insurer from the rolodex", insurer)}},
                   stacked_address(insurer.address),
                   {{"Policy #", text(policynum)},
                    {"Claim #", text(claimnum)},
                    {"Phone #", long_phone(insphone)},
                    {"Adjuster's Direct Line", long_phone(ajdirline)}}});
    // The owner has an address of his own, apart from the defendant's home, since the car may
    // belong to somebody else.
    const Item car =
        fields_of({{{"Defendant's Car Owner", text(ownerofvec)}, {"Govt or Bus (G/B)", text(govorbus)}},
                   stacked_address(owners_home, "Zip"),
                   {{"Phone", phone(ownpho)},
                    {"Car Make", text(vehmake)},
                    {"Model", text(vecmod), "Car Year", text(vecyear)},
                    {"Car License #", text(veclicnum)},
                    {"Color", text(veccolor)}}});
    const Item work =
        fields_of({{{"Defendant's Employer", text(defempler),
                     editor.rolodex_button("steal_dat4", "Copy the employer from the rolodex", workplace)}},
                   stacked_address(workplace.address),
                   {{"Phone #", phone(emppho)}}});
    return Columns{Column{group("Defendant", person), group("Insurer", insurance)},
                   Column{group("Car Owner and Vehicle", car), group("Employer", work)}};
}

} // namespace

void doc_add(OlderScreens& older) {
    using namespace clidocs;
    // Checked before anything is opened: without a client there is nobody to whom the rows could
    // belong.
    if (!has_client_or_tell(older))
        return;
    App& app = older.app;
    // Held in a named variable so that it lasts until the function returns; as it is declared
    // before the editor, it is destroyed after it.
    const InModule module(app, "CHG_DOC", InModule::Menu::as_it_is);
    RowEditor editor(older, {.name = "doc_add",
                             .title = "Add / Edit Additional Doctors",
                             .table = table,
                             .previous_caption = "&Previous",
                             .no_further_row = "No Additional Doctors For This Client",
                             .confirm_delete = [&app] {
                                 // Yes is true here, so the answer goes back as it is.
                                 return fox_yesno(app, "Are You Sure You Want To Delete Record?");
                             }});
    // One contact serves the rolodex button and the address lines, which keeps the two on the same
    // fields.
    const Contact& clinic = clidocs::doctor_contact;
    editor.run(fields_of({{{"Doctor's Medical Clinic / Hospital Name", text(doc_clinic),
                            editor.rolodex_button("steal_dat2", "Copy from the rolodex", clinic)},
                           {"Doctor's Name", text(doc_name)},
                           {"Specialty", text(doc_spec)}},
                          address_fields(clinic.address),
                          {{"Phone #", phone(doc_phon)}}}));
}

void def_add(OlderScreens& older) {
    if (!has_client_or_tell(older))
        return;
    // The capture refers to the application itself and not to a local variable, so it stays valid
    // for as long as `older` does.
    const auto confirm = [&app = older.app] {
        // `fox_noyes2` returns true for No, while the editor expects true for a confirmed
        // deletion. Without the negation, No would delete the defendant.
        return !fox_noyes2(app, "Are You Sure You Want To Delete", "The Displayed Defendant From This File?");
    };
    RowEditor editor(older, {.name = "def_add",
                             .title = "ADDITIONAL DEFENDANTS",
                             .table = defends::table,
                             .previous_caption = "&Prev",
                             .edit_before_add = true,
                             .no_further_row = "No Additional Defendants For This Client",
                             .confirm_delete = confirm});
    // Unlike the doctors' editor, this one is also given the defendant record that the working
    // client holds.
    editor.run(defendant_fields(editor), older.client.defendant_record());
    // The editor may have changed or deleted the main defendant, and the working client would
    // otherwise keep the values that it loaded before. This must therefore follow `run`.
    older.client.load_defendant();
}

} // namespace ksw
