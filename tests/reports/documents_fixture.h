// A client with a tree of real document files, and a user at the documents screen.
#pragma once

#include "data/file_names.h"
#include "support/driver/driver.h"
#include "support/driver/sane_devices.h"

#include <QImage>
#include <gmock/gmock.h>

namespace ksw::testing {

// Prepares an office with one client, a user who has gone to that client, and short ways to put
// documents on disk and read them back from the grid. Tests use short names; put adds the client's
// prefix, and files_in takes it off again. The members are built in the order they are declared,
// which matters: the office comes before the client, and the client's id before the prefix.
struct DocumentsTest : ::testing::Test {
    DocumentsTest() { user.go_to_client(id); }

    /// One of the client's files.
    QString put(const QDir& folder, const QString& short_name) const {
        const QString path = folder.filePath(prefix + short_name);
        QImage picture(60, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The ending is compared with case, so a name in .JPG gets its own short name as text,
        // like any other document.
        if (!short_name.endsWith(".jpg") || !picture.save(path))
            write_file(path, short_name.toUtf8());
        return path;
    }

    QStringList files_in(const QDir& folder) const {
        // A fresh QDir is made from the path, so the listing is read from disk now and includes
        // hidden files.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .replaceInStrings(prefix, "");
    }

    /// The file names in the grid.
    QStringList grid() const {
        QStringList names;
        for (const QString& line : user.lines(2))
            names << line.section(" | ", -2, -2);
        return names;
    }

    void pick_folder(const QString& category, const QString& leaf) {
        user.click_line(category);
        user.double_click_line(leaf);
    }

    void open_screen() { user.menu({"File", "Scanned Documents Management"}); }

    void open_on_hospitals() {
        open_screen();
        user.click("Step 1 - Select Folder");
        pick_folder("Personal_Injury_Damages", "Hospitals");
    }

    QString install_image_program() const {
        make_folder(office.folder.filePath("IrfanView"));
        const QString program = office.folder.filePath("IrfanView/i_view32.exe");
        write_file(program, {});
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        return program;
    }

    SaneDevices sane{"test"};
    Office office;
    QString id = office.add_client("Kort", "Kay");
    QString prefix = QString(id).remove(':') + '_';
    Driver user{office};
    QDir hospitals = office.folder.filePath("Scanned_Docs/Personal_Injury_Damages/Hospitals");
    QDir maps = office.folder.filePath("Scanned_Docs/Accident_Reconstruction/Maps");
};

} // namespace ksw::testing
