// The earlier form of the client's task screen. It checks nothing, and no menu leads to it.
#include "calendar/calendar.h"
#include "calendar/task_screen/task_fields.h"
#include "calendar/task_screen/task_list.h"
#include "calendar/tasks/task_times.h"
#include "data/schema/notes.h"
#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

using namespace forms;

// Does nothing without a current client. Otherwise the list, the fields and the buttons all work
// through one cursor, so picking a row in the grid changes what they act on.
void notes_main_form(App& app) {
    const auto client = current_task_owner(app);
    if (!client)
        return;
    TaskList list(app.database, client);
    list.go_first();
    tables::Cursor& task = list.current();
    // The client id ties the new row to this client. Nothing is stored until Save commits it, and
    // Cancel can still drop it.
    const auto add = [&] {
        task.append();
        task.set(notes::client_id, client->client_id);
    };
    QString begin, end;             // This form never stored the times,
    const Action no_action = [] {}; // and never deleted.

    // rows_of(task) gives the date and person boxes the row that their bare field names refer to.
    Screen screen(app.ui, {"notes_main_form", "Things To Do", {720, 460}, Frame::no_close_box},
                  {rows_of(task), {}});
    // Exit is disabled while the row has changes, so they must be saved or cancelled first.
    screen.run(Column{
        Line{"Client", text(app.state.comboname_display, 90).width(50).display_only()}, list.grid(false),
        task_fields({.date = date(notes::notedate),
                     .begin = combo({begin, notes::begin.width}, time_list()),
                     .end = combo({end, notes::end.width}, time_list()),
                     .person = text(notes::person)}),
        Buttons{button("&Add", add), button("&Delete", no_action),
                button("Save", [&] { tell_if_refused(app.ui, task.commit()); }),
                button("&Cancel", [&] { task.revert(); }).cancels(),
                button("E&xit", screen.closer()).enabled_when([&] { return !task.has_changes(); })}});
}

} // namespace ksw
