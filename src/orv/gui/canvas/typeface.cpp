/*
 * Turns a font into whole-pixel metrics and coverage masks with the help of Qt. Find keeps one
 * Typeface per height, style and name; its constructor settles the family and the pixel size, on
 * which all later measuring rests. A text is then cut into glyphs, each measured when first met
 * and rendered only when MaskOf asks for its picture. The caches are bounded by being emptied
 * whole, so glyph pointers and masks are good for a short time only.
 */
#include <orv/gui/canvas/coordinates.h>
#include <orv/gui/canvas/typeface.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/exceptions.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <map>
#include <tuple>

namespace orv::detail {
namespace {

constexpr int kDefaultPixelSize = 11;
// Also keeps size * size in ApplyHeight within an int: 4096 * 4096 is about 16.8 million.
constexpr int kMaxPixelSize = 4096;
constexpr int kMaxCachedPixelSize = 128;
constexpr std::size_t kMaxCachedFaces = 128;
constexpr std::size_t kMaxCachedGlyphs = 4096;

// Families that few machines have under that name, and their equals in width.
struct Substitute {
    const char* name;
    const char* shownAs;
    const char* savedAs;
};
constexpr Substitute kSubstitutes[] = {
    {"Liberation Sans", "Liberation Sans", "Arial"},
    {"MS Sans Serif", "Liberation Sans", "Arial"},
    {"Symbol", "Liberation Serif", "Times New Roman"},
};

// Each string must hold 26 characters, since the distance from A or a is the index: C is 2 and
// gives Χ.
char16_t ToGreek(char16_t c) {
    constexpr std::u16string_view kCapitals = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    constexpr std::u16string_view kSmallLetters = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    if (c >= u'A' && c <= u'Z') return kCapitals[c - u'A'];
    if (c >= u'a' && c <= u'z') return kSmallLetters[c - u'a'];
    return c;
}

// A mark counts even in the simple scripts, because it has to be drawn together with the character
// it sits on.
bool NeedsShaping(QChar c) {
    switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: return c.isMark();
        default: return true;
    }
}

int AscentOf(const QFont& font) {
    return int(std::ceil(QFontMetricsF(font).ascent()));
}

int LineHeightOf(const QFont& font) {
    return AscentOf(font) + int(std::ceil(QFontMetricsF(font).descent()));
}

// Sizes the font by a height that is negative for characters and positive for whole lines.
void ApplyHeight(QFont& font, int height) {
    // Widened before std::abs, because the smallest int has no positive counterpart.
    int size = height == 0 ? kDefaultPixelSize : int(std::min<Coord>(std::abs(Coord{height}), kMaxPixelSize));
    font.setPixelSize(size);
    if (height <= 0) return;
    const int line = size;
    // Estimates the size by proportion, and the loop below corrects it downwards. For a height of
    // 20 whose line measures 23, 400 / 23 + 1 gives 18, which then shrinks until the line fits 20
    // or the size is 1.
    size = std::min(size, size * size / std::max(1, LineHeightOf(font)) + 1);
    font.setPixelSize(size);
    while (size > 1 && LineHeightOf(font) > line) font.setPixelSize(--size);
}

// Without any ink the result is a null rectangle of width and height 0, so the loops in Render add
// nothing and the mask stays empty.
QRect InkedPart(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::Find(const TFont& font) {
    static std::map<std::tuple<int, unsigned, std::string>, std::shared_ptr<Typeface>, std::less<>> faces;
    // The key borrows the name; std::less<> compares it with the stored strings, so a hit
    // allocates no string.
    const std::tuple<int, unsigned, std::string_view> key{font.Height(), font.Style().Bits(), font.Name()};
    if (const auto known = faces.find(key); known != faces.end()) return known->second;
    // Only the map's shares are dropped here; a face that is still held by another shared_ptr
    // lives on.
    if (faces.size() >= kMaxCachedFaces) faces.clear();
    return faces.emplace(key, std::make_shared<Typeface>(font)).first->second;
}

Typeface::Typeface(const TFont& font) : portableName_(font.Name()), style_(font.Style()) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        throw Exception("text cannot be measured or drawn without a QGuiApplication");
    }
    QString family = ToQString(font.Name());
    // Decided from the requested name, before the substitution below replaces it.
    greek_ = family.compare(u"Symbol", Qt::CaseInsensitive) == 0;
    for (const Substitute& substitute : kSubstitutes) {
        if (family.compare(QLatin1String(substitute.name), Qt::CaseInsensitive) != 0) continue;
        family = QLatin1String(substitute.shownAs);
        portableName_ = substitute.savedAs;
        break;
    }
    qtFont_ = std::make_unique<QFont>(family);
    qtFont_->setBold(style_.Contains(fsBold));
    qtFont_->setItalic(style_.Contains(fsItalic));
    qtFont_->setUnderline(style_.Contains(fsUnderline));
    qtFont_->setStrikeOut(style_.Contains(fsStrikeOut));
    qtFont_->setKerning(false);
    qtFont_->setHintingPreference(QFont::PreferFullHinting);
    qtFont_->setStyleStrategy(QFont::NoSubpixelAntialias);
    // Comes after the style settings, because bold or italic can change the metrics by which the
    // size is fitted.
    ApplyHeight(*qtFont_, font.Height());
    pixelSize_ = qtFont_->pixelSize();
    ascent_ = AscentOf(*qtFont_);
    height_ = LineHeightOf(*qtFont_);
}

// Defined here because the header only declares QFont, and unique_ptr needs the complete type to
// delete it.
Typeface::~Typeface() = default;

bool Typeface::IsAscii(std::string_view text) {
    // Taken as unsigned, since a plain char may be negative and would then pass the test and index
    // beyond the 128 entries of ascii_.
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

int Typeface::Width(std::string_view text) {
    Coord width = 0;
    ForEachGlyph(text, [&](const Glyph& glyph) { width += glyph.advance; });
    return Saturate(width);
}

std::vector<Glyph*> Typeface::Split(std::string_view text) {
    // Emptied only before a text is split, never during it: the returned pointers lead into the
    // map, whose elements stay in place when it grows. They last until a later call clears it.
    if (others_.size() > kMaxCachedGlyphs) others_.clear();
    const auto glyphOf = [&](const std::u16string& part) {
        const auto known = others_.find(part);
        return &(known != others_.end() ? known : others_.emplace(part, Measure(part)).first)->second;
    };
    const QString characters = ToQString(text);
    // One such character makes the whole text a single glyph, as Qt must see its neighbours to
    // join or reorder them.
    if (std::ranges::any_of(characters, NeedsShaping)) return {glyphOf(characters.toStdU16String())};
    std::vector<Glyph*> glyphs;
    for (const QChar c : characters) glyphs.push_back(glyphOf(std::u16string(1, c.unicode())));
    return glyphs;
}

Glyph Typeface::Measure(std::u16string text) const {
    // Control characters have no picture, and a tab or a line feed must not move the text about.
    std::erase_if(text, [](char16_t c) { return c != u'\t' && QChar(c).category() == QChar::Other_Control; });
    std::ranges::replace(text, u'\t', u' ');
    if (greek_) std::ranges::transform(text, text.begin(), ToGreek);
    // Rounded per glyph, so that the widths of separate glyphs add up to the width of the text.
    const int advance = qRound(QFontMetricsF(*qtFont_).horizontalAdvance(QString::fromStdU16String(text)));
    return {std::move(text), advance, std::nullopt};
}

const GlyphMask& Typeface::MaskOf(Glyph& glyph) {
    // Large masks are not kept with their glyphs, which would take much memory; they share one
    // slot, and the next large glyph overwrites it.
    if (pixelSize_ > kMaxCachedPixelSize) return largeMask_ = Render(glyph);
    return glyph.mask ? *glyph.mask : glyph.mask.emplace(Render(glyph));
}

GlyphMask Typeface::Render(const Glyph& glyph) const {
    const int margin = pixelSize_ / 2 + 2;  // for italics and accents that leave their cell
    QImage image(glyph.advance + 2 * margin, height_ + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(*qtFont_);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + ascent_, QString::fromStdU16String(glyph.text));
    painter.end();

    const QRect inked = InkedPart(image);
    // Taking off the margin leads back to the cell: with a margin of 12, ink that starts in column
    // 10 gets a left of -2, which is outside the cell.
    GlyphMask mask{inked.left() - margin, inked.top() - margin, inked.width(), inked.height(), {}};
    for (int y = inked.top(); y <= inked.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inked.left(); x <= inked.right(); ++x) {
            mask.coverage.push_back(std::uint8_t(qAlpha(row[x])));
        }
    }
    return mask;
}

}  // namespace orv::detail
