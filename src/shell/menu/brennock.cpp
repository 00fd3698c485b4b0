// The pads and bars of the main menu.
#include "shell/dialogs.h"
#include "shell/help.h"
#include "shell/menu/menu.h"
#include "shell/screens.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

using Entries = std::vector<MenuEntry>;

class MainMenu {
public:
    explicit MainMenu(App& app) : app_(app), screens_(app.screens) {}

    // Commands are copied out of `app.screens` while this runs, so the screens have to be filled
    // in before the menu is built. File, Edit and Utilities stay open during editing. For the
    // other pads one condition on the pad covers all their bars, while Utilities puts it on single
    // bars.
    Entries pads() const {
        return {{.caption = "&File", .entries = file()},
                {.caption = "&Edit",
                 .entries = edit_popup(app_.ui),
                 .hint = "Edit text or manipulate OLE objects"},
                unless_editing({.caption = "&Money Matters", .entries = moneymatte()}),
                unless_editing({.caption = "&Reports", .entries = reports()}),
                {.caption = "&Utilities",
                 .entries = utilities(),
                 .key = Qt::ALT | Qt::Key_P,
                 .hint = "Debug, run, compile, generate and document programs"},
                unless_editing(waking("&Telephone", screens_.telephone)),
                unless_editing({.caption = "F&orm Letters", .entries = form_letters()}),
                unless_editing({.caption = "&About", .entries = about()})};
    }

private:
    // An empty command becomes an empty action, not a lambda wrapped round nothing, so the menu
    // can tell that the bar has no screen behind it. The command is captured by value and the
    // application by reference.
    MenuEntry bar(const char* caption, const Command& command) const {
        return {caption, command ? Action([&app = app_, command] { command(app); }) : Action()};
    }

    /// A bar that counts as activity for the idle logout.
    MenuEntry waking(const char* caption, const Command& command) const {
        // The test has to be made here: the lambda below is never empty, so `bar` would take it
        // for a working command even when there is no screen to open.
        if (!command)
            return {caption};
        // The reset comes first, so that it does not wait for a command that returns late.
        return bar(caption, [command](App& app) {
            reset_idle_counter(app);
            command(app);
        });
    }

    // The condition reads the state each time it is asked, so the menu need not be rebuilt when
    // editing starts or ends. It replaces any `enabled` that the entry already has, so do not wrap
    // an entry with a condition of its own, such as Exit.
    MenuEntry unless_editing(MenuEntry entry) const {
        entry.enabled = [&state = app_.state] { return !state.editing; };
        return entry;
    }

    // A heading inside a list of bars. It has an action, so choosing it explains the bars below it
    // in the status. The lambda keeps only the pointer, so `explanation` must be a string literal
    // or live as long as the menu.
    MenuEntry section(const char* caption, const char* explanation) const {
        return bar(caption, [explanation](App& app) { tell_status(app, explanation, Icon::none); });
    }

    // Whether there is a command is settled when the menu is built, but the command itself is
    // fetched from `app.screens` on each click. The check mark only mirrors `marked_case_group`;
    // choosing a bar does not set it here. As each bar has a different group, at most one is
    // marked.
    MenuEntry cases(const char* caption, CaseGroup group) const {
        const auto show = [group](App& app) { app.screens.show_cases(app, group); };
        MenuEntry entry = bar(caption, screens_.show_cases ? Command(show) : Command());
        entry.checked = [&state = app_.state, group] { return state.marked_case_group == group; };
        return entry;
    }

    Entries file() const {
        MenuEntry exit = bar("E&xit", exit_program);
        exit.hint = "Leave the program";
        // The File pad is not closed during editing, so this is the only condition set here on
        // leaving the program. It depends on `whereami`, not on `editing`.
        exit.enabled = [&state = app_.state] { return state.whereami != "DATAFIELDS"; };
        // Each pair of separators is drawn as two lines, which set the commands well apart.
        return {bar("Update Passenger File With Driver Info", screens_.update_passenger_file),
                {},
                {},
                bar("Scanned Documents Management", screens_.scanned_documents),
                bar("Image Editor / Select TWAIN Device", screens_.image_editor),
                {},
                {},
                bar("Delete A Client", screens_.delete_client),
                {},
                {},
                bar("Flush Network Printer of All Pending Jobs", screens_.flush_printer),
                {},
                {},
                exit};
    }

    // The first bar is a caption for the steps. Its command does nothing, but it is not empty, so
    // the bar still gets an action. In captions a doubled ampersand shows as one; a single one
    // would mark the next character as the shortcut.
    Entries moneymatte() const {
        return {bar("FOUR STEPS NEEDED BEFORE FINAL DISBURSEMENT", [](App&) {}),
                bar("(Step 1)  Medical Specials", screens_.medical_specials),
                waking("(Step 2)  Additional Expenses", screens_.additional_expenses),
                waking("(Step 3)  Demand(s) / Counter Offer(s)", screens_.demands_and_offers),
                waking("(Step 4)  Final Disbursements  Module  ( Calculations && Data Input )",
                       screens_.final_disbursements)};
    }

    // The two headings divide the list: reports over many records come first, those on the
    // selected client after the second heading. Put a new report under the heading whose
    // explanation fits it.
    Entries reports() const {
        return {
            section("---------------- Multiple Records Reporting  ----------------",
                    "Reports in this section will normally contain multiple records!"),
            bar("Statute Report", screens_.statute_report),
            bar("Check for Duplicate Statutes  (Important! Do this regularly)", screens_.duplicate_statutes),
            bar("Things To Do Reports / Calendar", screens_.things_to_do_reports),
            bar("Form Letters That Are Presumed Sent", screens_.letters_presumed_sent),
            waking("Case Report Using Special Criteria", screens_.case_report),
            waking("Unlimited Search (Use only with expert help)", screens_.unlimited_search),
            bar("Special Request Reports Made For Specific Law Offices", screens_.special_request_reports),
            section("---------- Reports for Currently Selected Client ----------",
                    "Reports below contain data from currently selected case file only!"),
            waking("Print Client Portfolio / Indexing Report", screens_.client_portfolio),
            waking("SR1 Data Input && Report", screens_.sr1_report),
            bar("Print 1 Page Case Summary For Currently Selected Client", screens_.case_summary),
            bar("Items Received / Exhibits Received Report", screens_.items_received_report)};
    }

    // This pad can be opened during editing, so a bar that must not run then needs its own
    // `unless_editing`. That call goes outside `waking`, because it works on a finished entry.
    Entries utilities() const {
        return {{.caption = "Show/Hide Open or Closed Cases (Current Status)", .entries = showhideop()},
                {},
                waking("Re-Index Databases", screens_.reindex_databases),
                {},
                bar("Rolodex Setup", screens_.rolodex_setup),
                unless_editing(waking("User Definable Screen Setup", screens_.user_definable_setup)),
                unless_editing(waking("Workforce && Passwords Setup", screens_.workforce_setup)),
                waking("Change Supervisor Password", screens_.change_supervisor_password),
                {},
                waking("Office Location Setup", screens_.office_location_setup),
                unless_editing(waking("Ticklers Setup", screens_.ticklers_setup)),
                bar("Delete Orphaned 'Things To Do'", screens_.delete_orphaned_tasks),
                {},
                bar("Expert Help", screens_.expert_help),
                bar("Mass Update Comments DBF", screens_.mass_update_comments)};
    }

    // The numbers are part of the captions, so inserting or moving a bar means renumbering the
    // others by hand. The group passed along, not the number, decides which cases are shown.
    Entries showhideop() const {
        return {cases("1. Show - ALL CASES -", CaseGroup::all),
                cases("2. Show - OPEN - cases only", CaseGroup::open),
                {},
                cases("3. Show - SUB OUT -  cases only", CaseGroup::sub_out),
                cases("4. Show  - LITIGATE -  cases only", CaseGroup::litigate),
                cases("5. Show - SETTLED - cases only", CaseGroup::settled),
                cases("6. Show - REJECTED - cases only", CaseGroup::rejected),
                cases("7. Show - DEMAND -  cases only", CaseGroup::demand),
                cases("8. Show - NEGOTIATE -  cases only", CaseGroup::negotiate)};
    }

    // `pads` closes the whole pad during editing, so none of these bars repeats the condition.
    // `waking` or `bar` decides whether choosing one resets the idle counter.
    Entries form_letters() const {
        return {waking("Create/Modify Form Letters", screens_.create_form_letters),
                waking("Print Form Letters", screens_.print_form_letters),
                {},
                waking("Modify Letter Descriptions / Sort Order", screens_.modify_letter_descriptions),
                waking("Approve Letters By Supervisor", screens_.approve_letters),
                bar("Allow/Disallow Special Feature (Underline)", screens_.allow_underline),
                {},
                waking("Form Letter Signature Block Setup", screens_.signature_block_setup),
                waking("Upload Your Own Letterhead Image", screens_.upload_letterhead),
                {},
                waking("Export Form Letters", screens_.export_form_letters),
                waking("Import Form Letters", screens_.import_form_letters)};
    }

    // These two commands are written here and do not come from `app.screens`, so they work
    // whichever screens are filled in. The address of the help page is worked out on each click,
    // not when the menu is built.
    Entries about() const {
        return {bar("Online Help - Installation && Getting Started",
                    [](App& app) { webvwr_net_hub(app, getting_started_url(app)); }),
                bar("Program Information", [](App& app) {
                    tell(app.ui,
                         "Kestrowe\nPersonal Injury Case Management System\n\nVersion 6.25 Build 021410",
                         Icon::information, "Program Info");
                })};
    }

    // The entries outlive this object. Lambdas must therefore capture the application, its state
    // or copies of their arguments, never `this`.
    App& app_;
    const Screens& screens_;
};

} // namespace

// The builder is a temporary that is gone when this returns. `app` must outlive the entries, which
// refer to it and to its state.
std::vector<MenuEntry> brennock_menu(App& app) {
    return MainMenu(app).pads();
}

} // namespace ksw
