// Tab 12: the photo library, its viewer, and the panel that makes copies for e-mail.
#include "clientpages/records/photos.h"
#include "clientpages/tabs/client_tabs.h"
#include "data/file_names.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/work_folders.h"
#include "platform/forms/pickers.h"
#include "platform/tables/outcome.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

#include <QRandomGenerator>

namespace ksw {

using namespace forms;

namespace {

// `use` completes the sentence: the viewer passes "shown" and the copying passes "copied".
QString linked_photo_words(App& app, int number, const QString& use) {
    return QString("%1 is a symbolic link; it is not %2, since its contents could come from outside the data "
                   "folder.")
        .arg(app.tables[photo_slot(number)].trimmed(), use);
}

void v_show_photo(App& app, int number) {
    const auto file = photo_file(app.folder, app.tables.auto_, number);
    // Called only when the photo cannot be shown. A link is tested for first, because it would
    // otherwise be reported as missing although the slot has an entry in the folder.
    const auto words = [&app, number] {
        if (photo_is_link(app.folder, app.tables.auto_, number))
            return linked_photo_words(app, number, "shown");
        return "The photo \"" + app.tables[photo_slot(number)] +
               "\" is missing from the folder accident_photos, or cannot be read.";
    };
    // Read first, through the data folder and without waiting: a named pipe or a huge file in the photo's
    // place is named at once, with its cure.
    const bool readable =
        file && !link_target(*file) &&
        desktop::is_picture(read_confined(in_data_folder(app.folder, *file), read_limits::photo()));
    const Item photo = readable ? Item(picture(*file, {640, 400}).named("photo").stretch())
                                : label(words()).wrapped().centered().stretch();
    Screen screen(app.ui, {"v_show_photo", "Related Accident Photo", {680, 460}, Frame::no_close_box});
    // The frame has no close box, so the Exit button is the way out, and it answers to Enter and
    // Escape as well.
    screen.run(Column{photo, Buttons{button("Exit", screen.closer()).on_enter().on_escape()}});
}

void add_picture(App& app, int number) {
    const auto file = pick_file(
        app.ui, {.title = "Add Picture", .folder = QDir::rootPath(), .filter = desktop::picture_filter()});
    // Leaving the picker without a choice ends here silently, with nothing changed.
    if (!file)
        return;
    // The picture is read and fitted to the largest size before anything is stored, so a file that
    // is no picture is refused while the slot still holds its old entry. What add_photo receives
    // is the fitted picture, not the chosen file.
    const auto fitted = desktop::fit_picture(*file, largest_photo);
    if (!fitted)
        tell_status(app,
                    QDir::toNativeSeparators(*file) + " is not a picture that can be read. No changes made!",
                    Icon::stop);
    else if (done(app.ui, add_photo(app.folder, app.tables.auto_, number, *fitted, app.clock.now())) &&
             fitted->reduced)
        tell_status(app, "Reducing Image File Size To Save Space");
}

void clear_picture(App& app, int number) {
    // A yes clears the slot and speaks up only if that is refused; any other answer gets a notice
    // that goes away after five seconds.
    if (ask(app.ui, "Are you SURE you want to Clear Picture from this record?", "Kestrowe"))
        tell_if_refused(app.ui, clear_photo(app.tables.auto_, number));
    else
        notice(app.ui, "No changes made!", std::chrono::seconds(5));
}

void print_photos(App& app) {
    Report report{"show_acc_photos"};
    // Each slot sets its variable, photo_file1 and so on, even without a photo. The report then
    // finds an empty text instead of an undefined variable. Paths are given relative to the data
    // folder.
    for (int number = 1; number <= photo_count; ++number) {
        const auto file = photo_file(app.folder, app.tables.auto_, number);
        report.variables["photo_file" + QString::number(number)] =
            file ? app.folder.relativeFilePath(*file) : QString();
    }
    print_report(app, report, {.dialog = true, .flush = true});
}

// Copying, clearing and the panel's text all take the folder's name from
// work_folder::email_photos, so the panel names the folder that is really used.
QDir email_folder(const App& app) {
    return subfolder(app.workstation.desktop_folder(), work_folder::email_photos, "the desktop folder");
}

void copy_photos(CasePage& page) {
    App& app = page.app;
    // One number from 0 to 9999 is drawn for the whole run, since bounded leaves out its upper
    // limit. All copies of one run share it, and the photo's number tells them apart.
    const int draw = QRandomGenerator::global()->bounded(10'000);
    // A photo that is a link is named and passed over, and the copy goes on: the other photos are what the
    // user asked for, and one planted link should not keep them from being sent.
    for (int number = 1; number <= photo_count; ++number) {
        // The link test comes before the file is sought, so a link gets its own message. An empty
        // slot matches neither branch and is passed over in silence.
        if (photo_is_link(app.folder, app.tables.auto_, number))
            tell(app.ui,
                 QString("Photo %1 is not copied. ").arg(number) + linked_photo_words(app, number, "copied"),
                 Icon::stop, "Photo Status");
        else if (const auto file = photo_file(app.folder, app.tables.auto_, number)) {
            const QDir folder = email_folder(app);
            const QString copy = folder.filePath(email_copy_name(app.tables.auto_, number, draw));
            // Read as a file of the data folder, so that a photo planted as a link hands out nothing else.
            // One that cannot be read, as a named pipe or a file too large for a photo, is named and passed
            // over.
            QByteArray bytes;
            // Only the reading is inside the try, so one bad photo costs just itself. An error
            // from writing the copy is not caught here: it ends the run and leaves the panel open,
            // since the line that closes it is not reached.
            try {
                bytes = read_confined(in_data_folder(app.folder, *file), read_limits::photo());
            } catch (const tables::Error& error) {
                tell(app.ui,
                     QString("Photo %1 is not copied. ").arg(number) + QString::fromUtf8(error.what()),
                     Icon::stop, "Photo Status");
                continue;
            }
            // The copy is written from the bytes just read, not by copying the file again, so what
            // was checked is what arrives. The target is confined to the e-mail folder.
            write_file(Confined(copy, folder.path(), "the folder for e-mail"), bytes);
            tell(app.ui, QString("Photo %1 copied...").arg(number), Icon::information, "Photo Status");
        }
    }
    // The panel closes after the last slot, also when photos were passed over or the client has
    // none.
    page.visit.email_panel = false;
}

Item email_panel(CasePage& page) {
    // The question stands before the removal because it takes the copies in the e-mail folder as a
    // whole, not those of the shown client alone.
    const auto clear_copies = [&app = page.app] {
        if (ask(app.ui, "Are You Sure You Want To DELETE Your Temporary Photo Files?", "Delete Temp Photos"))
            remove_email_copies(email_folder(app));
    };
    const Column content{
        heading("Make Photos Ready for Email"),
        label("If you have photos for this client that you would like to email or otherwise gain access to, "
              "this is where that can be done.  Navigate your Email program to folder listed below.")
            .wrapped(),
        label(
            "Copies of these files will be made from the original photo.  To conserve space, you should use "
            "the {Clear ALL} button below to remove unwanted temporary files.")
            .wrapped(),
        label("Your original photos will not be harmed in any manner!").bold(),
        "Your newly copied files will be placed in the following folder on your DESKTOP.",
        heading(work_folder::email_photos).centered(),
        Buttons{button("Copy photos now", [&page] { copy_photos(page); }),
                button("Clear ALL copied photos", clear_copies),
                button("Close this panel", [&page] { page.visit.email_panel = false; })}};
    // The panel is part of the page all the time and shows by this flag. The "Email Photos"
    // heading sets it; copying and the close button clear it.
    return panel(sized(content, 580), colors::notice).visible_when([&page] {
        return page.visit.email_panel;
    });
}

Items photo_line(App& app, int number) {
    const QString place = QString::number(number);
    // Adding and clearing need only a client row, while viewing needs text in the slot. That text
    // can name a file that is gone; the button still works then, and v_show_photo gives the
    // reason.
    const Condition has_client = [&app] { return app.tables.auto_.has_row(); };
    return {button("View Photo " + place, [&app, number] { v_show_photo(app, number); })
                .enabled_when([&app, number] { return !is_blank(app.tables.auto_, photo_slot(number)); }),
            text(auto_::photo[number]).width(40), label("[link]").visible_when([&app, number] {
                // The mark is worked out from the folder and not from the row, so it tells the
                // user about a link before View or Copy turns it down.
                return photo_is_link(app.folder, app.tables.auto_, number);
            }),
            button("Add Picture", [&app, number] { add_picture(app, number); }).enabled_when(has_client),
            button("Clear Picture", [&app, number] { clear_picture(app, number); }).enabled_when(has_client)};
}

} // namespace

Page photos_tab(CasePage& page) {
    App& app = page.app;
    // The photo lines run from 1 to photo_count, and the same number picks the description field,
    // the slot and the file, so the three must keep the same numbering.
    const Column library{Fields{{"Client Pictures Taken  (Y/N)", yes_no(auto2::cli_photo), gap(), "Taken By",
                                 text(auto2::cli_taken)},
                                {"Vechicle Pictures Taken  (Y/N)", yes_no(auto2::vech_photo), gap(),
                                 "Taken By", text(auto2::vech_taken)}},
                         separator(),
                         numbered_rows({{}, label("Description").bold()}, photo_count,
                                       [&app](int number) { return photo_line(app, number); })};
    const Items commands{
        subheading("Email Photos").on_click([&page] { page.visit.email_panel = true; }), gap(),
        printer_icon(app, "Print Accident Photos to Printer", [&app] { print_photos(app); })};
    // The e-mail panel lies over the library instead of replacing it, so closing the panel brings
    // back the page as it was.
    return overlay(titled("Photo Library", commands, library), email_panel(page));
}

} // namespace ksw
