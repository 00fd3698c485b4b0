// Printing the layouts that the scenes left out.
#include "gallery/remaining_layouts.h"

#include "shell/printing/printing.h"
#include "support/driver/driver.h"

namespace ksw::gallery {

// Goes through the layouts in the program's resources and prints, over the sample client's current
// row, those that have not been kept yet. It has to run after the scenes, because has_kept knows
// only what they have kept by then.
void print_remaining_layouts(Gallery& gallery) {
    testing::Office office;
    testing::Driver user(office);
    user.go_to_client(office.sample_client_id());
    for (const QFileInfo& file : QDir(":/layouts").entryInfoList({"*.frx"})) {
        const QString name = file.completeBaseName();
        if (gallery.has_kept(name + ".pdf"))
            continue;
        if (*user.ask([&name](App& app) {
                return print_report(app, {name, Rows::current(app.tables.auto_)});
            }) == true) {
            gallery.keep(user.printer.jobs().back().file, name + ".pdf");
        } else {
            // A layout that cannot be printed stops at a message. Its last line goes into the
            // fault, so it has to be read before the answer below closes it and frees the session
            // for the next layout.
            gallery.report(name + ": no scene prints it. " + user.message().section('\n', -1));
            user.answer("Process Aborted!");
        }
    }
}

} // namespace ksw::gallery
