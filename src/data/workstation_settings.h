// The folders of one desk, which `workstation.ini` in the user's configuration folder can change.
#pragma once

#include <QDir>

namespace ksw {

/// Each folder is made when it is asked for, readable by this user alone. One that cannot be made is
/// returned all the same, and the write into it reports the fault.
class WorkstationSettings {
public:
    /// Every folder lies inside `config_folder`, unless the file there says otherwise.
    explicit WorkstationSettings(const QString& config_folder);
    /// With the real desktop and, on Windows, the customary folders on drive C.
    static WorkstationSettings of_this_user();

    /// The program's own folder on this desk, which holds its work tables.
    QDir install_folder() const { return folder("install_folder", install_); }
    QDir bookmark_folder() const { return folder("bookmark_folder", bookmarks_); }
    /// For the files through which scanned documents are viewed.
    QDir view_folder() const { return folder("view_folder", view_); }
    QDir desktop_folder() const { return folder("desktop_folder", desktop_); }

    /// The program file that a developer copies for the hosted edition, and where the copy goes.
    QString program_file() const;
    QString hosted_program_file() const;

private:
    QDir folder(const char* setting, const QString& standard) const;

    QString file_;
    QString install_;
    QString bookmarks_;
    QString view_;
    QString desktop_;
};

} // namespace ksw
