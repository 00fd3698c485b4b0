// The right section of the documents screen: what is in the folder, the grid with its marks, and the tasks.
#pragma once

#include "platform/forms/item.h"
#include "reports/documents/work_list.h"
#include "shell/app.h"

namespace ksw::reports {

class ViewingSection {
public:
    ViewingSection(App& app, QString client_id);

    forms::Element content();

    /// Under the file-type filter that is in force.
    void list_folder(const QDir& folder);
    /// Lifts the filter, so that a new document is seen whatever its type.
    void list_folder_after_adding(const QDir& folder);
    /// Nothing can be deleted from then on.
    void list_every_folder();
    /// Names the folders of the tree that it leaves out, since they lead out of the data folder, unless they
    /// have been named already. Listing a folder does so too, in the notice of the documents that are links.
    void tell_of_tree();

private:
    forms::Item tasks();
    /// After a task has moved or deleted files.
    void list_existing_again();
    void read_existing();
    void read_tree();
    /// Names each file that the lists leave out, each that is a link, and each folder of the tree that leads
    /// out of the data folder, once, however often its folder is listed again.
    void tell_of_unlisted();
    void add_existing();

    App& app_;
    const QString client_id_;
    WorkList list_;
    std::optional<QDir> folder_;
    Documents existing_;
    QStringList existing_names_;
    QStringList unlisted_, links_, folder_links_, told_;
    int existing_line_ = 0;
    QString file_type_;
    bool may_delete_ = true;
};

} // namespace ksw::reports
