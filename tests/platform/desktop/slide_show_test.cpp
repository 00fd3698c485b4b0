// The slides, read only from inside their folder.
#include "platform/desktop/slide_show.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace ksw::desktop {
namespace {

// Opens a slide show on one picture at a time and reads its caption from the accessible name. A
// picture in the data folder is shown with its number, while a link to a file outside and a path
// through a linked folder each give a message in its place.
TEST(SlideShow, ASlideThatLeadsOutOfTheFolderIsNamedAndNothingOfItIsShown) {
    const QTemporaryDir data, outside;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(outside.filePath("secret.jpg"), "jpeg"));
    ASSERT_TRUE(image.save(data.filePath("plain.jpg"), "jpeg"));
    ASSERT_TRUE(QDir(data.path()).mkdir("docs"));
    // The two links differ in where they stand: this one is the last part of the path, the next a
    // folder on the way.
    ASSERT_TRUE(QFile::link(outside.filePath("secret.jpg"), data.filePath("docs/link.jpg")));
    ASSERT_TRUE(QFile::link(outside.path(), data.filePath("away")));

    struct Case {
        QString name;
        std::string shown;
    };
    const Case cases[] = {
        {"plain.jpg", "1 of 1:  plain.jpg"},
        {"docs/link.jpg",
         "link.jpg is a symbolic link; it is not read, since its contents could come from "
         "outside the data folder. Put the file itself in place of the link, and try again."},
        {"away/secret.jpg", "outside the data folder; nothing is read from there."},
    };
    for (const Case& each : cases) {
        // Each slide is given together with the folder it must stay in.
        SlideShow show(QList<Confined>{{data.filePath(each.name), data.path()}});
        EXPECT_THAT(show.accessibleName().toStdString(), ::testing::HasSubstr(each.shown))
            << each.name.toStdString();
    }
}

} // namespace
} // namespace ksw::desktop
