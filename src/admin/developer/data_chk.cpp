// Shows how clients, doctors and passengers are linked, and lets a developer mend the keys.
#include "admin/admin.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/pass.h"
#include "platform/forms/kit.h"
#include "shell/screens.h"

namespace ksw {

using namespace forms;

namespace {

// Opens its own cursors over three tables, clidocs twice, relates them as parents and children,
// and shows them in grids on one screen. The ranges of the clidocs grids are worked out from the
// parent's current row, so they follow the client or the passenger that is picked. Once the screen
// closes, the shared auto_ table's children are synchronised and the main screen is refreshed,
// since keys may have changed underneath them.
Grid grid_of(tables::Cursor& rows, std::initializer_list<Text> fields) {
    std::vector<GridColumn> columns;
    for (const Text& field : fields) {
        // Only the first letter is raised: client_id becomes Client_id.
        const QString name = from_code_page(field.name.view());
        columns.push_back(edited_column(name.left(1).toUpper() + name.mid(1), field));
    }
    return {rows, columns};
}

std::function<tables::KeyRange()> rows_under(const Row& parent, const Text& key) {
    // The parent is held by reference and read at each call, so it has to outlive the grid; a copy
    // would freeze the range on one row.
    return [&parent, key] { return whole_range(key, parent[key]); };
}

} // namespace

void data_chk(App& app) {
    tables::Cursor clients = app.database.open(auto_::table);
    tables::Cursor doctors = app.database.open(clidocs::table, "client_id");
    tables::Cursor people = app.database.open(pass::table, "client_id");
    // A second cursor over clidocs, because this one is ordered by pass_id and keeps a position of
    // its own.
    tables::Cursor docs_4_pass = app.database.open(clidocs::table, "pass_id");
    clients.relate(doctors, "client_id");
    clients.relate(people, "client_id");
    people.relate(docs_4_pass, "pass_id");
    clients.sync_children();

    const auto doctor_grid = [](tables::Cursor& rows) {
        return grid_of(rows, {clidocs::client_id, clidocs::doc_clinic, clidocs::doc_name, clidocs::pass_id});
    };
    const auto of_passenger = rows_under(people, pass::pass_id);
    Screen(app.ui, {"data_chk", "Form1", {1120, 540}})
        .run(Column{
            Columns{group("Auto", grid_of(clients, {auto_::client_id, auto_::clilname, auto_::clifname,
                                                    auto_::casenum}))
                        .stretch(),
                    group("Clidocs", doctor_grid(doctors).range(rows_under(clients, auto_::client_id)))
                        .stretch()},
            Columns{group("Pass",
                          grid_of(people, {pass::client_id, pass::passlname, pass::passfname, pass::pass_id}))
                        .stretch(),
                    group("Docs_4_pass", doctor_grid(docs_4_pass).range(of_passenger)).stretch()},
            Grid(docs_4_pass,
                 {column("Clinic/Hosp.", clidocs::doc_clinic), column("Doc Name", clidocs::doc_name)})
                .range(of_passenger)});

    app.tables.auto_.sync_children();
    refresh_client_mainscr(app);
}

} // namespace ksw
