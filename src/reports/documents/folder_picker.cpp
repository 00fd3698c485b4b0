// The document tree as a list whose lines unfold.
#include "reports/documents/folder_picker.h"

#include "data/work_folders.h"
#include "platform/fields/confined_files.h"
#include "platform/forms/kit.h"
#include "reports/documents/document_files.h"
#include "shell/dialogs.h"

namespace ksw::reports {

using namespace forms;

namespace {

// Shows the document tree as one flat list that grows as folders are opened, and gives back the
// folder chosen in it. folders_ holds the lines in the order shown, with a folder's contents
// directly after it, and line_ is the current line, shared with the list on the screen. Moving
// onto a line unfolds it; a folder is read once and is not folded again. OK accepts a line of any
// depth, so it is left to pick_document_folder to insist on a leaf.
class FolderPicker {
public:
    struct Folder {
        QDir place;
        // 0 for the tree itself, 1 for a category, 2 or more for a folder that may be chosen.
        int depth = 0;
        bool unfolded = false;
    };

    FolderPicker(Ui& ui, const QDir& tree, const QDir& data_folder)
        : folders_{{tree}}, data_folder_(data_folder),
          screen_(ui, {.name = "document_folder_picker", .title = "Select a 3rd Level Folder"}) {
        // line_ is 1 here, so this opens the tree itself and the categories show from the start.
        unfold();
    }

    std::optional<Folder> ask(const QString& request) {
        screen_.run(Column{sized(label(request).wrapped(), 340),
                           List(line_, {{{}, 40}}, [this] { return lines(); })
                               .lines(17)
                               .on_move([this] { unfold(); })
                               .on_choose([this] { choose_leaf(); })
                               .called("Folders")
                               .stretch(),
                           Buttons{button("OK", [this] { choose(); }),
                                   button("Cancel", screen_.closer()).cancels().on_escape()}});
        // Empty after Cancel, since choose alone sets it.
        return chosen_;
    }

private:
    std::vector<QStringList> lines() const {
        std::vector<QStringList> lines;
        for (const Folder& folder : folders_) {
            const QString sign = folder.depth >= 2 ? "" : folder.unfolded ? "▾ " : "▸ ";
            lines.push_back({QString(5 * folder.depth, ' ') + sign + folder.place.dirName()});
        }
        return lines;
    }

    // line_ counts from 1, folders_ from 0.
    Folder& current() { return folders_.at(static_cast<std::size_t>(line_ - 1)); }

    void unfold() {
        // Marks the folder and learns whether it was marked before. Without this, coming back to a
        // line would insert its contents a second time.
        if (std::exchange(current().unfolded, true))
            return;
        // A copy, because the insertions below may move the vector's elements and leave a
        // reference dangling.
        const Folder parent = current();
        auto place = folders_.begin() + line_;
        const QString at = parent.place.absolutePath();
        for (const ConfinedListed& entry : confined_entries({at, at, "the documents' folder"})) {
            const QString name = entry.name;
            // One that leads out of the data folder is named by the documents screen instead.
            if (entry.entry.is_folder() && !leads_out(parent.place.filePath(name), data_folder_))
                place = folders_.insert(place, {parent.place.filePath(name), parent.depth + 1}) + 1;
        }
    }

    /// A double click on a category only unfolds it.
    void choose_leaf() {
        if (current().depth >= 2)
            choose();
    }

    void choose() {
        chosen_ = current();
        screen_.close();
    }

    std::vector<Folder> folders_;
    QDir data_folder_;
    int line_ = 1;
    std::optional<Folder> chosen_;
    Screen screen_;
};

} // namespace

QDir document_tree(const App& app) {
    return subfolder(app.folder, work_folder::scanned_docs);
}

std::optional<QDir> pick_document_folder(App& app, const QString& request) {
    // The three levels count `Scanned_Docs` itself.
    const auto folder = FolderPicker(app.ui, document_tree(app), app.folder)
                            .ask(request + " Your selection must be 3 levels deep. Expand folder tree.");
    // This refuses both a Cancel, which leaves no folder, and an OK on the tree or on a category.
    if (folder && folder->depth >= 2)
        return folder->place;
    tell_status(app, "You have not selected a proper SUB FOLDER for accessing files. Process aborted!\n"
                     "Note: Expand folder tree to select a folder from lowest level within a category.");
    return std::nullopt;
}

} // namespace ksw::reports
