// The defendants of a case, as the personal-injury pages and the work-comp pages show them.
#include "data/client_links.h"
#include "data/schema/defends.h"
#include "parties/parties.h"
#include "parties/party_list.h"

namespace ksw {

using namespace forms;
using namespace defends;

namespace {

// Builds the tabs on which a case's defendants are listed, added, deleted and edited, one set for
// personal injury and one for work comp. Both sets work on the shared defends cursor: the row
// picked in the first tab's list is the one that the other tabs show. The work-comp pages keep
// their data in the same columns under other captions, so a change to a column concerns both sets.
constexpr auto insurer_transfer_tip = "Transfer Def. Ins. Adjuster info from Rolodex";

/// Delete empties what the first tab shows: the name, the licence, the address, and `own_field`.
Item first_tab(CasePage& page, const Fields& boxes, const QString& list_caption, const Field& own_field) {
    SharedTables& tables = page.app.tables;
    // The add handler captures the shared tables, which outlive this call, and appends a row tied
    // to the current client. Delete also empties casenum, one of the two fields that tie the row
    // to its client; client_id is not in its list. The caller's own_field is drage on the personal
    // page and ownerofvec on the firm page.
    const Buttons commands{add_button(page, "Add Defendant", driver,
                                      [&tables] { append_for_client(tables.defends, tables.auto_); }),
                           delete_button(page, "Defendant", tables.defends,
                                         {driver, drlicnum, dradd, drcity, drstate, drzip, defdrphone,
                                          own_field, defends::casenum})};
    const Column list{
        client_rows(page, tables.defends,
                    {column(list_caption, driver, 26), column("Def. Phone", defdrphone)}),
        note("If needed, scroll to desired Defendant and Click to update info used for Defendant  Viewing / "
             "Editing.")};
    return Columns{Column{boxes, gap(), commands}, Column(list).stretch()}.stretch();
}

// The name is display only here, as a reminder of whose data the tab shows. It is edited on the
// first tab.
Item about_defendant(const Item& content) {
    return Column{Line{label("Defendant's Name").bold(), text(driver).display_only()}, separator(), content};
}

Page personal_page(CasePage& page) {
    const Fields boxes =
        fields_of({{{"Full Name", text(driver)}, {"Age", amount(drage)}, {"License #", text(drlicnum)}},
                   short_address_lines(home)});
    return Column{first_tab(page, boxes, "Defendant", drage),
                  driver_update_offer(page, passenger_update_note + QString(' '))};
}

Page insurance_page(CasePage& page) {
    // Lists its target fields one by one, whereas the firm page passes insurer as a whole.
    const Item transfer = rolodex_icon(page, insurer_transfer_tip, "Insurance",
                                       {insurer.address, insco, insadjust1, d_insemail})
                              .before([&app = page.app] {
                                  // A row alone does not count as a defendant, because a client
                                  // may have an empty one. The name decides, and without it the
                                  // transfer is refused.
                                  return is_attached(app, "Defendant", !is_blank(app.tables.defends, driver));
                              });
    const Fields company = fields_of(
        {{{"Def Insurance Co.", text(insco)}, {"Def Ins. Adjuster", text(insadjust1).width(28), transfer}},
         address_lines(insurer.address),
         {{"Adj. Direct Line", any_phone(ajdirline)},
          {"E-mail Address", text(d_insemail)},
          {"Policy #", text(policynum)},
          {"Claim #", text(claimnum)}}});
    // The policy limit is a plain text box, so it can hold more than a single number. The masked
    // amounts go up to 9999999.99.
    const Fields coverages{{"Med Pay (Y/N)", yes_no(def_mp_yn)},
                           {"Med Pay Amt $", amount(def_mpamt, "9999999.99")},
                           {"Liability Coverage (Y/N)", yes_no(d_lib_cov)},
                           {"Policy Limit $", text(d_pol_lim)},
                           {"Liability PD $", amount(d_lib_pd, "9999999.99")},
                           {"Umbrella Coverage", amount(d_umbrella, "9999999.99")}};
    return about_defendant(Columns{
        company, Column{Fields{{"Company NAIC #", text(definsnaic)}, {"Insurance Fax ", phone(defins_fax)}},
                        group(" Coverages ", coverages)}});
}

// Has only boxes and so needs no CasePage. A Rolodex icon or a command button would need one.
Page car_page() {
    return about_defendant(
        Columns{fields_of({{{"Def Car Owner", text(ownerofvec)}}, address_lines(owners_home)}),
                Fields{{"Car Make", text(vehmake)},
                       {"Model", text(vecmod)},
                       {"Year", text(vecyear)},
                       {"Lic #", text(veclicnum)},
                       {"Color", text(veccolor)}}});
}

Page employer_page() {
    return about_defendant(fields_of({{{"Def. Employer", text(defempler)}},
                                      address_lines(workplace.address),
                                      {{"Was Def. Under Scope of Employer  (Y/N)", yes_no(empresp)}}}));
}

// Two columns have another meaning here than on the personal-injury pages. The attorney is kept in
// ownerofvec, which car_page() shows as the car's owner, and the claim or file number in drlicnum,
// which personal_page() shows as the licence.
Page firm_page(CasePage& page) {
    const Fields boxes = fields_of({{{"Firm Name", text(driver)}},
                                    short_address_lines(home),
                                    {{"Attorney", text(ownerofvec)}, {"Claim/File #", text(drlicnum)}}});
    return first_tab(page, boxes, "Co-Defendants", ownerofvec);
}

/// Takes no extension, but has room to show one that is stored.
Box plain_phone(const Text& field) {
    // The box is one narrower than the field: a field 18 wide gets a box of 17.
    return phone(field).width(field.width - 1);
}

Page firm_insurance_page(CasePage& page) {
    // A firm's row may be filled before it has a name.
    const Item transfer =
        rolodex_icon(page, insurer_transfer_tip, "Insurance", insurer).before([&app = page.app] {
            // Asks only for a row, unlike insurance_page(), which also wants a name in it.
            return is_attached(app, "Defendant", app.tables.defends.has_row());
        });
    // plain_phone is handed to address_lines() to make the phone box of the address. The fax
    // number is kept in policynum, which insurance_page() shows as the policy number, not in
    // defins_fax.
    return about_defendant(Columns{fields_of({{{"Adjuster/Claims Ex.", text(insadjust1).width(28), transfer},
                                               {"Name of Insurance", text(insco)}},
                                              address_lines(insurer.address, plain_phone)}),
                                   Fields{{"Adjuster's E-mail", text(d_insemail)},
                                          {"Fax #", text(policynum)},
                                          {"Claim #", text(claimnum)},
                                          {"Adj. Direct #", plain_phone(ajdirline)}}});
}

} // namespace

Page defendant_info_page(CasePage& page) {
    return Tabs(page.tabs.defendant, {{"Defendant", personal_page(page)},
                                      {"Def. Insurance", insurance_page(page)},
                                      {"Def. Car Info", car_page()},
                                      {"Def. Employer", employer_page()}})
        .marker(chosen_tab_color);
}

Page work_comp_defendant_page(CasePage& page) {
    // The last two tabs hold nothing but a spacer. They give this set four tabs, as many as
    // defendant_info_page() has.
    return Tabs(page.tabs.work_comp_defendant, {{"Def. Personal", firm_page(page)},
                                                {"Def. Insurance", firm_insurance_page(page)},
                                                {"--", spacer()},
                                                {"--", spacer()}});
}

} // namespace ksw
