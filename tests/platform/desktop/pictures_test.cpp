// Fitting pictures.
#include "platform/desktop/pictures.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ksw::desktop {
namespace {

// Writes plain blue pictures into a temporary folder, has them fitted into a box and checks the
// size, the bytes and the extension that come back. The folder and its pictures go when the test
// ends.
struct FittedPictures : ::testing::Test {
    QString write(const QString& name, const char* format, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_TRUE(image.save(folder.filePath(name), format));
        return folder.filePath(name);
    }

    QTemporaryDir folder;
};

TEST_F(FittedPictures, ACamerasSidewaysPictureIsTurnedBeforeItIsScaled) {
    const QString file = write("tall.JPG", "jpeg", {400, 200});
    // An Exif block whose one entry, the orientation, asks for a quarter turn.
    const QByteArray exif = QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001"
                                                "0112 0003 00000001 00060000 00000000");
    QFile photo(file);
    ASSERT_TRUE(photo.open(QIODevice::ReadWrite));
    // The block goes in after the first two bytes, the marker that opens every JPEG file.
    const QByteArray bytes = photo.readAll().insert(2, exif);
    // Reading left the position at the end, so without this the new bytes would be appended.
    photo.seek(0);
    photo.write(bytes);
    photo.close();

    const auto fitted = fit_picture(file, {120, 80});
    ASSERT_TRUE(fitted && fitted->reduced);
    // Turned, the picture is 200 by 400, and a height of 80 scales it by 0.2 to 40 by 80. Left
    // unturned it would be 120 by 60.
    EXPECT_EQ(QImage::fromData(fitted->bytes).size(), QSize(40, 80));
    EXPECT_EQ(fitted->extension, "JPG");
}

TEST_F(FittedPictures, ASmallOneStaysByteForByteUnderTheExtensionOfItsContent) {
    QFile file(write("misnamed.exe", "png", {120, 80}));
    const auto fitted = fit_picture(file.fileName(), {120, 80});
    ASSERT_TRUE(fitted && file.open(QIODevice::ReadOnly));
    // A picture exactly as large as the box already fits.
    EXPECT_FALSE(fitted->reduced);
    EXPECT_EQ(fitted->bytes, file.readAll());
    EXPECT_EQ(fitted->extension, "png");
}

TEST_F(FittedPictures, AFortyEightMegapixelPhotoIsRead) {
    const auto fitted = fit_picture(write("phone.jpg", "jpeg", {8000, 6000}), {1200, 800});
    ASSERT_TRUE(fitted);
    // The height decides: 8000 × 800 / 6000 is 1066.67, and the fraction is dropped.
    EXPECT_EQ(QImage::fromData(fitted->bytes).size(), QSize(1066, 800));
}

} // namespace
} // namespace ksw::desktop
