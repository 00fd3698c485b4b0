// The lists of the documents screen and the buttons that work on them.
#include "reports/documents/viewing_section.h"

#include "platform/forms/kit.h"
#include "reports/documents/document_files.h"
#include "reports/documents/folder_picker.h"
#include "reports/documents/tasks.h"
#include "shell/dialogs.h"

namespace ksw::reports {

using namespace forms;

namespace {

// Keeps two lists of a client's documents and the buttons that work on them: the upper list holds
// what was last read from a folder, and the grid is the work list whose checked rows the tasks
// take. Listing reads the tree and the folder, fills the grid, and last tells of files and folders
// left out and of links. Reading only gathers those lines; tell_of_unlisted shows them and
// remembers them. The captions returned here are paired by position with the types in types_of, so
// both must change together.
QStringList file_type_choices() {
    return {"Show All Valid Files", "Show Only JPG Files", "Show DOC/DOCX Files", "Show Only PDF Files"};
}

// "Show DOC/DOCX Files" stands at index 2 and gives DOC and DOCX. The first caption gives an empty
// list, and so does an unknown one, whose index is -1; show_only takes an empty list as every
// type.
QStringList types_of(const QString& choice) {
    const QList<QStringList> types{{}, {"JPG"}, {"DOC", "DOCX"}, {"PDF"}};
    return types.value(file_type_choices().indexOf(choice));
}

} // namespace

// Building list_ creates the work table anew and opens it exclusively, so tables::InUse can come
// out of this constructor.
ViewingSection::ViewingSection(App& app, QString client_id)
    : app_(app), client_id_(std::move(client_id)), list_(app.workstation.install_folder()),
      file_type_(file_type_choices().first()) {}

Element ViewingSection::content() {
    const auto name_and_add = [this] {
        tell(app_.ui, existing_names_.at(existing_line_ - 1));
        add_existing();
    };
    return Column{
        label("Existing Documents From Selected Folder").bold(),
        List(existing_line_, existing_names_, 50)
            .lines(4)
            .on_choose(name_and_add)
            .on_space([this] { add_existing(); })
            .called("Existing Documents From Selected Folder"),
        note("Click in CheckBox to Toggle Selection On/Off"),
        Grid(list_.rows(),
             {edited_column("X", scan_temp::isselected), column("Type", scan_temp::xtention, 5),
              column("Filename", scan_temp::filename, 36), column("Comboname", scan_temp::comboname, 24)})
            .lines(7)
            .stretch(),
        Line{drop_down(file_type_, file_type_choices()).width(22).called("File type").on_pick([this] {
                 list_.show_only(types_of(file_type_));
             }),
             spacer(), button("Chk All", [this] { list_.check_all(true); }),
             button("Clear All Chk Marks", [this] { list_.check_all(false); })},
        group("Tasks:", tasks())};
}

Item ViewingSection::tasks() {
    const auto task = [](const QString& caption, const std::function<void()>& run) {
        return Line{button("Go", run).compact().tip(caption), label(caption)};
    };
    // Binds a task to this section's work list, which the task reads only when its button is
    // pressed, so it sees the marks and the filter of that moment.
    const auto on_checked = [this](void (*run)(App&, WorkList&)) {
        return [this, run] { run(app_, list_); };
    };
    // Whatever the answers, the list must not name a file that the folder no longer holds.
    const auto then_list_again = [this](void (*run)(App&, WorkList&)) {
        // Only the upper list is read again. The grid is not refilled, so its marks and the rows
        // of documents that stayed are kept as the task left them.
        return [this, run] {
            run(app_, list_);
            list_existing_again();
        };
    };
    return Line{Column{task("Slideshow of Chk JPG Files", on_checked(show_slides)),
                       task("View Chk Files In Browser", on_checked(view_in_browser)),
                       task("Move Chk Files To New Folder ", then_list_again(move_checked))},
                gap(),
                Column{task("Edit Chk JPG Image File", on_checked(edit_picture)),
                       task("View Chk Files As PDF", on_checked(view_as_pdf)),
                       task("View Files - DOC or DOCX", on_checked(view_in_word_processor))},
                spacer(),
                button("Del", then_list_again(delete_checked)).compact().no_tab().enabled_when([this] {
                    return may_delete_;
                })};
}

// The folder is set first because read_existing works on folder_, and the notices come last, when
// everything to be told has been gathered.
void ViewingSection::list_folder(const QDir& folder) {
    folder_ = folder;
    read_tree();
    read_existing();
    list_.list(existing_);
    tell_of_unlisted();
}

void ViewingSection::list_folder_after_adding(const QDir& folder) {
    list_.show_only({});
    list_folder(folder);
}

void ViewingSection::list_every_folder() {
    // Nothing sets this back to true, so the Del button stays disabled for as long as the section
    // lives.
    may_delete_ = false;
    read_tree();
    Documents all;
    for (const QDir& folder : leaf_folders(document_tree(app_), app_.folder)) {
        // read_existing replaces the upper list on each turn, so the documents are collected in
        // `all` for the grid. After the loop folder_ and the upper list belong to the last folder
        // visited.
        folder_ = folder;
        read_existing();
        all.insert(all.end(), existing_.begin(), existing_.end());
    }
    // Filled once, after the loop, since each call to list removes the rows that were there
    // before.
    list_.list(all);
    tell_of_unlisted();
}

void ViewingSection::tell_of_tree() {
    read_tree();
    tell_of_unlisted();
}

void ViewingSection::read_tree() {
    folder_links_ += folders_leading_out(document_tree(app_), app_.folder);
}

void ViewingSection::list_existing_again() {
    read_existing();
    tell_of_unlisted();
}

// Rebuilds existing_ and existing_names_ in the same order, so that one line number leads to both
// the caption and its document. The lines about links and unlisted names are added to those still
// waiting, which lets a walk over many folders end in one round of notices.
void ViewingSection::read_existing() {
    existing_ = documents_in(folder_.value(), client_id_);
    existing_names_.clear();
    for (const Document& document : existing_)
        existing_names_ << document.listed_name().left(50);
    for (const Document& document : existing_) {
        if (const auto target = document.link())
            links_ << document.shown_path() + "  leads to  " + *target;
    }
    // The old position may lie beyond the end of the new list or on another document.
    existing_line_ = 0;
    for (const QString& name : names_not_listed(folder_.value(), client_id_))
        unlisted_ << shown_folder(*folder_) + name;
}

void ViewingSection::tell_of_unlisted() {
    // Empties the waiting lines and returns those not told before. A link found on the first
    // listing is returned; when the folder is listed again, its line is already in told_ and no
    // notice appears.
    const auto untold = [this](QStringList& lines) {
        QStringList fresh = std::exchange(lines, {});
        // Has to come before the lines join told_, or every one of them would be removed as
        // already told.
        fresh.removeIf([this](const QString& line) { return told_.contains(line); });
        told_ += fresh;
        return fresh;
    };
    if (const QStringList unlisted = untold(unlisted_); !unlisted.isEmpty())
        tell_status(
            app_,
            "These files of the client cannot be listed or opened here, since their names are not in UTF-8, "
            "as an older Windows desk may write names:\n\n" +
                unlisted.join('\n') + "\n\nRename them, and list the folder again.",
            Icon::stop);
    // Folders and documents that are links, in one notice.
    QStringList paragraphs;
    if (const QStringList links = untold(links_); !links.isEmpty())
        paragraphs
            << "These files of the client are symbolic links, listed with the mark [link]. They are not "
               "moved or copied, since their contents could come from elsewhere:\n\n" +
                   links.join('\n') +
                   "\n\nIf a document belongs in the folder, put the file itself there instead of the "
                   "link.";
    if (const QStringList folders = untold(folder_links_); !folders.isEmpty())
        paragraphs
            << "These folders of the document tree are symbolic links that lead out of the data folder, "
               "so they are not shown, and nothing in them is listed:\n\n" +
                   folders.join('\n') +
                   "\n\nPut a real folder of that name in place of each link, and move into it what the "
                   "office keeps there.";
    if (!paragraphs.isEmpty())
        tell_status(app_, paragraphs.join("\n\n"), Icon::warning);
}

// Needs a chosen line, since existing_line_ - 1 is used as an index into both lists.
void ViewingSection::add_existing() {
    // Names of fewer than five characters are refused: ".pdf" has four, while "a.pdf" has five and
    // is added.
    if (existing_names_.at(existing_line_ - 1).trimmed().size() < 5)
        tell_status(app_, "Invalid Data Selected. Process Aborted!");
    else
        list_.add(existing_.at(static_cast<std::size_t>(existing_line_ - 1)));
}

} // namespace ksw::reports
