// What the user sees of a map: its image, panning and painting.
#include <orv/charts/geomap.h>
#include <orv/charts/geomap/painter.h>
#include <orv/gui/frame.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/path.h>
#include <orv/runtime/registry.h>
#include <orv/runtime/scopeguard.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

constexpr int kStartWidth = 500;
constexpr int kStartHeight = 400;
constexpr int kMessageIndent = 10;

void CheckImageFile(const std::string& fileName) {
    const std::string type = LowerCase(ExtractFileExt(fileName));
    if (type != ".bmp" && type != ".jpg" && type != ".jpeg") {
        throw EORVGeoMapError("Cannot use map image, " + fileName + " is not a .bmp, .jpg or .jpeg file");
    }
    // The size is checked before the caller loads the picture. The product is taken in 64 bits, as
    // two large sides could overflow an int; exactly the maximum is still accepted.
    const auto [width, height] = ReadImageSize(fileName);
    if (std::int64_t{width} * height > TGeoMap::kMaxImagePixels) {
        throw EORVGeoMapError("Cannot use map image, maximum of 8 million pixels exceeded (size of map is " +
                              std::to_string(width) + " x " + std::to_string(height) + ")");
    }
}

// Saturates, since `TopLeft` may be anywhere.
TPoint Shifted(TPoint point, double dx, double dy) {
    return {Trunc(point.X + dx), Trunc(point.Y + dy)};
}

// A handler may have left the canvas in any state.
void ResetTools(TCanvas& canvas) {
    canvas.SetPen({});
    canvas.SetBrush({});
    canvas.SetFont({});
    canvas.SetCopyMode(cmSrcCopy);
    canvas.SetClipRect({});
}

}  // namespace

TGeoMap::TGeoMap(TOwner owner) : TGraphicControl(owner) {
    landMarks_.Allow = [this](TLandMarkAction action, const TLandMark& mark) {
        // Without a handler the answer stays true, so landmarks can be added and removed freely.
        bool allowed = true;
        Fire(OnLandMarkAction, *this, allowed, action, mark);
        return allowed;
    };
    SetBounds(0, 0, kStartWidth, kStartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void geomap::Register() {
    RegisterComponents<TGeoMap>(kPalettePage, "TGeoMap", "orv/charts/geomap.h");
}

// ---- The image

void TGeoMap::SetMapImgName(std::string_view fileName) {
    // The name is copied first, so it may be a view of the stored name, which opening the image
    // changes.
    OpenImage(std::string(fileName));
    Repaint();
}

// The handler may point to another file, but the name that was asked for is the one stored. A
// missing file counts as no image and raises nothing. Name, size and position change only after
// check and load have succeeded, so they survive an exception from either.
void TGeoMap::OpenImage(std::string name) {
    std::string fileName = name;
    Fire(OnMapImageRequest, *this, fileName);
    if (!FileExists(fileName)) return ForgetImage();

    CheckImageFile(fileName);
    image_.LoadFromFile(fileName);
    imageName_ = std::move(name);
    imageSize_ = {image_.Width(), image_.Height()};
    topLeft_ = {};
}

void TGeoMap::ForgetImage() {
    imageName_.clear();
    imageSize_ = {};
}

void TGeoMap::Clear() {
    ForgetImage();
    ClearCalibData();
}

// ---- Panning

void TGeoMap::PanTo(TPoint topLeft) {
    // The inner maximum keeps the upper limit from falling below 0, which `std::clamp` requires.
    // An image 1200 wide in a control of 500 allows 0 to 700; one of 300 stays at 0.
    SetTopLeft({std::clamp(topLeft.X, 0, std::max(0, image_.Width() - Width())),
                std::clamp(topLeft.Y, 0, std::max(0, image_.Height() - Height()))});
}

// A location near the edge ends up off centre, because the pan is limited to the image. Without a
// pixel for the location the map stays put.
void TGeoMap::BringLocationToCenter(double lat, double lon) {
    TPoint pixel;
    if (calibration_.FindPixel({lat, lon}, pixel)) PanTo(Shifted(pixel, -(Width() / 2), -(Height() / 2)));
}

void TGeoMap::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Saved before the next line overwrites it, so that a drag can restore it. While it holds a
    // value, the press still counts as a click.
    if (button == mbLeft) clickBeforePress_ = lastClick_;
    lastClick_ = Shifted(topLeft_, x, y);
    if (button == mbLeft) grip_ = lastClick_;
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TGeoMap::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    const bool inside = x >= 0 && x <= Width() && y >= 0 && y <= Height();
    if (!allowPan_ || !shift.Contains(ssLeft) || !inside) return;
    const TPoint before = topLeft_;
    // Keeps the gripped image pixel under the mouse: gripped at 300 with the mouse at 120, the
    // left edge shows pixel 180.
    PanTo(Shifted(grip_, -x, -y));
    // The first actual movement restores the earlier click and empties the saved one, so later
    // moves skip this. A drag held back by the image's edge remains a click.
    if (topLeft_ != before && clickBeforePress_) lastClick_ = *std::exchange(clickBeforePress_, std::nullopt);
}

void TGeoMap::Click() {
    // A press that panned the map gave up its click when the map first moved.
    if (std::exchange(clickBeforePress_, std::nullopt)) TGraphicControl::Click();
}

// ---- Painting

void TGeoMap::SetFrameStyle(TFrameStyle style) {
    if (style != frameStyle_) Store(frameStyle_, style);
}

void TGeoMap::SetShowGraticule(TShowGrat show) {
    if (show != showGraticule_) Store(showGraticule_, show);
}

// A handler that draws on the map needs it painted now; otherwise painting waits, and several
// changes share one request.
void TGeoMap::Repaint() {
    if (OnDataRendered) {
        Paint();
    } else if (!NeedsPaint()) {
        Invalidate();
    }
}

TCanvas& TGeoMap::Canvas() {
    // Catches up on a pending paint first, so that it does not later wipe out what the caller
    // draws.
    if (NeedsPaint() && Visible()) Paint();
    return TGraphicControl::Canvas();
}

void TGeoMap::Paint() {
    // Stops the recursion when a handler called from here asks for a repaint. The guard is
    // released even if that handler throws.
    if (painting_) return;
    const ScopedValue painting(painting_, true);
    MarkPainted();

    TCanvas& canvas = TGraphicControl::Canvas();
    ResetTools(canvas);
    if (ShowsImage()) {
        // A hidden control skips the map, but its handler is still called.
        if (Visible()) DrawMap(canvas);
        Fire(OnDataRendered, *this, canvas);
        ResetTools(canvas);
    } else {
        DrawBackground(canvas);
        canvas.TextOut(kMessageIndent, kMessageIndent, emptyMsg_);
    }
    // The frame comes last, on top of anything that the map or the handler drew at the edge.
    ConstructFrame(canvas);
}

int TGeoMap::ConstructFrame(TCanvas& canvas) const {
    DrawFrame(canvas, ClientRect(), frameStyle_, FrameColors{}, colorFrame_);
    return FrameWidth(frameStyle_);
}

void TGeoMap::DrawBackground(TCanvas& canvas) const {
    canvas.Brush().SetColor(colorBackGnd_);
    canvas.FillRect(ClientRect());
}

void TGeoMap::DrawMap(TCanvas& canvas) const {
    // Fills what the image leaves free: its margin, and the area beyond an image smaller than the
    // control.
    DrawBackground(canvas);
    geomap::MapPainter painter(canvas, topLeft_, Width(), Height());
    // The margin leaves room for the frame, which is drawn later.
    painter.DrawImage(image_, frameStyle_ == fsSimple ? 1 : 2);

    const bool showLines = showGraticule_ == sgLines || showGraticule_ == sgPointsAndLines;
    const bool showPoints = showGraticule_ == sgPoints || showGraticule_ == sgPointsAndLines;
    const std::span lines = calibration_.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& course = calibration_.Course(i);
        // A line without a course is not drawn, though its calibration points still can be.
        if (showLines && course) painter.DrawGratLine(lines[i].Kind, *course, colorGraticule_);
        if (!showPoints) continue;
        for (const TPoint point : lines[i].UsedPoints()) painter.DrawCalibPoint(point, colorCalibPoints_);
    }

    // Landmarks come after the graticule and in order of their numbers, so where two overlap the
    // higher number is on top. One is skipped if its class is hidden or its position has no pixel.
    for (int index = 1; index <= landMarks_.Count(); ++index) {
        const TLandMark mark = landMarks_.Get(index);
        TPoint pixel;
        if (GetClassVisibility(mark.Class) && calibration_.FindPixel({mark.Lat, mark.Long}, pixel)) {
            painter.DrawLandMark(mark, pixel);
        }
    }
}

}  // namespace orv
