// The screens through which letters travel between offices.
#include "correspondence/letters/letter_data.h"
#include "correspondence/letters/letter_sets.h"
#include "correspondence/setup/catalogue_window.h"
#include "correspondence/setup/setup_screens.h"
#include "data/file_names.h"
#include "data/schema/form_let.h"
#include "data/work_folders.h"
#include "platform/forms/pickers.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

// Exports a letter as a set of files and imports such a set as a new letter. Export takes the
// highlighted row, gathers its layout files, offers to clear earlier exports and then writes the
// set. Import goes the other way: it has a main file picked, checks that the set is complete,
// reads it, checks the description's length and adds a catalogue row. In both, a failed check
// returns before any exported file is removed or any letter is added.
Window window(const QString& name, const QString& title) {
    // Without a close box, the user leaves by the Exit button that CatalogueWindow adds.
    return {.name = name, .title = title, .size = {840, 440}, .frame = Frame::no_close_box};
}

// The caller's first step must bring its own leading dash, because the fixed steps are appended to
// it as further lines of one text.
Item steps(const QString& first, const Item& proceed) {
    return panel(Column{label("If you wish to proceed!!").bold(),
                        first + "\n-  Make sure no one else is currently using the form letter(s)"
                                "\n-  Click on Proceed button below",
                        Buttons{proceed}});
}

void offer_to_clear(App& app, const QDir& folder) {
    // Only names that come through both confined_files and exported_files can be removed below;
    // anything else in the folder stays.
    const QStringList earlier = exported_files(confined_files(in_data_folder(app.folder, folder.path())));
    // With nothing to remove, the question is not asked. Answering No keeps the earlier files, so
    // that several letters can be gathered for one delivery.
    if (earlier.isEmpty() ||
        !ask(app.ui,
             "Do you wish to remove previously exported files?\n\nClick NO if you are purposely adding to a "
             "group of files you wish to export and distribute later.\n\nNo 'original' files will be harmed "
             "by selecting either option. A 'YES' answer simply clears your Export Folder.",
             "Remove Previous Exported Files"))
        return;
    for (const QString& file : earlier)
        remove_file(in_data_folder(app.folder, folder.filePath(file)));
}

void export_letter(App& app, Cursor& letter) {
    // A row that cannot be refreshed is reported as a missing layout, and the export ends there.
    if (!letter.refresh())
        return tell_layout_is_missing(app);
    // Gathered before the offer to clear the folder, so a letter whose files cannot be had costs
    // the user no earlier export.
    const auto files = layout_files_for(app, stored_layout_name(letter), "exported");
    if (!files)
        return;
    const LetterSet set{letter[form_let::letdescrip], letter[form_let::let_body], *files};
    const QDir folder = subfolder(app.folder, work_folder::export_letters);
    offer_to_clear(app, folder);
    // The time of day goes into the name along with the description, since a set exported earlier
    // may still be in the folder if the user chose to keep it.
    write_letter_set(folder, letter_set_name(set.description, app.clock.now().time()), set, app.folder);
    tell_status(app, "Files have been copied to the folder shown below:   \n\n  [  " +
                         QDir::toNativeSeparators(folder.path()) +
                         "  ]    \n\nUse Windows Explorer to move or copy files to media of your choice.   ");
}

void import_letter(App& app, Cursor& catalogue) {
    // A cancelled dialog gives an empty path, which goes through the same check as a picked file.
    const QString picked = pick_file(app.ui, {.title = "Find Main Form Letter File",
                                              .folder = app.folder.filePath(work_folder::import_letters),
                                              .filter = "Form Letters (*.frx *.FRX)"})
                               .value_or(QString());
    // The result names the file that was not found, and the message shows it. The set is read only
    // after this check.
    if (const auto missing = missing_from_set(picked))
        return tell_status(app, "Could not locate file: \n\n" + QDir::toNativeSeparators(*missing) +
                                    "\n\n Process Aborted! ");
    // Reading does not touch the catalogue. Until add_letter is called, every return leaves the
    // list of letters as it was.
    const LetterSet set = read_letter_set(picked);
    // Another office's set may carry a description that its own program would have cut.
    if (set.description.size() > form_let::letdescrip.width)
        return tell_status(app,
                           QString("The description \"%1\" in %2 is longer than the %3 characters that a "
                                   "letter's description holds.\n\nNothing was imported. Please shorten "
                                   "it in that file, then import the letter again.")
                               .arg(set.description, QDir::toNativeSeparators(member_of_set(picked, ".mem")))
                               .arg(form_let::letdescrip.width));
    // A set holds a description, a body and files but no sort number, so the number is worked out
    // from this office's own catalogue.
    const NewLetter letter{.description = set.description,
                           .body = set.body,
                           .sort_order = QString::number(sort_number_for_import(catalogue)),
                           .approved = true, // On purpose: the other office has approved it.
                           .files = set.files};
    // The number is quoted from the same text that was stored, so the user can look for it in the
    // grid.
    if (done(app.ui, add_letter(catalogue, letter)))
        tell_status(app, "Your newly added letter should appear as letter #" + letter.sort_order +
                             " near the bottom of scrolling list.");
}

} // namespace

void v_export_form_letters(App& app) {
    const QString title = "Export Form Letters";
    CatalogueWindow screen(app, window("v_export_form_letters", title));
    // Refers to the cursor inside the window, which the grid also shows. When the button is
    // clicked, it therefore stands on the highlighted letter.
    Cursor& letter = screen.catalogue();
    screen.run(
        {.heading = title,
         .columns = shown_letter_columns(),
         .notice = {"You may want to share one or more of your Kestrowe form letters with another Kestrowe "
                    "user that is not located in your office.  This module makes that easy to do.",
                    "Note that each letter is made up from four separate files.  When you elect to proceed "
                    "with this procedure, the program will create a unique name and then copy those four "
                    "files into a Kestrowe sub folder called \"export_letters\".",
                    "In order to be useful to another party, you must deliver those four files (with similar "
                    "names) to them.  You can use Windows Explorer to copy the files to the external media "
                    "of your choice.  Follow the steps listed above to create your exported files.",
                    "The four files will have a common name (made up \"in part\" from Letter Description and "
                    "one of the following Extensions ( .frx, .frt, .txt, .mem)"},
         .above_notice = steps("-  Select which letter you want to Export",
                               button("&Proceed with Export", [&] {
                                   // The button is enabled only while the cursor has a row, so
                                   // export_letter is not started from an empty catalogue.
                                   export_letter(app, letter);
                               }).enabled_when([&] { return letter.has_row(); }))});
}

void v_import_form_letters(App& app) {
    const QString title = "Import Form Letters";
    CatalogueWindow screen(app, window("v_import_form_letters", title));
    // The columns can be edited here, so a newly imported letter can be renamed or given another
    // sort number without leaving the screen.
    screen.run(
        {.heading = title,
         .columns = edited_letter_columns(),
         .notice =
             {"You may want to import one or more Kestrowe form letters that have been designed by persons "
              "outside of your office.  This module makes that easy to do.",
              "Note that each letter is made up from four separate files.  When you elect to proceed with "
              "this procedure, the program will require that all four files are accessible. (from a CD, "
              "Floppy, Zip Drive or Flash Drive etc.)",
              "When you click Proceed above, the program will check for the four files and if all is well, "
              "will add that form letter to the bottom of your existing group of letters.",
              "The four files will have a common name (made up \"in part\"  from Letter Description and one "
              "of the following Extensions ( .frx, .frt, .mem, .txt )"},
         .above_notice = steps("-  Make available (file for import)", button("&Proceed with Import", [&] {
                                   // This button has no condition, because an import does not
                                   // start from a highlighted letter.
                                   import_letter(app, screen.catalogue());
                               }))});
}

} // namespace ksw
