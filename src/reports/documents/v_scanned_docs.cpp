// The documents screen: the choice between one folder and all of them, and adding to the chosen one.
#include "data/client.h"
#include "data/schema/auto.h"
#include "platform/forms/kit.h"
#include "reports/documents/adding.h"
#include "reports/documents/folder_picker.h"
#include "reports/documents/viewing_section.h"
#include "reports/reports.h"
#include "shell/dialogs.h"
#include "shell/help.h"

namespace ksw::reports {

using namespace forms;
using namespace std::chrono_literals;

namespace {

// Shows the documents screen for the current client and joins its two halves: the left one picks a
// folder and adds scans or imports to it, the right one, a ViewingSection, lists the documents.
// The mode and the chosen folder are the state they turn on, and controls appear or go by testing
// it again. Scanning and importing both end in list_again, which reads the folder anew. The entry
// function at the end refuses to start without a client id and reports a screen that is already
// open.
constexpr auto instructions =
    "INSTRUCTIONS: This module has two sections - when in the proper mode, the left section above is for "
    "adding new scanned docs to above client. The right section is for Viewing those scanned documents.\n\n"
    "When scanning, placing multiple pages into auto feed scanners will share a common file description. "
    "Each page name will be incremented by 1. Feed single sheets only to allow each doc to have its own "
    "distinct name.";

class DocumentsScreen {
public:
    explicit DocumentsScreen(App& app) : app_(app), client_id_(app.tables[auto_::client_id]) {}

    void run() {
        screen_.on_open([this] { screen_.fit_content(); });
        // Asks twice a second whether a scan has ended, since scan() only starts one and does not
        // wait for it.
        screen_.every(500ms, [this] { scanning_.report_if_ended(); });
        // In the undecided mode no folder is set, so the right section stays hidden until one of
        // the two choices has been made.
        screen_.run(Columns{sized(left_section(), 370), viewing_.content().stretch().visible_when([this] {
                                return mode_ == Mode::all_folders || folder_;
                            })});
        // Reached once the screen has closed, so a scan that the user never confirmed as done is
        // finished here as well.
        scanning_.finish();
    }

private:
    // The first choice leaves undecided for good. In one_folder another folder can still be
    // picked; all_folders is final, since both buttons that change the mode are hidden then.
    enum class Mode { undecided, one_folder, all_folders };

    // Returns a test and not its result: mode_ is read whenever the condition is asked, so a
    // control follows later changes.
    Condition in_mode(Mode mode) const {
        return [this, mode] { return mode_ == mode; };
    }

    Item left_section() {
        const Row& client = app_.tables.auto_;
        return Column{
            Line{heading("For Client:"), spacer(), help_icon(app_, "scandocs")},
            label(full_name(client) + "    Acc. Date: " + date_text(client[auto_::accdate])).bold().wrapped(),
            button("Step 1 - Select Folder", [this] { select_folder(); }).visible_when([this] {
                return mode_ != Mode::all_folders;
            }),
            choice_of_mode().visible_when(in_mode(Mode::undecided)),
            // The hints stay once a mode is chosen; only the choice that is no longer offered goes.
            note("To Add or View scanned documents for the above client, select [Step 1] option above."),
            note("For convenience, the second option above will consolidate ALL of the scanned "
                 "documents for the above client and make them available for VIEWING (only)."),
            adding_controls().visible_when([this] { return folder_.has_value(); }),
            mode_notes().visible_when(in_mode(Mode::all_folders)),
            panel(note(instructions)).visible_when([this] { return mode_ != Mode::undecided; }), spacer(),
            button("Step 3 - Done / Exit", screen_.closer())};
    }

    Element choice_of_mode() {
        return Column{label("- OR -").centered(),
                      button("Select All Scanned Files For This Client", [this] { select_all_folders(); })};
    }

    static Element mode_notes() {
        return panel(
            Column{
                label(
                    "You are in a mode that allows you to access all of your scanned docs for this client.  "
                    "To add more scanned documents, exit this module and then re-enter, select [Step 1] "
                    "option.")
                    .wrapped(),
                label("Some of the functions in this mode are disabled for a variety of reasons.  Each mode "
                      "has it's benefits and limitations.  You'll quickly learn which mode is most "
                      "appropriate for your desired task(s).")
                    .wrapped()},
            colors::notice);
    }

    // Shown only while folder_ holds a value, which is what lets scan, import_file and list_again
    // dereference it without a test.
    Element adding_controls() {
        const QString description_caption = "Enter Description for Document ";
        return Column{
            label([this] { return folder_line_; }).bold().wrapped().named("folder_line"),
            panel(Column{
                Line{label(description_caption), label("(use no special characters)").color(colors::muted)},
                Line{text(description_, 35).width(35).called(description_caption),
                     button("Scan New File", [this] { scan(); })},
                button("Click here when scanning is done", [this] { list_again(); })
                    .color([] { return colors::notice; })
                    .visible_when([this] { return awaiting_scan_; }),
                label("- OR -").centered(),
                Line{subheading("  [  Step 2  ]    "), button("Import File", [this] { import_file(); }),
                     spacer()},
                note("Import an existing file created by another program.  Ok file formats:   JPG, DOC, "
                     "DOCX or PDF.")})};
    }

    void select_folder() {
        // Set before the picker answers, so even a pick that yields no folder takes away the
        // choice of all files.
        mode_ = Mode::one_folder;
        // An empty answer also replaces a folder chosen earlier, which hides the adding controls
        // and the right section again.
        folder_ = pick_document_folder(app_, "Please select appropriate folder to access.");
        if (folder_) {
            const QString within_tree = document_tree(app_).relativeFilePath(folder_->path()) + '/';
            folder_line_ = "Folder:  " + within_tree.toLower().replace('/', " \\ ");
            viewing_.list_folder(*folder_);
        } else {
            viewing_.tell_of_tree();
        }
        screen_.fit_content();
    }

    // Offered only while the mode is undecided, so folder_ is still empty and the adding controls
    // do not appear in this mode.
    void select_all_folders() {
        viewing_.list_every_folder();
        mode_ = Mode::all_folders;
        screen_.fit_content();
    }

    void scan() {
        if (!scanning_.start(*folder_, client_id_, description_))
            return;
        awaiting_scan_ = true;
        screen_.fit_content();
    }

    void import_file() {
        if (import_document(app_, *folder_, client_id_))
            list_again();
    }

    void list_again() {
        // Scanning is finished before the folder is read, since the lists show what the folder
        // holds at that moment. An import passes through here too, and so also ends the wait for a
        // scan.
        scanning_.finish();
        viewing_.list_folder_after_adding(*folder_);
        awaiting_scan_ = false;
    }

    App& app_;
    const QString client_id_;
    Mode mode_ = Mode::undecided;
    std::optional<QDir> folder_;
    QString folder_line_, description_;
    bool awaiting_scan_ = false;
    Scanning scanning_{app_};
    // Must stay below client_id_: members are built in the order of their declaration, and this
    // one is given the id. Its work list opens the table for itself alone, so tables::InUse leaves
    // the constructor here, before screen_ is made.
    ViewingSection viewing_{app_, client_id_};
    Screen screen_{app_.ui, {.name = "v_scanned_docs", .title = "Scanning Documents Module"}};
};

} // namespace
} // namespace ksw::reports

void ksw::v_scanned_docs(App& app) {
    // Files are told apart by the client id, and an empty one would match every client's.
    if (app.tables[auto_::client_id].isEmpty())
        return tell_status(app, "Select a client first. Process Aborted!");
    // The constructor has to lie within the try, as it is the opening of the work table there that
    // throws when another copy of the screen has it.
    try {
        reports::DocumentsScreen(app).run();
    } catch (const tables::InUse&) {
        tell_status(app, "The Scanning Documents Module is already open on this computer. Process Aborted!");
    }
}
