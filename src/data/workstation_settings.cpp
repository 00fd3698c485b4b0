// Where a desk keeps its own files.
#include "data/workstation_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace ksw {

// Works out where one desk keeps its files. The constructor only computes standard paths below the
// configuration folder and touches no disk; `of_this_user` then puts the real places over some of
// them. An entry in `workstation.ini` wins over a standard path, and it is read at each request,
// so the object holds no chosen path.
WorkstationSettings::WorkstationSettings(const QString& config_folder) {
    const QDir config(config_folder);
    file_ = config.absoluteFilePath("workstation.ini");
    install_ = config.absoluteFilePath("work");
    bookmarks_ = config.absoluteFilePath("bookmarks");
    view_ = config.absoluteFilePath("view");
    desktop_ = config.absoluteFilePath("Desktop");
}

WorkstationSettings WorkstationSettings::of_this_user() {
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    WorkstationSettings settings(config.filePath("kestrowe"));
    settings.desktop_ = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
#ifdef Q_OS_WIN
    // These replace standards only, so `workstation.ini` can still move each of them.
    settings.install_ = "C:/kestrowe-desktop";
    settings.bookmarks_ = settings.view_ = "C:/";
#endif
    return settings;
}

QString WorkstationSettings::program_file() const {
    return QSettings(file_, QSettings::IniFormat)
        .value("program_file", R"(c:\_kestrowe_1\kestrowe.exe)")
        .toString();
}

QString WorkstationSettings::hosted_program_file() const {
    return QSettings(file_, QSettings::IniFormat)
        .value("hosted_program_file", R"(c:\program files\kestrowe-online\kestrowe.exe)")
        .toString();
}

QDir WorkstationSettings::folder(const char* setting, const QString& standard) const {
    const QString chosen = QSettings(file_, QSettings::IniFormat).value(setting).toString();
    // A relative entry counts from the folder of `workstation.ini`: `install_folder=tables` gives
    // `tables` beside that file, while an absolute path stands as it is.
    const QString path = QFileInfo(file_).dir().absoluteFilePath(chosen.isEmpty() ? standard : chosen);
    // Permissions are set only on a folder made here; one that exists keeps its own.
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace ksw
