/*
 * Lays out a caption as a block of lines whose bottom edge lies on the anchor, paints the backdrop
 * for that block, then writes the lines over it from top to bottom. The backdrop comes first
 * because it may be filled and would cover the text.
 */
#include <orv/charts/common/pixels.h>
#include <orv/charts/common/textlabel.h>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

constexpr TPoint kPadding{4, 2};

// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        lines.push_back(text.substr(0, end));
    }
    // The rest is added even when empty, so there is at least one line, and "a\n" gives two.
    lines.push_back(text);
    return lines;
}

// Draws what stands behind the text block, and leaves the brush for the text.
void PaintBackdrop(TCanvas& canvas, const TextLabelSettings& label, const TRect& block) {
    const auto drawBox = [&](TColor outline, TColor fill, bool filled, TPoint offset = {}) {
        canvas.Pen().SetColor(outline);
        canvas.Brush().SetColor(fill);
        canvas.Brush().SetStyle(filled ? bsSolid : bsClear);
        const TPoint topLeft = TPoint{block.Left, block.Top} - kPadding + offset;
        const TPoint bottomRight = TPoint{block.Right, block.Bottom} + kPadding + offset;
        canvas.Rectangle(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
    };

    // A default pen replaces whatever the canvas had before; the clear brush remains for a
    // transparent label that gets no box.
    canvas.SetPen({});
    canvas.Brush().SetStyle(bsClear);
    if (label.mode == tlShadow) {
        // The shadow goes first so that the box covers part of it. Limiting the offsets keeps the
        // additions in `drawBox` from overflowing on extreme settings.
        drawBox(label.shadow, label.shadow, true, FarPixel(TPoint{label.shadowDx, label.shadowDy}));
        drawBox(label.border, label.background, true);
    } else if (label.mode == tlBox) {
        drawBox(label.border, label.background, !label.transparent);
    } else if (!label.transparent) {
        // Outline and fill share one colour, so no frame is seen.
        drawBox(label.background, label.background, true);
    }
    if (label.mode == tlUnderline) {
        canvas.Pen().SetColor(label.border);
        canvas.Polyline({{block.Left, block.Bottom}, {block.Right, block.Bottom}});
    }
}

}  // namespace

void PaintTextLabel(TCanvas& canvas, const TextLabelSettings& label, TPoint anchor) {
    canvas.SetFont(label.font);
    const std::vector<std::string_view> lines = SplitLines(label.caption);
    int width = 0;
    for (const std::string_view line : lines) width = std::max(width, canvas.TextWidth(line));
    if (width == 0) width = canvas.TextWidth(label.caption);
    const int lineHeight = canvas.TextHeight(label.caption);

    // For a width of 60 and an anchor at 100, the block starts at 100, 70 or 40 when aligned left,
    // centred or right.
    const int left = anchor.X - AlignedShare(width, label.alignment);
    int top = anchor.Y - static_cast<int>(lines.size()) * lineHeight;
    PaintBackdrop(canvas, label, {left, top, left + width, anchor.Y});
    for (const std::string_view line : lines) {
        // Each line is aligned again within the block: a centred line of 20 in a width of 60 is
        // moved in by 20.
        canvas.TextOut(left + AlignedShare(width - canvas.TextWidth(line), label.alignment), top, line);
        top += lineHeight;
    }
}

// Changes only colours, on the copy passed by value; mode and transparency stay as they were.
TextLabelSettings InBlackAndWhite(TextLabelSettings label) {
    label.border = clBlack;
    label.background = clWhite;
    label.shadow = clSilver;
    label.font.SetColor(clBlack);
    return label;
}

}  // namespace orv
