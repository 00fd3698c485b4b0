// Viewing, editing, moving and deleting the checked documents.
#include "reports/documents/tasks.h"

#include "data/file_names.h"
#include "platform/desktop/slide_show.h"
#include "reports/documents/folder_picker.h"
#include "reports/documents/image_program.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

namespace ksw::reports {

using namespace forms;
using namespace std::chrono_literals;

namespace {

// Carries out what the user asks for the checked documents. A task takes its own copy of the
// checked documents, turns down an unsuitable choice with a message, and then works through the
// rest. Viewing tries what is at hand first: files that are already in the wanted format are
// opened as they are, and slides and editing go to the image program before anything else. Moving
// and deleting run each file through attempt, so one failure does not stop the others, and a
// document leaves the list only once its file has been moved or deleted.
constexpr auto none_checked = "You have not Check Marked any files in the lower list box. Process Aborted!";

enum class Kind { pdf, doc };

Documents of_kind(Documents documents, Kind kind) {
    // Thins out the copy that was passed in, so the caller's documents stay as they were.
    std::erase_if(documents, [kind](const Document& document) {
        return !(kind == Kind::pdf ? document.has_extension({"PDF"})
                                   : document.has_extension({"DOC", "DOCX"}));
    });
    return documents;
}

/// Whether something is checked, and nothing of the refused kinds.
bool can_view(App& app, const Documents& checked, const char* when_empty,
              std::initializer_list<Kind> refused) {
    if (checked.empty()) {
        tell_status(app, when_empty);
        return false;
    }
    // The first refused kind that turns up is named and ends the check. Whatever is neither PDF
    // nor DOC or DOCX passes, and the viewing tasks treat it as a picture.
    for (const Kind kind : refused) {
        if (of_kind(checked, kind).empty())
            continue;
        tell_status(app,
                    QString("You have one or more %1 files selected. This is not allowed for this option! "
                            "Process aborted!  ")
                        .arg(kind == Kind::pdf ? "PDF" : "DOC"),
                    Icon::stop);
        return false;
    }
    return true;
}

bool wants_names(App& app) {
    return v_yes_no_5(app, "Do you want to include Filename(s) in your output?\n\n"
                           "Doing so may cause a mostly blank page to be printed before each image.");
}

void open_document(App& app, const Document& document) {
    // The file may have gone since the list was filled, so it is looked up again just before it is
    // opened.
    if (look_confined(in_data_folder(app.folder, document.path)))
        open_on_desktop(app, document.path);
    else
        tell_status(app, "This file is no longer there: " + document.shown_path(), Icon::stop);
}

/// Whether there was any.
bool open_all(App& app, const Documents& documents) {
    for (const Document& document : documents)
        open_document(app, document);
    // The viewing tasks stop when this is true, since the files were already in the format asked
    // for.
    return !documents.empty();
}

/// Whether the work on a file went through. If not, the user has been told why.
bool attempt(App& app, const char* failure, const std::function<void()>& work) {
    // Catches tables::Error alone; any other exception goes on to the caller. The failure text
    // comes first, then the error's own words.
    try {
        work();
        return true;
    } catch (const tables::Error& error) {
        tell_status(app, failure + QString("\n\n") + error.what(), Icon::stop);
        return false;
    }
}

} // namespace

void show_slides(App& app, WorkList& list) {
    const Documents checked = list.checked();
    if (!can_view(app, checked, "You have not selected any files for Viewing. Use Chk Box. Process Aborted!",
                  {Kind::pdf, Kind::doc}))
        return;
    const QString file = app.workstation.install_folder().absoluteFilePath("ksw-slideshow.txt");
    // slide_list runs before write_file is entered, so a path that it refuses leaves the file of
    // the previous show as it was.
    write_file(file, slide_list(checked));
    // The program is not waited for and reads the list in its own time, so the file has to stay
    // behind when this returns.
    if (start_image_program(app, {"/slideshow=" + QDir::toNativeSeparators(file), "/closeslideshow"}))
        return;
    QList<Confined> paths;
    for (const Document& picture : checked)
        paths << in_data_folder(app.folder, picture.path);
    desktop::SlideShow show(paths);
    app.ui.show_modal(show);
}

void view_in_browser(App& app, WorkList& list) {
    const Documents checked = list.checked();
    if (!can_view(app, checked, none_checked, {Kind::pdf, Kind::doc}))
        return;
    // The page is complete in memory before the file is touched.
    const QByteArray page = picture_page(checked, wants_names(app));
    const QString file = app.workstation.view_folder().absoluteFilePath("kestrowe-temp.html");
    try {
        write_file(file, page);
    } catch (const tables::Error&) {
        // Whatever page is still there shows another client's documents, and must not be opened.
        return notice(app.ui, "Cannot open or create output file", 5s);
    }
    open_on_desktop(app, file);
}

void view_as_pdf(App& app, WorkList& list) {
    const Documents checked = list.checked();
    // One checked PDF is enough to end the task here: the PDFs are opened, and pictures checked
    // along with them are not made into a new one.
    if (!can_view(app, checked, none_checked, {Kind::doc}) || open_all(app, of_kind(checked, Kind::pdf)))
        return;
    const bool okay2prtfilename = wants_names(app);
    // Declared out here because report_lines may fill it while the arguments are being built, and
    // the copies must last until view_pdf is done with them. It stays empty when no copies were
    // made, and then there is nothing to remove.
    std::optional<ConfinedTray> stand_ins;
    view_pdf(
        app,
        {.layout = "scan_docs_report",
         .rows = Rows::of("scan_temp", scan_temp_structure(), report_lines(checked, app.folder, stand_ins)),
         .variables = {{"okay2prtfilename", okay2prtfilename}}},
        {.failure = "There appears to be a problem creating this PDF output! Process Aborted!",
         .path = app.workstation.view_folder().absoluteFilePath("kestrowe-temp.pdf")});
    // The copies are needed no longer once the PDF is written.
    if (const auto found = stand_ins ? stand_ins->remove() : std::nullopt)
        forms::tell(app.ui, *found, forms::Icon::warning);
}

void view_in_word_processor(App& app, WorkList& list) {
    const Documents checked = list.checked();
    // The counterpart of view_as_pdf with the two kinds exchanged: PDFs are refused, and any DOC
    // or DOCX is opened instead of building a new document.
    if (!can_view(app, checked, none_checked, {Kind::pdf}) || open_all(app, of_kind(checked, Kind::doc)))
        return;
    const bool with_names = wants_names(app);
    std::vector<NamedPicture> pictures;
    for (const Document& picture : checked)
        pictures.push_back({picture.path, with_names ? picture.short_name().trimmed() : QString()});
    view_pictures_in_word(app, pictures);
}

void edit_picture(App& app, WorkList& list) {
    const Documents checked = list.checked();
    // The order of the cases matters: front() is reached only when exactly one document is
    // checked. In the last case attempt comes first, so a refused link reaches neither the image
    // program nor the desktop. The desktop gets the picture only if the image program did not
    // start.
    if (checked.size() > 1)
        tell_status(app, "You're allowed to check ONLY ONE FILE (at a time) for Editing. Process Aborted!");
    else if (checked.empty())
        tell_status(app, "You have not selected a file for Editing. Use Chk Box. Process Aborted!");
    else if (!checked.front().has_extension({"JPG"}))
        tell_status(app, "Only JPG files are allowed for this option! Process aborted!  ", Icon::stop);
    else if (attempt(app, "The file is not opened for editing.",
                     // The editor saves through whatever link is on the way.
                     [&] { refuse_link(in_data_folder(app.folder, checked.front().path)); }) &&
             !start_image_program(app, {QDir::toNativeSeparators(checked.front().path), "/one", "/bf"}))
        open_document(app, checked.front());
}

void move_checked(App& app, WorkList& list) {
    if (!v_yes_no_5(app, "Do you want to MOVE the checked FILE(s) to another location?\n\n"
                         "If yes, you will be required to select a New Folder to store the moved file(s)."))
        return tell_status(app, "No files have been affected.  ");
    const auto folder = pick_document_folder(app, "Please select appropriate folder to accept moved files.");
    if (!folder)
        return;
    Documents checked = list.checked();
    std::reverse(checked.begin(), checked.end());
    for (const Document& document : checked) {
        tell(app.ui, shown_folder(*folder) + document.file_name());
        // Tells two ways of not moving apart. When attempt returns false there was an error, which
        // the user has already read. When it returns true and this is still false, move_document
        // found a file of that name in the folder. Either way the document stays in the list and
        // the loop goes on to the next.
        bool moved = false;
        if (!attempt(app, "The file was not moved.",
                     [&] { moved = move_document(document, *folder, app.folder); }))
            continue;
        if (moved)
            list.drop(document);
        else
            tell_status(app,
                        "The following file already exists in destination folder (process aborted): " +
                            document.file_name(),
                        Icon::stop);
    }
    list.rows().first();
}

void delete_checked(App& app, WorkList& list) {
    tell_status(
        app,
        "This selection is destructive. Make sure you want to delete FILE(s) from your Scan Docs Folder!");
    // A copy of its own, so dropping documents from the list below does not disturb the loop.
    const Documents checked = list.checked();
    if (checked.empty())
        return tell_status(app,
                           "You have not Check Marked any files in the above list box. Process Aborted!");
    if (!v_yes_no_5(app, "Do you want to DELETE the checked FILE(s) from your hard disk?\n\n"
                         "Doing so will make these deleted files permanently unavailable for use."))
        return;
    // Files are removed one by one and nothing is brought back: after a failure, those before it
    // are gone, this one stays listed, and the next is still tried.
    for (const Document& document : checked) {
        if (attempt(app, "The file was not deleted.",
                    [&] { remove_file(in_data_folder(app.folder, document.path)); }))
            list.drop(document);
    }
}

} // namespace ksw::reports
