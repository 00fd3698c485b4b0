// Each step is tried whatever became of those before it.
#include "mainscreen/parts/office_folders.h"

#include "data/file_names.h"
#include "data/schema/settings.h"
#include "data/work_folders.h"
#include "shell/dialogs.h"

namespace ksw {
namespace {

// Completes the folders and files the office works with, one step at a time. Each step runs
// through attempt, which collects the text of a tables::Error, so a failure does not keep the
// later steps from running. The letterhead is copied from the sample only when the settings name
// one that the data folder lacks; without a sample nothing is copied.
void provide_letterhead(const App& app) {
    const QString name = app.tables[settings::letterhead];
    if (name.isEmpty() || find_in_folder(app.folder, name))
        return;
    // This refuses a name that leads out of the data folder.
    const QString target = path_in_folder(app.folder, name);
    if (const auto sample = find_in_folder(app.folder, sample_letterhead))
        copy_file(*sample, in_data_folder(app.folder, target));
}

} // namespace

void complete_office_folders(App& app) {
    QStringList faults;
    // Only tables::Error is collected; an exception of another type ends the whole function.
    const auto attempt = [&faults](const forms::Action& step) {
        try {
            step();
        } catch (const tables::Error& error) {
            faults.push_back(QString::fromUtf8(error.what()));
        }
    };
    attempt([&] {
        if (!find_in_folder(app.folder, QString::fromUtf8(archive_folder)))
            complete_archive_folder(app.database);
    });
    // Each name has its own attempt, so one folder that fails does not cost the others.
    for (const char* name : {"scanned_images", work_folder::accident_photos, work_folder::export_letters,
                             work_folder::import_letters})
        attempt([&] { subfolder(app.folder, name); });
    attempt([&] { subfolder(app.workstation.desktop_folder(), work_folder::email_photos); });
    attempt([&] { complete_document_tree(app.folder); });
    attempt([&] {
        // A false result is told at once and is not listed among the faults.
        if (!remove_older_demands_folder(app.folder))
            tell_status(app,
                        "Files need to be moved from your [misc_final_conclusion_docs] folder! Contact tech "
                        "support to get help with this.");
    });
    attempt([&] { provide_letterhead(app); });
    if (!faults.isEmpty())
        tell_status(app, "Some of the program's folders or files could not be made:\n\n" + faults.join('\n'),
                    forms::Icon::warning);
}

} // namespace ksw
