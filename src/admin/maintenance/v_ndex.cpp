// Packing and re-indexing the data folder. `usesys` and `form_let` are never packed: users and letters are
// known by their row numbers.
#include "admin/admin.h"
#include "admin/maintenance/reindex_screen.h"
#include "data/reindex.h"
#include "data/schema/clidocs.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

void purge_tasks(App& app, const tables::Progress& progress) {
    rebuild_tasks(app.database, app.clock.today(), progress);
}

void empty_scan_temp(App& app, const tables::Progress&) {
    tables::empty_table(app.database, "scan_temp");
}

void drop_empty_doctors(App& app, const tables::Progress& progress) {
    pack_and_reindex(app.database, clidocs::table, progress, [](const Row& doctor) {
        return !is_blank(doctor, clidocs::doc_clinic) || !is_blank(doctor, clidocs::doc_name);
    });
}

} // namespace

void v_ndex(App& app) {
    const Item explanation =
        sized(Column{label("This Process Will Reconstruct Your Indexes Which May Get Corrupted Through "
                           "Normal Use.  You Should Run This Procedure At Least Once Per Week.")
                         .wrapped()
                         .bold(),
                     label("The Checked List Below Shows You Which Files Will Be RE-INDEXED.    For A "
                           "Quickie RE-INDEX , You May Want To UNCHECK All The FilesExcept For The Ones You "
                           "Know Are Giving You Trouble. ")
                         .wrapped()},
              440);
    const auto closing_notice = [&app] {
        tell_status(app, "Re-Indexing has been completed. The program will now EXIT to recover memory. This "
                         "is a NORMAL requirement.");
        tell_status(app, "You may then Re-Start Software Again As Always.");
    };
    run_reindex_screen(
        app,
        {"v_ndex",
         explanation,
         {{"Main Data Files  (Auto.dbf / Auto2.dbf)", {{"auto"}, {"auto2"}}},
          {"Calendar / Letter Progress  (Notes.dbf/Let_prog.dbf)", {{"notes", purge_tasks}, {"let_prog"}}},
          {"SR1/Disbursements   (SR1.dbf/Final.dbf)",
           {{"final"}, {"scan_temp", empty_scan_temp, true}, {"sr1", {}, true}}},
          {"Client Doctors / Passengers  (Clidocs/Pass.dbf)", {{"clidocs", drop_empty_doctors}, {"pass"}}},
          {"Notes  / Phone  (Comments.dbf / Tele.dbf)", {{"comments"}, {"tele"}}},
          {"Defendants / Items Rec. (Defends/Items-_rec.dbf)", {{"defends"}, {"items_rec"}}},
          {"Rolodex / Expenses  (Rolodex.dbf/Expenses.dbf)", {{"rolodex"}, {"expenses"}}}},
         closing_notice});
}

} // namespace ksw
