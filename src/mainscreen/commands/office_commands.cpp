// The list of the office's locations, and the printer flush.
#include "data/schema/offices.h"
#include "mainscreen/commands/commands.h"
#include "platform/forms/kit.h"
#include "platform/reportwriter/printer.h"
#include "shell/dialogs.h"
#include "shell/gates.h"

namespace ksw {

using namespace forms;

namespace {

/// Each name is stored as soon as its cell is left, so however the window is closed nothing is pending.
class LocationList {
public:
    explicit LocationList(App& app)
        : locations_(app.tables.open(offices::table)),
          screen_(app.ui, {.name = "office_locations",
                           .title = "To Add New Location Press Ctrl-Y | To Save Press Ctrl-W",
                           .size = {480, 300}}) {}

    void run() {
        screen_.hot_key(Qt::CTRL | Qt::Key_Y, [this] { add(); });
        screen_.hot_key(Qt::CTRL | Qt::Key_W, [this] { save(); });
        screen_.run(Column{
            Grid(locations_, {edited_column("Office Locations", offices::office_loc)})
                .called("Locations")
                .stretch(),
            Buttons{button("&Add New Location", [this] { add(); }), button("&Save", [this] { save(); })}});
    }

private:
    // Leaves the current cell first, which stores what was typed there. If the cell cannot be
    // left, no row is added.
    void add() {
        if (!screen_.leave_current())
            return;
        // The row is appended and committed on a clone, so the grid's cursor stays where it was if
        // the commit fails. Only after a good commit does `locations_` go to the new record
        // number, and the focus then lands on its name cell, ready for typing.
        tables::Cursor added = locations_.clone();
        added.append();
        if (done(screen_.ui(), added.commit()) && locations_.go(added.record_number()))
            screen_.focus(offices::office_loc);
    }

    // Writes nothing itself: leaving the cell is what stores it, and the window stays open when
    // the cell cannot be left.
    void save() {
        if (screen_.leave_current())
            screen_.close();
    }

    tables::Cursor locations_;
    Screen screen_;
};

} // namespace

void office_location_setup(App& app) {
    // The list is built and run only when the gate returns true; otherwise the command ends
    // without opening it.
    if (master_password_gate_with_grace(app))
        LocationList(app).run();
}

void flush_printer(App& app) {
    app.printer.flush();
    tell_status(app, "Print Flush Command Has Been Sent to Printer!");
}

} // namespace ksw
