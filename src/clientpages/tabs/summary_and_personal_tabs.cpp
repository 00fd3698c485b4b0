// Tabs 1 and 2: the case at a glance, and the client's personal data.
#include "clientpages/casenum_explain.h"
#include "clientpages/index_page.h"
#include "clientpages/statute_boxes.h"
#include "clientpages/tabs/client_tabs.h"
#include "data/client_links.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/standard_values.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "shell/dialogs.h"
#include "shell/edit_mode.h"
#include "shell/gates.h"
#include "shell/help.h"
#include "shell/ksw_classes.h"

namespace ksw {

using namespace forms;

namespace {

// Builds the quick summary and the personal data tab, which show several of the same fields, among
// them case number, accident date and home phone. Boxes are bound to the record's fields, and the
// rules hang on them as handlers: supervisor boxes ask a password gate on entry, some changes
// lower a mandatory flag in the app's state, and leaving the case number on the personal tab
// checks for duplicates. The handlers run long after the tab functions return, so they refer to
// the app and its state, which must outlive the page.
Button index_printer(App& app) {
    return printer_icon(app, "Print Index Report", [&app] {
        print_page(app, index_page_with_passengers(app), AfterPrint::flush_and_notice);
    });
}

Button case_number_help(App& app) {
    return button("?", [&app] { v_casenum_explain(app.ui); }).compact().no_tab();
}

// Lowers the flag on any change without looking at what was entered. The action keeps a reference,
// so pass only flags that live as long as the box, such as those in the app's state.
Action clearing(bool& mandatory_flag) {
    return [&mandatory_flag] { mandatory_flag = false; };
}

Item supervisor_fields(CasePage& page) {
    App& app = page.app;
    // Puts the password gate on entry to a box, so the check runs each time the user goes in and
    // not once for the whole panel. The app is captured by reference, but grace by value, because
    // it is a parameter that is gone when the handler runs.
    const auto locked = [&app](Box box, GraceNotice grace = GraceNotice::none) -> Box {
        return box.on_enter([&app, grace] { return master_password_gate_with_grace(app, grace); });
    };
    // Takes the field as well as the box, since the calendar icon works on the field itself. Both
    // arguments must name the same date.
    const auto assigned = [&](const Date& field, const Box& box) {
        // The click that is asked for the password only unlocks; the next one opens the picker.
        return Items{"Date Assigned", locked(box), calendar_icon(app, field).before([&app] {
                         // Has to be read before the gate, which can change super_pass. On a first
                         // click it is false, so even a correct password yields false and the
                         // picker stays shut; on the next click both sides are true and it opens.
                         const bool was_unlocked = app.state.super_pass;
                         return master_password_gate_with_grace(app) && was_unlocked;
                     })};
    };
    const Box statute =
        statute_box(page).no_tab().on_right_click(short_field_definition(app, auto_::statute));
    return panel(
        Column{Line{label("Locked Data For Supervisor").bold(), note("(requires password)").stretch()},
               Fields{{"Statute Date", locked(statute, GraceNotice::priviledge)},
                      {"Brief Suit Comment", locked(text(auto2::user3_3).width(26).stays_when_full()),
                       label("(Limit-35 Char)").size(11).color(colors::muted)},
                      {"Case Mgr.", locked(text(auto2::user3_5).stays_when_full())},
                      assigned(auto2::user3_7, date(auto2::user3_7)),
                      {"Negotiator", locked(text(auto2::user3_8))},
                      assigned(auto2::user4_8, date(auto2::user4_8).then(auto_::casenum)),
                      {"Office Location",
                       locked(office_list(page, auto2::office_hdl).width(24), GraceNotice::priviledge)}}},
        colors::window);
}

// Tells the user about a duplicate and returns false, which the on_leave hook of the case number
// box receives.
bool is_case_number_free(App& app) {
    if (!shares_case_number(app.tables.auto_))
        return true;
    tell_status(app, "The Case Number entered is already on file. Duplicate Not Allowed!", Icon::stop);
    return false;
}

} // namespace

Page summary_tab(CasePage& page) {
    App& app = page.app;
    // Runs before the calendar opens, and a false result keeps the picker shut, as with the
    // supervisor dates.
    const Check start_editing = [&app] { return turn_off_controls_mainscr(app); };
    // The Interim value belongs to the tab as well as to the field. The accident date passes
    // by_rejection here and by_office_counts on the personal tab; the government claim passes
    // by_office_counts here and by_kind_of_claim there. Don't copy such a row from one tab to the
    // other unchanged.
    const Fields facts{
        {"Case Number", text(auto_::casenum).stays_when_full(), case_number_help(app)},
        {"Accident Date", showing_statute(page, date(auto_::accdate), Interim::by_rejection)},
        {"Home Phone", phone(auto_::phone)},
        {"Work Phone", phone(auto_::empteleno)},
        {"Current Status", case_list(page, auto_::status, case_statuses())},
        {"Attorney", text(auto2::attorney).width(22).stays_when_full().then(auto_::casenum)},
        dated(page, "Date Served", auto2::user4_6),
        dated(page, "Filed Suit On", auto2::suit_date),
        {"Gov't Claim (Y/N)", showing_statute(page, yes_no(auto2::govt), Interim::by_office_counts)
                                  .on_change(clearing(app.state.mandatory_govt))},
        {"Claim Rejected", showing_statute(page, date(auto2::dateofrej), Interim::by_office_counts),
         calendar_icon(app, auto2::dateofrej).before(start_editing)},
        {"File Claim By", date(auto_::fileclamby),
         calendar_icon(app, auto_::fileclamby).before(start_editing)}};
    return titled("Quick Case Summary", {index_printer(app), help_icon(app, "statutes")},
                  Columns{facts, Column{supervisor_fields(page)}});
}

FieldLines name_and_address_lines(CasePage& page, const QStringList& titles) {
    return {{"Cli. Last Name", text(auto_::clilname)},
            {"Cli. First Name", text(auto_::clifname)},
            {"Cli. Mid Name", text(auto_::climname)},
            {"Mr./Ms./Mrs", case_list(page, auto_::title, titles)},
            {"Address", text(auto_::cliadd)},
            {"City", text(auto_::clicity)},
            {"State", text(auto_::clistate), "Zip", text(auto_::clizip)},
            {"Home Phone", phone(auto_::phone)},
            {"Phone # 2", phone(auto2::cliphone2)}};
}

// The mask supplies the hyphens, so typing 123456789 shows 123-45-6789.
Box social_security_box() {
    return text(auto_::socsecnum).mask("999-99-9999").stays_when_full();
}

Page personal_tab(CasePage& page) {
    App& app = page.app;
    RunState& state = app.state;
    // Evaluated whenever visibility is decided, so the marks follow add mode without the tab being
    // rebuilt.
    const Condition adding = [&state] { return state.iaminaddmode; };
    // Makes a fresh label on each call, because two rows need one of their own.
    const auto required = [&adding] {
        return label(" Required ")
            .bold()
            .size(11)
            .color(Qt::white)
            .background(colors::alert)
            .visible_when(adding);
    };
    // Shared by the box and its calendar icon, so that the flag drops whether the date is typed or
    // picked.
    const Action interview_dated = clearing(state.intview_date_mandatory);
    // The order of the rows carries meaning: the note below tells the user that everything from
    // Case Number down is needed for Save. An optional row belongs above Case Number.
    const Fields intake{
        {"Soc Sec #", social_security_box()},
        {"Driver's License", text(auto_::clidrnum)},
        dated(page, "Date Of Birth", auto_::dob),
        {"Marital Status", case_list(page, auto_::marstat, marital_statuses())},
        {"Case Number",
         text(auto_::casenum).stays_when_full().on_leave([&app] { return is_case_number_free(app); }),
         case_number_help(app), required()},
        {"Accident Date", showing_statute(page, date(auto_::accdate), Interim::by_office_counts),
         calendar_icon(app, auto_::accdate), required()},
        {"Does Client Speak English (Y/N)",
         yes_no(auto2::english_sp).on_change(clearing(state.speak_english_mandatory))},
        {"Is This A Gov't Claim Case (Y/N)",
         showing_statute(page, yes_no(auto2::govt), Interim::by_kind_of_claim)
             .on_change(clearing(state.mandatory_govt))},
        {"Interview Date", date(auto_::dateofinte).on_change(interview_dated),
         calendar_icon(app, auto_::dateofinte, interview_dated)},
        {"Interviewed By", text(auto2::handledby)
                               .stays_when_full()
                               .on_change(clearing(state.intview_by_mandatory))
                               .then(auto_::clilname)}};
    const Item all_required =
        note("Save needs every box from Case Number down.").centered().visible_when(adding);
    // The Email box is stored in auto2::preparedby, so look there when tracing a client's email.
    return titled("Client Personal Information", {index_printer(app)},
                  Columns{fields_of({name_and_address_lines(page, client_titles()),
                                     {{"Email", text(auto2::preparedby)}}}),
                          Column{intake, all_required}});
}

} // namespace ksw
