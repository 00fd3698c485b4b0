// The witnesses and passengers of a case who are not clients.
#include "data/client_links.h"
#include "data/keys.h"
#include "data/schema/pass.h"
#include "data/standard_values.h"
#include "parties/parties.h"
#include "parties/party_list.h"

namespace ksw {

using namespace forms;
using namespace pass;

namespace {

// The key goes in after the append, because `set` writes to the current row: set earlier, it would
// land in the witness shown until then. The call needs a current client to append for, which
// `add_button` ensures by staying disabled without one.
void append_witness(App& app) {
    const QString key = new_key(app.database, pass_id, app.clock.now());
    append_for_client(app.tables.pass, app.tables.auto_);
    app.tables.pass.set(pass_id, key);
}

// Shows three messages one after another. Adjacent string literals join into one, so the commas
// alone separate the messages; a comma lost between two of them would merge them into a single
// box.
void explain_witnesses(Ui& ui) {
    for (const char* text :
         {"Remember, a person can be injured as a passenger and the driver of their car might go to another "
          "law office.\n\nTherefore when using this program, you would normally enter such a person as a "
          "normal case.",
          "This witness section is for supportive informational purposes only (these people are NOT your "
          "client.) They may have been a passenger.\n\nThey may be useful for their WITNESS information. The "
          "third tab here allows for such info to be added.",
          "If your office is handling the Driver and Passengers from the same case, it is an easy procedure "
          "to copy much of the Defendant information once that information has been entered for the primary "
          "Driver."})
        tell(ui, text, Icon::information, "For Clarity Sake");
}

// Puts the witness's name above the content of a tab, so that the user sees whose data is being
// edited. The names are display only here and are typed on the personal tab. The first name has no
// caption beside it, hence the name given through `called`.
Item about_witness(const Item& content) {
    return Column{Line{label("Witness Name").bold(), text(passlname).display_only(), ",",
                       text(passfname).display_only().called("Witness First Name")},
                  separator(), content};
}

Page personal_page(CasePage& page) {
    App& app = page.app;
    const Line warning{
        label("Important!").bold().color(colors::alert),
        Fields{
            {note("This section of the program is for entering Witness Info. for people who are NOT a client "
                  "of yours.")},
            {note(
                "Others who are injured in this case, (such as a passenger) are actually just ANOTHER CLIENT "
                "and should be treated as a regular client.")}}
            .stretch(),
        button("more...", [&app] { explain_witnesses(app.ui); }).no_tab()};
    // The boxes work on the current row of the same table that the list below shows. The social
    // security number is bound to the same field as the box on the employer tab, so a change in
    // one place is a change to both.
    const Fields boxes = fields_of({{{"Last Name", text(passlname)}, {"First Name", text(passfname)}},
                                    short_address_lines({passaddr, passcity, passstate, passzip, passphone}),
                                    {{"Date of Birth", date(passdob)},
                                     {"License #", text(passdrlic)},
                                     {"Soc Sec #", text(passsocsec)}}});
    // Adding puts the user into the last name, which is also the field that the employer tab tests
    // to decide whether there is a witness. The word "Passenger" is built into the question, which
    // then reads "Are You Sure You Want To DELETE Displayed Passenger?".
    const Buttons commands{add_button(page, "Add Witness", passlname, [&app] { append_witness(app); }),
                           delete_button(page, "Passenger", app.tables.pass,
                                         {pass_id, passlname, passfname, passaddr, passcity, passstate,
                                          passzip, passphone, passdob, passdrlic})};
    // The list and the Delete button are given the same cursor, so the row chosen here is the one
    // that Delete detaches.
    const Column list{
        note("(Use below for passengers or others who are not clients of this law office.  e.g.  Witnesses)"),
        client_rows(page, app.tables.pass, {column("Last Name", passlname), column("First Name", passfname)}),
        note("If needed, scroll to desired witness and Click to update info used for Witness Viewing / "
             "Editing.")};
    return Column{panel(warning, colors::notice),
                  Columns{Column{boxes, commands}, Column(list).stretch()}.stretch()};
}

Page employer_page(CasePage& page) {
    // The five address fields are grouped once, so that the boxes below and the Rolodex transfer
    // work on the same ones.
    const Address at{passempadd, passempcit, passempsta, passempzip, passemptel};
    const Item transfer =
        rolodex_icon(page, "Transfer Passenger Employer info from Rolodex", "Employer", {at, passemploy})
            .before([&app = page.app] {
                // A witness counts as present by last name, not by the mere existence of a row.
                // For a row just added and still without a last name, `is_blank` is true,
                // `is_attached` gets false, and the user is told that no Passenger is attached.
                return is_attached(app, "Passenger", !is_blank(app.tables.pass, passlname));
            });
    return about_witness(Columns{Fields{{"Employer", text(passemploy), transfer},
                                        {"Address", text(at.street)},
                                        {"City,State", text(at.city), text(at.state)},
                                        {"Zipcode", text(at.zip)},
                                        {"Phone #", phone(at.phone)}},
                                 Fields{{"Occupation", text(passoccupa)},
                                        {"Salary", amount(passsalary)},
                                        {"Supervisor", text(supervisor)},
                                        {"Time Lost", text(timefromwk)},
                                        {"Soc Sec #", text(passsocsec)}}});
}

Page actions_page(CasePage& page) {
    // Builds one row of the matrix below: question, answer, and what was said. The three parts
    // must stay in this order, because the heading row has two empty cells before "What was
    // said?", which puts that heading over the memo.
    const auto talk = [&page](const char* question, const Flag& talked, const Memo& said) {
        return Items{question, yes_no(talked), case_memo(page, said).lines(2).width(68)};
    };
    return about_witness(
        Column{Line{"Did witness see accident?  (Y/N)", yes_no(see_acc), spacer(), "Position In Car",
                    case_list(page, loc_in_car, witness_positions()).width(16), spacer(),
                    "If in car did witness exit vehicle?  (Y/N)", yes_no(exit_car)},
               Matrix{{{}, {}, label("What was said?").bold()},
                      talk("Did witness talk to other driver(s)?", talk2drivr, talk2drivrd),
                      talk("Did Witness talk to police?", talk2pol, talk2pold),
                      talk("Did witness talk to para medics?", talk2pm, talk2pmd),
                      talk("Did  witness talk to other witnesses?", talk2wit, talk2witd)}});
}

} // namespace

// The three tabs share the current witness row, so the person chosen on the first is the one whose
// employer and actions the other two show. The tab state lives in `page.tabs`, outside this
// function.
Page witness_info_page(CasePage& page) {
    return Tabs(page.tabs.witness, {{"Personal", personal_page(page)},
                                    {"Employer", employer_page(page)},
                                    {"Witness Actions", actions_page(page)}})
        .marker(chosen_tab_color);
}

} // namespace ksw
