/*
 * Turns display lists into binary records of a fixed size and back. `ForEachField` is the one
 * table that says which field lies at which offset; the writer hands it a visitor that stores, the
 * reader one that loads, so both directions keep to the same layout. The `Store` and `Load`
 * overloads translate a single field between its type in memory and its bytes. The kind comes
 * first when reading, because it decides which fields the rest of the record holds.
 */
#include <orv/charts/common/listfile.h>
#include <orv/runtime/littleendian.h>

#include <algorithm>
#include <bit>
#include <istream>
#include <ostream>

namespace orv {
namespace {

using Record = std::array<char, kItemRecordSize>;

// Has a name of its own because `ReadItems` needs the kind before there is an item whose fields
// could be visited.
constexpr std::size_t kKindOffset = 40;

// The unsigned integer that holds the bits of a field in the file.
template <class Field>
using BitsOf = std::conditional_t<
    std::is_floating_point_v<Field>, std::uint64_t,
    std::conditional_t<std::is_integral_v<Field> && sizeof(Field) == 4, std::uint32_t, std::uint8_t>>;

// Calls `visit(offset, field)` for each field that a record of the item's kind holds.
template <class Item, class Visit>
void ForEachField(Item& item, Visit visit) {
    // Bytes 0 to 7 belong to no field: they are written as zeros and ignored on reading.
    visit(8, item.X);
    visit(16, item.Y);
    visit(24, item.Color);
    visit(28, item.PenStyle);
    visit(32, item.DataTag);
    visit(36, item.LineWidth);
    visit(37, item.ClassNum);
    visit(kKindOffset, item.ElemType);

    // Has to follow the visit of `ElemType`, which on loading assigns the kind that the choices
    // below depend on.
    const Shape shape = ShapeOf(item.ElemType);
    if (HasSecondPoint(shape) || shape == Shape::Ellipse) {
        visit(44, item.X2);
        visit(52, item.Y2);
        if (shape != Shape::Line) visit(60, item.FillColor);
    }
    // Shapes reuse offsets: byte 41 is a mark type or the length of a text, and 44 starts `X2` or
    // the fill colour of a pole circle.
    switch (shape) {
        case Shape::Mark: visit(41, item.MarkType); break;
        case Shape::Rect:
        case Shape::Ellipse: visit(64, item.Transparent); break;
        case Shape::Text:
            // The length is at 41 and the characters start at 42, so the size at 60 leaves room
            // for 18 of them.
            visit(41, item.TextStr);
            visit(60, item.TextSize);
            break;
        case Shape::RectFrame:
            visit(64, item.FrameStyle);
            visit(68, item.FrameShadowColor);
            visit(72, item.FrameHiliteColor);
            break;
        case Shape::Bar:
            visit(64, item.BarDepth);
            visit(68, item.BarAngle);
            break;
        case Shape::Arrow:
            visit(64, item.HeadSize);
            visit(68, item.ArrowTransparent);
            break;
        case Shape::PoleCircle:
            visit(44, item.FillColor);
            visit(48, item.Transparent);
            break;
        default: break;
    }
}

template <class Field>
void Store(Record& record, std::size_t offset, const Field& field) {
    BitsOf<Field> bits;
    if constexpr (std::is_floating_point_v<Field>) {
        bits = std::bit_cast<BitsOf<Field>>(field);
    } else {
        // Whatever is not a four-byte integer is narrowed to one byte here, so an enumerator above
        // 255 would lose its upper bits.
        bits = static_cast<BitsOf<Field>>(field);
    }
    detail::StoreLittleEndian(bits, std::span(record).subspan(offset, sizeof bits));
}

void Store(Record& record, std::size_t offset, const ItemText& field) {
    const std::string_view text = field;
    record[offset] = static_cast<char>(text.size());
    text.copy(&record[offset + 1], ItemText::kCapacity);
}

template <class Field>
void Load(const Record& record, std::size_t offset, Field& field) {
    const auto bits = detail::LoadLittleEndian(std::span(record).subspan(offset, sizeof(BitsOf<Field>)));
    if constexpr (std::is_floating_point_v<Field>) {
        field = std::bit_cast<Field>(bits);
    } else {
        field = static_cast<Field>(bits);
    }
}

void Load(const Record& record, std::size_t offset, ItemText& field) {
    const std::size_t length = static_cast<std::uint8_t>(record[offset]);
    // A length byte beyond the capacity, say 200, is cut to it, which keeps the view off the
    // fields behind the text.
    field = std::string_view(&record[offset + 1], std::min(length, ItemText::kCapacity));
}

}  // namespace

template <class Kind>
void WriteItems(std::ostream& out, const DisplayList<Kind>& list) {
    for (const auto& item : ItemsFrom(list.FirstItem())) {
        // The zeros matter: bytes that the item's shape does not use, and those behind a short
        // text, are never stored to.
        Record record{};
        ForEachField(item, [&](std::size_t offset, const auto& field) { Store(record, offset, field); });
        if (!out.write(record.data(), record.size())) return;
    }
}

template <class Kind>
bool ReadItems(std::istream& in, DisplayList<Kind>& list) {
    // A short last record ends the loop too: of 100 bytes, 76 become an item and 24 are dropped.
    for (Record record; in.read(record.data(), record.size());) {
        Kind kind;
        Load(record, kKindOffset, kind);
        if (kind == Kind::tkNone) return true;
        // Checked before `Append`, so that a refused record adds nothing to the list.
        if (!IsItemShape(ShapeOf(kind))) return false;
        auto& item = list.Append(kind);
        ForEachField(item, [&](std::size_t offset, auto& field) { Load(record, offset, field); });
    }
    // Running into the end sets the fail bit as well, so only the bad bit counts as a failed read.
    return !in.bad();
}

template void WriteItems(std::ostream&, const DisplayList<zezave::ItemType>&);
template void WriteItems(std::ostream&, const DisplayList<polchart::TpcItem>&);
template bool ReadItems(std::istream&, DisplayList<zezave::ItemType>&);
template bool ReadItems(std::istream&, DisplayList<polchart::TpcItem>&);

}  // namespace orv
