// The developers' small tools.
#include "admin/admin.h"
#include "admin/developer/client_keys.h"
#include "data/file_names.h"
#include "data/schema/auto.h"
#include "platform/forms/kit.h"
#include "platform/forms/pickers.h"
#include "platform/forms/progress.h"
#include "shell/screens.h"

namespace ksw {

using namespace forms;

// Walks the clients through ClientKeyRebuild::mend to put their keys in order, tries background
// colours on an empty screen, and copies the program file to its hosted place. The rebuild gathers
// the rows without keys before the walk begins, so it has to be constructed first. The walk stops
// at the first outcome that done() does not accept; clients committed before that stay mended, and
// the main screen is refreshed either way.
void update_ids(App& app) {
    if (!notice_and_wait(app.ui, "This procedure will Update ID # in All Brennock related files.\n\nPress "
                                 "Any Key To Continue, ESCape to abort."))
        return;
    ClientKeyRebuild rebuild(app.database);
    tables::Cursor client = app.database.open(auto_::table);
    const std::int64_t total = client.stored_rows();
    bool complete = true;
    {
        Progress progress(app.ui, "Updating the clients' keys");
        for (int count = 1; complete && client.has_row(); client.next(), ++count) {
            progress.step(count, total);
            // A client that needed no mending gives no outcome, so it passes without the
            // two-second notice.
            if (const auto outcome = rebuild.mend(client, app.clock.now())) {
                complete = done(app.ui, *outcome);
                notice(app.ui, "Processing Rec # " + QString::number(count), std::chrono::seconds(2));
            }
        }
    }
    app.tables.auto_.sync_children();
    refresh_client_mainscr(app);
    if (complete)
        tell(app.ui, "Process completed..........");
}

void testcolor(App& app) {
    Screen screen(app.ui, {"testcolor", "Form1", {360, 220}});
    const auto paint = [&] {
        if (const auto color = pick_color(app.ui, screen.palette().window().color()))
            paint_background(screen, *color);
    };
    screen.run(Column{spacer(), Buttons{button("Command1", paint).named("Command1")}, spacer()});
}

void copy_ksw_exe2_runtime_location(App& app) {
    copy_file(app.workstation.program_file(), app.workstation.hosted_program_file());
}

} // namespace ksw
