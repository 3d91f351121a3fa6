/*
 * Draws a small red and white picture and sends it through resizing, BMP and JPEG files and the
 * clipboard, then counts the pixels that differ from a fresh copy. Damaged files are made by
 * patching or cutting the bytes of good ones in a temporary folder. Qt writes or reads the other
 * side of several exchanges, so the code is not checked against itself alone.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/clipboard.h>
#include <orv/gui/metafile.h>
#include <orv/gui/qtconvert.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMimeData>
#include <QtEndian>

#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv::test {
namespace {

/// Of an odd width, so that its rows need padding in a file.
TBitmap Flag() {
    TBitmap bitmap(33, 20);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 16, 10});
    return bitmap;
}

TEST(Bitmap, ResizingKeepsThePictureAndCopiesAreIndependent) {
    TBitmap bitmap = Flag();
    const TBitmap copy = bitmap;
    const QImage image = ToQImage(bitmap);
    bitmap.Canvas().SetPixel(0, 0, clBlack);
    // Shrinking drops the red pixel at (2, 0). Growing again must fill it with white, not bring
    // the red back.
    bitmap.SetSize(2, 1);
    bitmap.SetSize(3, 2);
    EXPECT_EQ(SketchOf(bitmap), (Sketch{"#o.", "..."}));
    EXPECT_EQ(CountDifferences(copy, Flag()), 0);
    EXPECT_EQ(image.pixelColor(0, 0), Qt::red);

    EXPECT_THROW(bitmap.SetSize(100'000, 100'000), EInvalidGraphic);
    bitmap.SetWidth(-4);
    bitmap.Canvas().Ellipse(-5, -5, 5, 5);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Canvas().Pixels(0, 0), clNone);
}

TEST(Bitmap, WritesBmpAndReadsBmpAndJpeg) {
    const TempFolder folder;
    // Saved as Flag.bmp and loaded as flag.BMP, so the lookup must ignore case.
    Flag().SaveToFile(folder.Path("Flag.bmp"));
    TBitmap bitmap;
    bitmap.LoadFromFile(folder.Path("flag.BMP"));
    EXPECT_EQ(CountDifferences(bitmap, Flag()), 0);

    // Reducing the colours may change the picture, so the result is compared with the converted
    // image and not with Flag().
    for (const auto format : {QImage::Format_Indexed8, QImage::Format_Mono}) {
        const QImage image = ToQImage(Flag()).convertToFormat(format);
        ASSERT_TRUE(image.save(ToQString(folder.Path("palette.bmp"))));
        bitmap.LoadFromFile(folder.Path("palette.bmp"));
        EXPECT_EQ(CountDifferences(bitmap, FromQImage(image)), 0);
    }

    ASSERT_TRUE(ToQImage(Flag()).save(ToQString(folder.Path("flag.jpg")), nullptr, 95));
    bitmap.LoadFromFile(folder.Path("flag.jpg"));
    EXPECT_EQ(bitmap.Width(), 33);
    EXPECT_GT(RedOf(bitmap.Canvas().Pixels(4, 4)), 240);
    EXPECT_LT(BlueOf(bitmap.Canvas().Pixels(4, 4)), 15);

    EXPECT_THROW(Flag().SaveToFile(kFullDisk), EInOutError);
    EXPECT_THROW(TBitmap().SaveToFile(folder.Path("empty.bmp")), EInvalidGraphic);
}

TEST(Bitmap, RefusesFilesThatAreNoImageOrLieAboutTheirSize) {
    const TempFolder folder;
    Flag().SaveToFile(folder.Path("flag.bmp"));
    ASSERT_TRUE(ToQImage(Flag()).save(ToQString(folder.Path("flag.jpg"))));
    const std::string bmp = folder.Read("flag.bmp");
    const std::string jpeg = folder.Read("flag.jpg");
    // A BMP keeps its width at byte 18 and its height at byte 22, as little-endian 32-bit numbers.
    // The pixel data keeps its old length.
    const auto bmpClaiming = [&](std::int32_t side) {
        std::string bytes = bmp;
        qToLittleEndian(side, &bytes[18]);
        qToLittleEndian(side, &bytes[22]);
        return bytes;
    };
    // In a baseline JPEG the marker FF C0 is followed by two bytes of length and one of precision,
    // so the height lies at +5 and the width at +7, big-endian.
    const auto jpegClaiming = [&](std::uint16_t side) {
        std::string bytes = jpeg;
        const std::size_t frame = bytes.find("\xFF\xC0");
        qToBigEndian(side, &bytes[frame + 5]);
        qToBigEndian(side, &bytes[frame + 7]);
        return bytes;
    };

    TBitmap bitmap = Flag();
    for (const std::string& bytes :
         {std::string(), std::string("plain text"), std::string("BM"), bmp.substr(0, bmp.size() / 2),
          bmpClaiming(4000), bmpClaiming(2'000'000'000), bmpClaiming(-5), jpeg.substr(0, 40),
          jpeg.substr(0, jpeg.size() - 20), jpegClaiming(4000), jpegClaiming(65'000)}) {
        EXPECT_THROW(bitmap.LoadFromFile(folder.Write("bad.bmp", bytes)), EInvalidGraphic) << bytes.size();
    }
    EXPECT_THROW(bitmap.LoadFromFile(folder.Path("missing.bmp")), EInOutError);
    // A failed load must leave the previous picture untouched, even after twelve failures in a
    // row.
    EXPECT_EQ(CountDifferences(bitmap, Flag()), 0);

    // Reading the size needs just the header, so it succeeds on files whose pixels cannot be
    // loaded.
    EXPECT_EQ(ReadImageSize(folder.Write("large.bmp", bmpClaiming(4000))).Width, 4000);
    EXPECT_EQ(ReadImageSize(folder.Write("large.jpg", jpegClaiming(65'000))).Height, 65'000);
}

TEST(Clipboard, HoldsTextABitmapOrAMetafile) {
    const QClipboard& system = *QGuiApplication::clipboard();
    // The lone byte B5 is not valid UTF-8. It is taken as Latin-1 and comes back as a UTF-8 µ.
    Clipboard().SetAsText("1\t\xB5\n");
    EXPECT_TRUE(Clipboard().HasText());
    EXPECT_EQ(Clipboard().AsText(), "1\tµ\n");

    Clipboard().Assign(Flag());
    EXPECT_FALSE(Clipboard().HasText());
    EXPECT_EQ(CountDifferences(FromQImage(system.image()), Flag()), 0);

    TMetafile metafile(10, 10);
    metafile.Canvas().LineTo(9, 9);
    Clipboard().Assign(metafile);
    EXPECT_EQ(system.mimeData()->data(TClipboard::kMetafileFormat).toStdString(), metafile.Bytes());
}

}  // namespace
}  // namespace orv::test
