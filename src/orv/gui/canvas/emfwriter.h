// The byte layout of an enhanced metafile: a header, then records of a type, a size and 32-bit
// little-endian fields.
#pragma once

#include <orv/runtime/geometry.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orv::detail {

enum class EmfType : std::uint32_t {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    SetWindowExt = 9,
    SetViewportExt = 11,
    EndOfFile = 14,
    SetMapMode = 17,
    SetBackgroundMode = 18,
    SetMixMode = 20,
    SetStretchMode = 21,
    SetTextAlign = 22,
    SetTextColor = 24,
    IntersectClipRect = 30,
    SaveState = 33,
    RestoreState = 34,
    SetWorldTransform = 35,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    Arc = 45,
    Pie = 47,
    StretchBitmap = 81,
    CreateFont = 82,
    Text = 84,
    Polygon16 = 86,
    Polyline16 = 87,
    CreateGeometricPen = 95
};

class EmfWriter {
public:
    /// Signed or unsigned; the low 32 bits are written.
    using Fields = std::initializer_list<std::int64_t>;

    /// Writes a whole record.
    void Record(EmfType type, Fields fields);

    /// A record in pieces: `Begin`, any number of `Put`, and `End`, which sets its size.
    void Begin(EmfType type, Fields fields = {});
    void Put(Fields fields);
    void Put16(int value);
    void PutText(std::u16string_view text);
    void PutBytes(std::string_view bytes) { bytes_ += bytes; }
    void End();

    /// The records so far, between a header and an end record, for a picture of that many pixels
    /// whose objects have the numbers 1..`objects`.
    std::string File(TPoint size, int objects) const;

private:
    std::string bytes_;
    std::size_t recordStart_ = 0;
    int records_ = 0;
};

}  // namespace orv::detail
