// Writing the pictures and collecting their faults.
#include "gallery/gallery.h"

#include "support/windows/layout_check.h"

namespace ksw::gallery {

// Writes the pictures and copies the PDFs into one folder, counting the files and gathering
// faults. The calls that take a user come down to the one that takes a widget, which grabs, saves
// and checks the layout. A failure is noted as a fault and does not stop the scene.
void Gallery::shoot(testing::User& user, const QString& page) {
    shoot_as(user, page.isEmpty() ? user.window_name() : user.window_name() + '-' + page);
}

void Gallery::shoot_as(testing::User& user, const QString& name) {
    if (QWidget* window = user.window())
        return shoot_as(*window, name);
    report(name + ": no picture could be written");
}

void Gallery::shoot_as(QWidget& widget, const QString& name) {
    // A picture that was not saved is neither counted nor checked for layout faults.
    if (name.isEmpty() || !widget.grab().save(folder_.filePath(name + ".png")))
        return report(name + ": no picture could be written");
    ++files_;
    for (const QString& fault : testing::layout_faults(widget))
        report(name + ": " + fault);
}

void Gallery::keep_printed(const reportwriter::FolderPrinter& printer) {
    if (printer.jobs().empty())
        report("nothing was printed");
    for (const auto& job : printer.jobs())
        keep(job.file, job.layout + ".pdf");
}

void Gallery::keep(const QString& file, const QString& name) {
    // QFile::copy does not overwrite, so an earlier file of this name has to go first. When a
    // layout is printed twice, the last job is the one that stays.
    folder_.remove(name);
    // Noted before the copy, so has_kept is true even if the copy fails, and
    // print_remaining_layouts does not print that layout again.
    kept_ << name;
    if (QFile::copy(file, folder_.filePath(name)))
        ++files_;
    else
        report(name + ": could not be written");
}

} // namespace ksw::gallery
