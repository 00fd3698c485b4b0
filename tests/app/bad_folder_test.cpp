// Starting on a data folder that is empty, read-only or full.
#include "data/file_names.h"
#include "mainscreen/main_road.h"
#include "platform/tables/maintenance.h"
#include "support/driver/bad_disks.h"

#include <QDirIterator>

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;

struct BadFolder : MainRoad {
    std::map<QString, QByteArray> all_files() const {
        std::map<QString, QByteArray> files;
        for (QDirIterator paths(office.folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             paths.hasNext();)
            files[paths.filePath()] = read_file(paths.next());
        return files;
    }
};

TEST_F(BadFolder, Probe) {
    for (int mode : {0, 1, 2}) {
        std::optional<ReadOnlyFolder> ro;
        std::optional<FullDisk> full;
        if (mode == 2) tables::empty_table(office.database, auto_::table);
        Driver user(office, {.until = Until::splash});
        if (mode == 0) ro.emplace(office.folder.path());
        if (mode == 1) full.emplace();
        user.press(Qt::Key_Space);
        for (int i = 0; i < 8 && !user.has_ended(); ++i) {
            std::cout << mode << user.window_name().toStdString() << ": " << user.message().toStdString() << std::endl;
            if (user.window_name() == "v_getpass") { user.double_click_line(Office::user_name); user.give_password(Office::password); }
            else if (user.has("No")) user.click("No");
            else if (!user.message().isEmpty()) user.answer("");
            else { user.click("Next Client"); }
        }
    }
}

} // namespace
} // namespace ksw::testing
