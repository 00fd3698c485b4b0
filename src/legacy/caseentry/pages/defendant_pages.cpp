// The four older pages on the client's main defendant.
#include "clientpages/records/addresses.h"
#include "data/schema/auto.h"
#include "legacy/caseentry/caseentry.h"
#include "legacy/caseentry/pages/pages.h"
#include "legacy/caseentry/records/linked_rows.h"

namespace ksw {

using namespace forms;
using namespace defends;

namespace {

/// A client without a defendant gets an empty row, which stays whether or not anything is saved.
void open_main_defendant(OlderScreens& older) {
    // This cursor lives only for this call. A row added through it is stored at once, so the
    // working copy does not know of it until the reload below.
    tables::Cursor rows = older.app.tables.open(defends::table);
    // After a refusal it is Save that adds the row.
    tell_if_refused(older.app.ui, ensure_linked_row(rows, older.client.row()));
    // Replaces the whole defendant copy, so it must come before the page is declared. The
    // defendant already loaded is preferred, and with none loaded the client's first one is taken,
    // which may be the row just added.
    older.client.load_defendant();
}

// The phone is listed here because `address_fields` leaves it out, although `home` names it.
Items person() {
    return {"Defendant's Name", text(driver), "Age", amount(drage), "Phone #", phone(defdrphone)};
}

// Sets three case numbers side by side: that of the shared `auto` row, that of the working copy
// and that of the stored `defends` row. They are read again through functions, while the record
// number and the row count are texts made once, when the page is built.
Item tech_support_panel(OlderScreens& older) {
    const WorkingClient& client = older.client;
    // Shared, because `follow` moves the cursor and the labels read from it, long after this
    // function has returned.
    const auto stored = std::make_shared<tables::Cursor>(older.app.tables.open(defends::table));
    const auto follow = [&client, stored] {
        // Moves only when the working copy has gone to another defendant, so an ordinary update
        // leaves the cursor where it is.
        if (stored->record_number() != client.defendant_record())
            stored->go(client.defendant_record());
    };
    const auto value = [](Caption shown) {
        return label(std::move(shown)).color(colors::muted).elided().stretch();
    };
    return group(
        "For Tech Support Only",
        updating(
            follow,
            Columns{Fields{{"Auto.Casenum", value([&older] { return older.app.tables[auto_::casenum]; })},
                           {"M.Casenum", value([&client] { return client[auto_::casenum]; })},
                           {"Defends.Casenum", value([stored] { return (*stored)[casenum]; })}},
                    Fields{{"Defends.Driver", value([stored] { return (*stored)[driver]; })},
                           {"Defends.Recno", value(QString::number(client.defendant_record()))},
                           {"Defends.Reccount", value(QString::number(stored->stored_rows()))}}}));
}

} // namespace

// The defendant must be loaded first, since the list of names is asked for while the page is being
// built and leaves out the main one. With defendants in records 5, 9 and 12 and 5 as the main one,
// the names of 9 and 12 are listed.
OlderPage page_14(OlderScreens& older) {
    open_main_defendant(older);
    OlderPage page = with_further_rows(
        older,
        fields_of({{person(), {"License #", text(drlicnum)}},
                   address_fields(home),
                   {{"Defendant's Insurance Adjuster", text(insadjust1)}}}),
        {.caption = "If There Is More Than One Defendant, The Additional Defendants\nAre Listed Below :",
         .names = [&older] { return linked_names(older, driver, older.client.defendant_record()); },
         .button = "&Add/Edit Additional Defend",
         .editor = [&older] { def_add(older); }});
    // The column already built, names included, becomes the upper part of a new one.
    page.fields = Column{page.fields, tech_support_panel(older)};
    return page;
}

// The rolodex button's target is `insurer`, which covers the company, the adjuster, the address
// and `insphone`. The adjuster's direct line and the policy and claim numbers are not part of it.
OlderPage page_15(OlderScreens& older) {
    open_main_defendant(older);
    return {fields_of({{person(),
                        {separator()},
                        {"Defendant's Insurance Adjuster", text(insadjust1)},
                        {"Adjuster's Direct Line", long_phone(ajdirline)},
                        {"Defendant's Insurance Company", text(insco)},
                        {"Policy #", text(policynum)},
                        {"Claim #", text(claimnum)}},
                       address_fields(insurer.address),
                       {{"Phone #", long_phone(insphone)}}}),
            {rolotrans(older, insurer)}};
}

// The owner's phone has its own line, as `address_fields` shows none.
OlderPage page_16(OlderScreens& older) {
    open_main_defendant(older);
    return {fields_of({{{"Defendant's Car Owner", text(ownerofvec)}},
                       address_fields(owners_home, "Zip"),
                       {{"Phone", phone(ownpho)},
                        {"Govt or Bus (G/B)", text(govorbus)},
                        {separator()},
                        {"Car Make", text(vehmake)},
                        {"Model", text(vecmod)},
                        {"Color", text(veccolor)},
                        {"Car Year", text(vecyear)},
                        {"Car License #", text(veclicnum)}}})};
}

// The employer's name and phone belong to `workplace` too, so the rolodex target covers every box
// on this page.
OlderPage page_17(OlderScreens& older) {
    open_main_defendant(older);
    return {fields_of({{{"Defendant's Employer", text(defempler)}, {"Phone #", phone(emppho)}},
                       address_fields(workplace.address)}),
            {rolotrans(older, workplace)}};
}

} // namespace ksw
