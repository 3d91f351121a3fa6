// The device behind a metafile.
#pragma once

#include <orv/gui/canvas/emfwriter.h>
#include <orv/gui/canvas/vectordevice.h>

#include <array>
#include <string>
#include <tuple>

namespace orv::detail {

// Records drawing for a file instead of making pixels. The file gets by with three object numbers,
// each used again once its old object is deleted. selection_, created_ and clip_ describe a
// reader's state after the records so far, so code that writes a state record has to keep them in
// step.
class MetafileDevice final : public VectorDevice {
public:
    explicit MetafileDevice(TPoint size);

    void SetMapping(TPoint windowExt, TPoint viewportExt);
    // Not const, because an open clip is closed for the file and opened again after it. Drawing
    // may go on afterwards.
    std::string File();

    void Arc(const EllipseArc& arc, const TPen& pen) override;
    void PolygonExact(std::span<const TPointF> points, const TPen& pen, const TBrush& brush) override;
    void RectangleExact(const TRectF& box, const TPen& pen, const TBrush& brush) override;
    void EllipseExact(const TRectF& box, const TPen& pen, const TBrush& brush) override;
    void Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) override;
    void Fill(const TRect& box, const TBrush& brush) override;
    void Text(TPoint corner, std::string_view text, Typeface& face, TColor color) override;
    void Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) override;
    void Clip(const std::optional<TRect>& rect) override;

private:
    /// The numbers of the three objects that the file uses.
    enum Tool { kPen = 1, kBrush, kFont };

    /// What a reader of the records so far has selected; only changes are written.
    struct Selection {
        // Empty means unknown, as at the start and after a change of clip; the next use then
        // writes the setting whatever its value.
        std::optional<TPen> pen;
        std::optional<TBrush> brush;
        std::optional<TPenMode> mode;
        std::optional<TColor> textColor;
        std::optional<std::tuple<std::string, int, TFontStyles>> font;
    };

    void DrawLine(std::span<const TPointF> points, const TPen& pen) override;
    void WritePoints(EmfType narrow, EmfType wide, std::span<const TPointF> points);
    void WriteShape(EmfType type, const TRectF& box, const TPen& pen, EmfWriter::Fields more = {});
    void WriteArc(EmfType type, const EllipseArc& arc, const TPen& pen);

    void Use(const TPen& pen, const TBrush& brush);
    void UsePen(const TPen& pen);
    void UseBrush(const TBrush& brush);
    void UseFont(const Typeface& face);
    void Select(Tool tool);
    void Release(Tool tool);

    TPoint size_;
    EmfWriter writer_;
    Selection selection_;
    // Indexed by Tool, which starts at 1, so element 0 is unused. True while the file holds an
    // object of that number that is not yet deleted.
    std::array<bool, kFont + 1> created_{};
    // Holds a value exactly while the records have a saved state open.
    std::optional<TRect> clip_;
};

}  // namespace orv::detail
