// Tabs 3, 6, 15 and 16, which are boxes and little else: employer, property damage, checklist, contacts.
#include "clientpages/tabs/client_tabs.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "shell/help.h"

namespace ksw {

using namespace forms;

namespace {

// Builds four tabs out of lines that pair a caption with the boxes bound to record fields. Small
// helpers turn a person, an address or a flag into such lines, and each tab function sets them in
// columns under a title. Data runs straight between box and field: the code here holds no state of
// its own and needs no order of calls. The employer, job and contact builders stand outside the
// unnamed namespace, so other tabs can lay out the same lines in their own way.
FieldLines person_lines(const Text& name, const Address& address) {
    return {{"Name", text(name)},           {"Address", text(address.street)},
            {"City", text(address.city)},   {"State", text(address.state)},
            {"Zipcode", text(address.zip)}, {"Phone", phone(address.phone)}};
}

// The caption goes on screen with its inner blanks, but the box is called by the simplified text,
// in which Qt trims the ends and shrinks each run of blanks to one. A caption of "Medical
// Records", many blanks and "Y/N" gives "Medical Records Y/N Driver".
Items checked(const QString& item, const Flag& driver) {
    return {item, yes_no(driver).called(item.simplified() + " Driver")};
}

// Adds the passenger box after the driver box, the order that the "Driver   Pass" heading of the
// checklist relies on.
Items checked(const QString& item, const Flag& driver, const Flag& passengers) {
    Items line = checked(item, driver);
    line.push_back(yes_no(passengers).called(item.simplified() + " Pass"));
    return line;
}

} // namespace

FieldLines employer_lines(CasePage& page) {
    // The address boxes and the rolodex icon must work on the same employer_contact, so change
    // both if the employer ever moves to other fields.
    const Address& at = auto_::employer_contact.address;
    return {{"Employer", text(auto_::employer),
             rolodex_icon(page, "Transfer Employer Info from Rolodex", "Employer", auto_::employer_contact)},
            {"Emp. Address", text(at.street)},
            {"Emp. City", text(at.city)},
            {"Emp. State", text(at.state)},
            {"Emp. Zipcode", text(at.zip)},
            {"Emp. Phone", phone(at.phone)}};
}

// Captions match the boxes by position alone. An array given fewer than six strings still compiles
// and leaves null pointers at the end, so pass all six in this order. The sixth box comes from the
// caller, who decides its field and where it leads.
FieldLines job_lines(const std::array<const char*, 6>& captions, const Box& last) {
    return {
        {captions[0], text(auto_::occupation).width(24)}, {captions[1], amount(auto_::salary)},
        {captions[2], amount(auto_::avghrs_wk)},          {captions[3], text(auto_::empsupervi).width(24)},
        {captions[4], amount(auto_::timefromwk)},         {captions[5], last}};
}

Page employer_tab(CasePage& page) {
    return titled("Client's Employer", {},
                  Columns{Fields(employer_lines(page)),
                          Fields(job_lines({"Cli. Occupation", "Salary", "Avg Hrs/Wk", "Supervisor",
                                            "Time Loss From Work (In Hours)", "Loss Wages"},
                                           amount(auto2::wagesloss).then(auto_::employer)))});
}

Page property_damage_tab(CasePage& page) {
    // The owner's address is split over two schemas, with street and phone in auto_ and city,
    // state and zip in auto2. The members are filled by position: street, city, state, zip, phone.
    const Address owner{auto_::carownadd, auto2::carowncity, auto2::carownstat, auto2::carownzip,
                        auto_::carownphon};
    // The empty first line parts the car from the owner's address, which fields_of places directly
    // before it.
    const FieldLines car{{gap()},
                         {"Car Make", text(auto_::carmake)},
                         {"Model", text(auto_::carbody)},
                         {"Year", text(auto_::caryear)},
                         {"Lic #", text(auto_::carlicense)},
                         {"Description", text(auto_::howdamaged).width(36)}};
    // The body shop's name has to stay last, because its address lines are appended right after
    // this list. A new expense belongs above the gap.
    const FieldLines costs{
        {"Damage $", amount(auto2::bodyamount)},
        {"Settled $", amount(auto_::damage_set)},
        {"Storage Exp $", amount(auto2::stor_chrgs)},
        {"Tow Exp $", amount(auto2::tow_chrgs)},
        {"Loss Of Use $", amount(auto2::lost_ofuse)},
        {gap()},
        {"Body Shop", text(auto2::bodyshop),
         rolodex_icon(page, "Transfer Body Shop info from Rolodex", "BodyShop", auto2::body_shop_contact)}};
    return titled("Property Damage", {help_icon(page.app, "numerictextfields")},
                  Columns{fields_of({{{"Cli. Car Owner", text(auto_::carowner)}}, address_lines(owner), car}),
                          fields_of({costs, address_lines(auto2::body_shop_contact.address)})});
}

Page checklist_tab(CasePage& page) {
    using namespace auto2;
    const Fields for_both{{"", label("Driver   Pass").bold()},
                          checked("Medical Bills                     Y/N", driver_mb, pass_mb),
                          checked("Medical Records              Y/N", driver_mr, pass_mr),
                          checked("Hospital Records", driver_hr, pass_hr),
                          checked("Loss of Earnings Doc's", driver_loe, pass_loe),
                          checked("Photos of Client's Injuries", driver_pic, pass_pic),
                          checked("Records Re: Previous Accidents", driver_pa, pass_pa),
                          checked("Identification Documents", driver_id, pass_id)};
    // These rows use the checked overload with one flag, so they get a driver box and no passenger
    // box.
    const Fields for_driver{{"", label("Driver").bold()},
                            checked("Photos of Client's Vehicle", driver_poc),
                            checked("Repair Estimates", driver_re),
                            checked("Auto Rental Receipts", driver_arr),
                            checked("Photos of Def Vehicle", driver_dv),
                            checked("Photos of Accident Scene", driver_as),
                            checked("Police Report", driver_pr),
                            checked("Witness Statements", driver_ws)};
    return titled("Case Management Checklist",
                  {printer_icon(page, "Print Checklist", "v_page15", AfterPrint::flush_and_notice)},
                  Column{Line(dated(page, "Date:", prepareddt)), Columns{for_both, for_driver}});
}

OtherContacts other_contacts() {
    using namespace auto_;
    // The order decides which group becomes relative and which close_friend, the members that
    // contacts_tab reads by name.
    return {
        group("Relative Not Living With Client",
              fields_of({person_lines(rela_name, {rela_addr, rela_city, rela_stat, rela_zip, rela_phon}),
                         {{"Relationship", text(rela_rela)}}})),
        group("Close Friend Not Living With Client",
              Fields(person_lines(friendname, {friendaddr, friendcity, friendstat, friendzip, friendphon})))};
}

Page contacts_tab(CasePage&) {
    const OtherContacts contacts = other_contacts();
    return titled("Additional Contact Information", {}, Columns{contacts.relative, contacts.close_friend});
}

} // namespace ksw
