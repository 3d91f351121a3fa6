// Bitmaps from and to files. Qt does the decoding, once the header has proved believable.
#include <orv/gui/bitmap.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/path.h>
#include <orv/runtime/stream.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace orv {
namespace {

// The fields of a BMP file's header that say how long the file has to be.
struct BmpLayout {
    static constexpr int kHeaderSize = 34;

    explicit BmpLayout(const QByteArray& header) {
        constexpr std::uint32_t kShortInfoSize = 12;
        const char* bytes = header.constData();
        const bool shortInfo = qFromLittleEndian<std::uint32_t>(bytes + 14) == kShortInfoSize;
        const std::uint32_t compression = shortInfo ? 0 : qFromLittleEndian<std::uint32_t>(bytes + 30);
        pixelOffset = qFromLittleEndian<std::uint32_t>(bytes + 10);
        bitsPerPixel = qFromLittleEndian<std::uint16_t>(bytes + (shortInfo ? 24 : 28));
        runLengths = compression == 1 || compression == 2;
    }

    std::int64_t pixelOffset;
    std::int64_t bitsPerPixel;
    bool runLengths;
};

// Whether a JPEG file goes on to its end marker. The decoder would show the missing part in grey.
bool IsCompleteJpeg(const QByteArray& bytes) {
    // The segments before the picture are skipped, because a thumbnail there has an end of its own.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == '\xFF' && bytes[at + 1] != '\xDA') {
        at += bytes[at + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<std::uint16_t>(bytes.constData() + at + 2);
    }
    return bytes.indexOf("\xFF\xD9", at) >= 0;
}

class ImageFile {
public:
    explicit ImageFile(std::string_view fileName)
        : name_(fileName), file_(QFile::decodeName(ResolvePath(fileName).c_str())) {
        if (!file_.open(QIODevice::ReadOnly)) throw EInOutError("cannot open " + name_);
        header_ = file_.peek(BmpLayout::kHeaderSize).leftJustified(BmpLayout::kHeaderSize, '\0');
        if (!IsBmp() && !header_.startsWith("\xFF\xD8")) Refuse("is neither a BMP nor a JPEG image");
        reader_.setDevice(&file_);
        reader_.setFormat(IsBmp() ? "bmp" : "jpeg");
        size_ = reader_.size();
        if (size_.isEmpty()) Refuse("has a damaged header, or declares an impossible size");
    }

    TImageSize Size() const { return {size_.width(), size_.height()}; }

    QImage Decode() {
        const std::string size = std::to_string(size_.width()) + " x " + std::to_string(size_.height());
        if (Pixels() > TBitmap::kMaxPixels) Refuse("is too large: " + size + " pixels");
        if (file_.size() < LeastFileSize()) Refuse("is too short for the " + size + " pixels it declares");
        const QImage image = reader_.read();
        if (image.isNull()) Refuse("is damaged, or too large to decode: " + size + " pixels");
        if (!IsBmp() && !(file_.seek(0) && IsCompleteJpeg(file_.readAll()))) Refuse("is cut short");
        return image;
    }

private:
    bool IsBmp() const { return header_.startsWith("BM"); }
    std::int64_t Pixels() const { return std::int64_t{size_.width()} * size_.height(); }

    std::int64_t LeastFileSize() const {
        // Even a blank picture costs a JPEG file a bit for each block of 8 x 8 pixels.
        constexpr int kBestPixelsPerByte = 1024;
        const BmpLayout layout(header_);
        if (!IsBmp() || layout.runLengths) return Pixels() / kBestPixelsPerByte;
        return layout.pixelOffset + (size_.width() * layout.bitsPerPixel + 31) / 32 * 4 * size_.height();
    }

    [[noreturn]] void Refuse(const std::string& reason) const { throw EInvalidGraphic(name_ + " " + reason); }

    std::string name_;
    QFile file_;
    QImageReader reader_;
    QByteArray header_;
    QSize size_;
};

}  // namespace

TImageSize ReadImageSize(std::string_view fileName) {
    return ImageFile(fileName).Size();
}

void TBitmap::LoadFromFile(std::string_view fileName) {
    Assign(FromQImage(ImageFile(fileName).Decode()));
}

void TBitmap::SaveToFile(std::string_view fileName) const {
    if (Empty()) throw EInvalidGraphic("an empty bitmap cannot be saved");
    QBuffer buffer;
    if (!ImageView(*this).save(&buffer, "bmp")) throw EInvalidGraphic("the bitmap is too large to be saved");
    TFileStream(fileName, fmCreate)
        .WriteBuffer({buffer.data().constData(), std::size_t(buffer.data().size())});
}

}  // namespace orv
