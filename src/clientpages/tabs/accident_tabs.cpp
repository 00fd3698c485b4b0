// Tabs 7 to 9: the facts of the accident, its details, and the police.
#include "clientpages/records/legacy_witnesses.h"
#include "clientpages/statute_boxes.h"
#include "clientpages/tabs/client_tabs.h"
#include "data/client.h"
#include "data/schema/auto2.h"
#include "data/standard_values.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// The label takes a function, not a finished number, so the count can follow the text of the
// field. The 254 is part of a caption; nothing in this function holds the memo to it. The label's
// name is what follows the first dot of the qualified name, so a field "x.accdetail1" gives
// "count_accdetail1".
Item paragraph(CasePage& page, const char* caption, const Text& field) {
    // The field is captured by value because the label calls this after paragraph has returned;
    // the page is captured by reference and must outlive the form.
    const auto count = [&page, field] { return QString::number(page.app.tables[field].size()); };
    return Column{Line{caption, spacer(), label("Max chars = 254       Current =").color(colors::muted),
                       label(count).bold().named("count_" + field.qualified_name().section('.', 1))},
                  case_memo(page, field).called(caption).stretch()}
        .stretch();
}

// All six values go into one arg call, which fills the places in a single pass, so a "%1" inside a
// witness's own text is not replaced in turn. With a target 30 wide and a text of 34, the message
// says that the tab holds 30 characters and that the text has 34.
void tell_too_long(App& app, const LegacyWitness& witness, const WitnessText& cut) {
    tell_status(app,
                QString("%1 (%2) Can Not Be Transferred!\n\nThe %3 on the WITNESS tab holds %4 characters, "
                        "and \"%5\" has %6.\n\nThe witness stays on this page; please enter it on the "
                        "WITNESS tab by hand.  Process Aborted For This Witness!")
                    .arg(witness.caption, app.tables[witness.name], cut.caption,
                         QString::number(cut.target.width), cut.text, QString::number(cut.text.size())));
}

/// A witness that does not fit stays, and the other one still moves.
void transfer_witnesses(CasePage& page) {
    App& app = page.app;
    // The loop variable has to be a reference, since the test for the first witness below compares
    // addresses; a copy would never match.
    for (const LegacyWitness& witness : legacy_witnesses) {
        // The name alone decides. A witness with an address or phone but a blank name is passed
        // over without a message.
        if (is_blank(app.tables.auto_, witness.name))
            continue;
        // The pause comes before the second witness even when the first one was blank, because it
        // goes by the place in the list and not by what has been moved.
        if (&witness != &legacy_witnesses.front())
            tell(app.ui, "Needed Pause...");
        const WitnessTransfer transfer = transfer_witness(app.tables, witness, app.clock.now());
        // The two failures end differently. A text that is too long is told and the loop goes on,
        // while a store that fails leaves the function at once, without the refresh and the
        // closing message.
        if (transfer.too_long)
            tell_too_long(app, witness, *transfer.too_long);
        else if (!done(app.ui, transfer.stored))
            return;
    }
    // This point is also reached when both names were blank or a witness did not fit, so the
    // closing message does not prove that anything moved.
    page.form.refresh();
    tell(app.ui, "Process Complete...");
}

// `after_zip` runs when the zipcode box is left. By default it does nothing, which suits a witness
// with another one after it.
FieldLines witness_lines(
    const LegacyWitness& witness, Action after_zip = [] {}) {
    // These boxes show old entries for transfer_witnesses to move, so they take no typing and stay
    // out of the tab order.
    const auto shown = [](Box box) -> Box { return box.read_only().no_tab(); };
    return {{witness.caption, shown(text(witness.name))},
            {"Address", shown(text(witness.address).width(30))},
            {"City, State", shown(text(witness.city)), shown(text(witness.state))},
            {"Zipcode", shown(text(witness.zip)).on_leave(std::move(after_zip)), "Phone #",
             shown(phone(witness.phone))}};
}

} // namespace

Page accident_tab(CasePage& page) {
    // Two captions depend on the case type while the field below them stays the same: accxstreet
    // is "Cross Streets" in an ordinary road case and "City,State,Zip" in another. Whoever reads
    // the field elsewhere has to check the case type as well.
    const auto by_case_type = [&client = page.app.tables.auto_](const char* on_the_road,
                                                                const char* elsewhere) {
        // The choice is made inside the label's function, so that picking another case type on
        // this page can change the caption without building the page again.
        return label([&client, on_the_road, elsewhere] {
            return QString(is_ordinary_road_case(client) ? on_the_road : elsewhere);
        });
    };
    // Leaving the accident date shows the interim date of 335 days and stores nothing. An accident
    // on 1 January 2023 shows 2 December 2023, a Saturday, which is not moved to the Monday.
    const Fields facts{
        {"Accident Date", showing_statute(page, date(auto_::accdate), Interim::by_accident),
         calendar_icon(page.app, auto_::accdate), gap(), "Time", text(auto_::acctime).mask("XX:XX"), "AM/PM",
         case_list(page, auto_::ampm, {"AM", "PM"})},
        {"Case Type", case_list(page, auto_::case_type, case_types())},
        {by_case_type("Acc Location (City)", "Street Address"), text(auto_::accloca).width(50)},
        {by_case_type("Cross Streets", "City,State,Zip"), text(auto_::accxstreet).width(50)},
        {gap()},
        {"Street Client On", text(auto_::strclion), "Direction", text(auto_::clidirec), "Lane",
         text(auto_::clilane)},
        {"Street Def. On", text(auto_::strdefon), "Direction", text(auto_::defdirec), "Lane",
         text(auto_::deflane)},
        {gap()},
        {"Persons In Auto", amount(auto_::numauto), gap(), "Persons Injured", amount(auto_::perinj), gap(),
         "Persons Dead", amount(auto_::perdead)}};
    return titled("Accident Facts ( Part 1)", {},
                  Column{facts, spacer(), driver_update_offer(page)}.stretch());
}

Page accident_details_tab(CasePage& page) {
    return titled(
        "Accident Facts  (Part 2)", {},
        Column{Fields{{"Position In Car", case_list(page, auto_::posincar, client_positions()).width(20)},
                      {"Nature Of Trip", text(auto_::tripnature).width(50)}},
               heading("Accident Details").size(12),
               Columns{paragraph(page, "Paragraph 1", auto_::accdetail1),
                       paragraph(page, "Paragraph 2", auto_::accdetail2)}
                   .stretch(),
               driver_update_offer(page)}
            .stretch());
}

Page police_tab(CasePage& page) {
    // The address lines and the Rolodex icon both use police_contact, so a transfer fills the same
    // fields that the boxes below show.
    const Address& at = auto_::police_contact.address;
    const Column police{
        heading("Police Info."),
        fields_of(
            {{{"Police Dept.", text(auto_::polidept).width(28),
               rolodex_icon(page, "Transfer Police info from Rolodex", "Police", auto_::police_contact)}},
             short_address_lines(at, "City, State, Zip"),
             {{"Report #", text(auto_::repnum)},
              {"Citation Given (Y/N)", yes_no(auto_::citation)},
              {"To / Violation", text(auto_::citatowho)},
              {"Report Fee $", amount(auto2::policefee)}}}),
        Buttons{
            picture(":/pictures/police_cars.svg", {170, 52}).named("police_cars"),
            picture({}, {40, 52}).named("blank_picture").on_click([&page] { page.police_pictures = false; })}
            .visible_when([&page] { return page.police_pictures; })};
    const Column witnesses{
        Line{heading("Witness Info."), spacer(),
             button("Transfer", [&page] { transfer_witnesses(page); }).no_tab()},
        note("Important!  This section is no longer valid. Please copy data (if any) to WITNESS tab above.")
            .color(colors::alert),
        fields_of({witness_lines(legacy_witnesses[0]), {{gap()}}, witness_lines(legacy_witnesses[1], [&page] {
                       // Only the second witness gets this step: leaving the last zipcode on the
                       // page leads on to the next tab, the doctors.
                       page.tabs.client = client_tab::doctors;
                   })})};
    return Columns{police, witnesses};
}

} // namespace ksw
