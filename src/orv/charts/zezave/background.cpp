/*
 * Paints the plot area's background from a bitmap file read anew at each call, and keeps the
 * stored file name in step with the path setting.
 */
#include <orv/charts/zezave/background.h>
#include <orv/gui/bitmap.h>
#include <orv/runtime/path.h>

#include <algorithm>

namespace orv {
namespace zezave {
namespace {

bool TryLoad(TBitmap& image, const std::string& fileName) {
    try {
        image.LoadFromFile(fileName);
    } catch (const std::exception&) {
        return false;
    }
    // An empty bitmap counts as unreadable, since the tiling loops advance by the image's width
    // and height.
    return !image.Empty();
}

// Only a bitmap of the plot area would cut the image off by itself; on paper it would cover the axes.
void DrawWithin(TCanvas& canvas, const TRect& area, int x, int y, const TBitmap& image) {
    // Source and target get the same size, so the image is cropped, not scaled: with 30 pixels
    // left, 30 columns are copied.
    const int width = std::min(image.Width(), area.Right - x);
    const int height = std::min(image.Height(), area.Bottom - y);
    canvas.CopyRect({x, y, x + width, y + height}, image, {0, 0, width, height});
}

}  // namespace

bool PaintBackground(TCanvas& canvas, const TRect& area, const BackgroundSettings& background) {
    TBitmap image;
    if (background.name.empty() || !TryLoad(image, background.name)) {
        canvas.Rectangle(area);
        return background.name.empty();
    }
    if (background.fillMode == bfSimple) {
        // The plain area goes first because a small image leaves part of it uncovered.
        canvas.Rectangle(area);
        DrawWithin(canvas, area, area.Left, area.Top, image);
    } else if (background.fillMode == bfTile) {
        for (int y = area.Top; y < area.Bottom; y += image.Height()) {
            for (int x = area.Left; x < area.Right; x += image.Width()) DrawWithin(canvas, area, x, y, image);
        }
    } else {
        canvas.StretchDraw(area, image);
    }
    return true;
}

}  // namespace zezave

void TBakGndImg::SetName(std::string_view value) {
    Store(Settings().name, IncludePath() ? std::string(value) : ExtractFileName(value));
}

void TBakGndImg::SetIncldPath(bool value) {
    Settings().includePath = value;
    // Storing the name again cuts its folder off once the flag is cleared; setting the flag cannot
    // bring back a folder already cut.
    SetName(Name());
}

}  // namespace orv
