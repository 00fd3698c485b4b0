// The older re-index and the older technician tool.
#include "admin/maintenance/reindex_screen.h"
#include "admin/maintenance/table_tool.h"
#include "legacy/modules/case_modules.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

// Supplies the older wording and choices for two maintenance jobs whose work is done by shared
// screens. ndex() describes seven boxes, with the tables that each stands for, and passes them to
// run_reindex_screen(); expert() passes a question and a notice to run_table_tool(). Messages are
// handed over as callbacks, so the shared code decides when they appear.
void ndex(App& app) {
    // Unchecking works by box and not by table: the main data files, for instance, are one box for
    // both `auto` and `auto2`.
    const Item explanation =
        Column{label("This Process Will Reconstruct Your Indexes Which Have A Tendency\n"
                     "To Get Corrupted Through Normal Use.  You Should Run This Procedure\n"
                     "At Least Once Per Week.")
                   .bold(),
               label("The Checked List Below Shows You Which Files Will Be RE-INDEXED.\n"
                     "For A Quickie RE-INDEX , You May Want To UNCHECK All The Files\n"
                     "Except For The Ones You Know Are Giving You Trouble. ")};
    // Only announces the shutdown; nothing in the callback ends the program.
    const auto closing_notice = [&app] {
        fox_alert1(app, "This Program Will Shut Down To Recover Memory.",
                   "Please Start Software Again As Normal", {0, -9});
    };
    // Unlike the current re-index it purges nothing. The defendants go with the doctors, not with their own
    // box.
    run_reindex_screen(app,
                       {"ndex",
                        explanation,
                        {{"Main Data Files  (Auto.dbf / Auto2.dbf)", {{"auto"}, {"auto2"}}},
                         {"Calendar / Ticklers  (Notes.dbf)", {{"notes"}}},
                         {"Disbursements   (Final.dbf)", {{"final"}}},
                         {"Client Doctors / Defend  (Clidocs/Defends.dbf)", {{"clidocs"}, {"defends"}}},
                         {"Notes  / Phone  (Comments.dbf / Tele.dbf)", {{"comments"}, {"tele"}}},
                         {"Defendants      (Defends.dbf)", {}},
                         {"Rolodex / Expenses  (Rolodex.dbf/Expenses.dbf)", {{"rolodex"}, {"expenses"}}}},
                        closing_notice});
}

void expert(App& app) {
    // The user's answer is the callback's result, so the question comes up only when the tool
    // calls for it, not while the options are being put together.
    const auto wants_structure_change = [&app] {
        return fox_yesno2(app, "Do You Need To Make Permanent Changes To", "The Database Structure?");
    };
    const auto closing_notice = [&app] {
        fox_alert1(app, "The Program Will Now Shut Down!", "Restart In The Normal Manner.");
    };
    // Designated initialisers have to follow the order in which the struct declares its members,
    // so a new option cannot simply be added at the end.
    run_table_tool(app, {.name = "expert",
                         .wants_structure_change = wants_structure_change,
                         .closing_notice = closing_notice});
}

} // namespace ksw
