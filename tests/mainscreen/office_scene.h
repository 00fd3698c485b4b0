// An office of Adams and Baker whose files a test puts back or damages as a copy or another program would,
// and the words that start-up then shows for them.
#pragma once

#include "data/file_names.h"
#include "mainscreen/main_road.h"

#include <QFile>

namespace ksw::testing {

/// Start-up's own words before those that name the fault.
inline constexpr auto cannot_open =
    "Fatal Error occured while trying to open data files.\n\nPlease make sure you have "
    "selected the appropriate Drive & Directory.\n\nProcess Aborted!\n\n";

struct OfficeScene {
    QString path(const QString& name) const { return office.folder.filePath(name); }
    QByteArray bytes(const QString& name) const { return read_file(path(name)); }
    /// Over the file in place, as copying a file over another does.
    void put_back(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    /// The words of the box that start-up shows after its usual ones, before the login or after it; the run
    /// ends with it.
    QString start_up_words() {
        Driver user(office, {.until = Until::login});
        if (user.message().isEmpty()) {
            user.double_click_line(Office::user_name);
            user.give_password(Office::password);
        }
        const QString box = user.message();
        EXPECT_THAT(box.toStdString(), ::testing::StartsWith(cannot_open));
        user.answer("Process Aborted!");
        EXPECT_TRUE(user.has_ended());
        return box.mid(QString(cannot_open).size());
    }

    Office office;
    QString adams = office.add_client("Adams", "Ann", {{auto_::accdate, QDate(2009, 6, 1)}});
    QString baker = office.add_client("Baker", "Bob", {{auto_::accdate, QDate(2009, 7, 1)}});
};

} // namespace ksw::testing
