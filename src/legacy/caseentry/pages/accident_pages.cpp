// The older pages on the accident, the client's car and the witnesses.
#include "clientpages/records/legacy_witnesses.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "legacy/caseentry/pages/pages.h"

namespace ksw {

using namespace forms;
using namespace auto_;

namespace {

// Five digits before the point, so 99999.99 is the largest amount that fits. Pages 7 and 9 share
// it for the same two columns, which keeps their boxes alike.
Box damage(const Amount& field) {
    return amount(field, "99999.99");
}

// Lays out one witness from its set of columns. The phone is both a box beside the name and the
// last part of the address, whose parts go in the order address, city, state, zip, phone.
Item witness_fields(const char* caption, const LegacyWitness& witness) {
    return fields_of(
        {{{caption, text(witness.name), "Phone #", forms::phone(witness.phone)}},
         address_fields({witness.address, witness.city, witness.state, witness.zip, witness.phone}, "Zip")});
}

} // namespace

// A flat run of captions and boxes, so that a caller can place it as it likes: page 6 makes a line
// of it, page 5 the first row of its fields. The date is shown but cannot be entered on either
// page, even in edit mode.
Items time_of_accident() {
    return {
        "Accident Date", date(accdate).display_only(), "Time Of Injury (T.O.I.)", text(acctime).mask("XX:XX"),
        "AM/PM",         text(ampm).mask("!!")};
}

// Needs nothing from the shared state, as its boxes find their rows through the window's scope.
// The status mask has a single place, enough for one of the four letters in the caption.
OlderPage page6(OlderScreens& /*older*/) {
    return {Column{Line(time_of_accident()),
                   group("Accident Details",
                         Column{Fields{{"1.", memo(accdetail1).lines(3)}, {"2.", memo(accdetail2).lines(3)}},
                                note("Use Your TAB Key To Enter / Exit Details Fields")}),
                   Fields{{"Nature Of Trip", text(tripnature).width(50)},
                          {"Status:  (D)river  (P)assenger  (W)alking  (B)icyle", text(statincar).mask("!")},
                          {"Position In Car", text(posincar)}}}};
}

// The car owner is split over two tables: name, phone and street are in `auto_`, city, state and
// zip in `auto2`. The scope looks up the row by each field's table, so the boxes can stand side by
// side. Both damage amounts and the description are the same columns as on page 9, and a value
// saved here appears there too.
OlderPage page7(OlderScreens& /*older*/) {
    return {Fields{
        {"Client's Car Owner", text(carowner)},
        {"Phone", forms::phone(carownphon), "Damage $", damage(auto2::bodyamount)},
        {"Address", text(carownadd), "Settled For $", damage(damage_set)},
        {"City", text(auto2::carowncity), "State", text(auto2::carownstat), "Zip", text(auto2::carownzip)},
        {"Describe Damage", text(howdamaged).width(70)},
        {"Car Make", text(carmake)},
        {"Model", text(carbody)},
        {"Car Year", text(caryear)},
        {"Car License #", text(carlicense)}}};
}

// The address boxes and the Rolodex button are both built from `police_contact`, so a transferred
// contact lands in the columns on show. The button goes into the second part of the page, which
// the window appends after its save buttons.
OlderPage page8(OlderScreens& older) {
    return {
        fields_of(
            {{{"Accident Location (City)", text(accloca)},
              {"Accident Cross Streets", text(accxstreet)},
              {"Street Client On", text(strclion), "Direction", text(clidirec), "Lane", text(clilane)},
              {"Street Defend On", text(strdefon), "Direction", text(defdirec), "Lane", text(deflane)},
              {"Persons In Auto", amount(numauto), "Persons Injured", amount(perinj), "Persons Dead",
               amount(perdead)},
              {separator()},
              {"Police Department", text(polidept), "PD #", text(repnum)},
              {"Citation (Y/N)", yes_no(citation), "To", text(citatowho), "Fee $", amount(auto2::policefee)}},
             address_fields(police_contact.address, "Zip"),
             {{"Phone", forms::phone(copphone)}}}),
        {rolotrans(older, police_contact)}};
}

OlderPage page9(OlderScreens& older) {
    // A reference into the contact that the Rolodex button also uses, so the boxes and the
    // transfer cannot drift apart.
    const Address& shop = auto2::body_shop_contact.address;
    return {Column{fields_of({{{"Body Shop ", text(auto2::bodyshop), "Phone #", forms::phone(shop.phone)}},
                              address_fields(shop, "Zip"),
                              {{"Damage $", damage(auto2::bodyamount), "Settled For $", damage(damage_set)},
                               {"Describe Damage", text(howdamaged).width(70)}}}),
                   gap(), picture(":/pictures/wreck.svg", {300, 130})},
            {rolotrans(older, auto2::body_shop_contact)}};
}

// Two witnesses fit, one for each entry of `legacy_witnesses` used here. `buttons_start_enabled`
// makes Save and Cancel available as soon as the page is shown, while the boxes themselves still
// wait for Edit. Once Edit has been pressed, the buttons follow edit mode as elsewhere.
OlderPage page_10(OlderScreens& /*older*/) {
    return {.fields = Column{witness_fields("Witness 1 Name", legacy_witnesses[0]), gap(), separator(), gap(),
                             witness_fields("Witness 2 Name", legacy_witnesses[1])},
            .buttons_start_enabled = true};
}

} // namespace ksw
