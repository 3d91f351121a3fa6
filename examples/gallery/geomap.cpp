// A chart of islands that do not exist. The page draws the image, calibrates the map by its graticule,
// and from then on speaks only of degrees.
#include <orv/charts/geomap.h>
#include <orv/numerics/math2.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/format.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gallery.h"

using namespace orv;

namespace {

// ---- The image

constexpr int kImageWidth = 1200;
constexpr int kImageHeight = 760;
// Project maps this position to the middle of the image, and the large map opens centred on it.
constexpr TGeoPosition kCentre{52, -30};

// A conic projection: the meridians meet in a point above the image, and the parallels are arcs about it.
TPoint Project(double lat, double lon) {
    constexpr double kApexDistance = 2600;
    constexpr double kPixelsPerDegree = 120;
    constexpr double kTurnPerDegree = 0.0284;
    // At kCentre the radius is 2600 and the turn 0, which gives pixel (600, 380). A degree further
    // north the radius is 2480, and the point moves up to (600, 260).
    const double radius = kApexDistance - kPixelsPerDegree * (lat - kCentre.Lat);
    // The turn is in radians. A degree of longitude spans 0.0284 * 2600 = 74 pixels at 52 degrees
    // north, about cos 52° times the 120 of a degree of latitude, so the scale there is nearly the
    // same both ways.
    const double turn = kTurnPerDegree * (lon - kCentre.Long);
    return {kImageWidth / 2 + Round(radius * std::sin(turn)),
            kImageHeight / 2 + Round(radius * std::cos(turn) - kApexDistance)};
}

// Smooth hills of -1..1, about one to the unit square.
double Hills(double x, double y) {
    // Gives a corner of the grid a fixed value from -1 to 1 in steps of 0.001. It depends on the
    // column and row alone, so neighbouring squares agree on the corners they share and join
    // without a step. The arithmetic is unsigned because it is meant to wrap.
    const auto at = [](unsigned column, unsigned row) {
        unsigned hash = column * 374761393u + row * 668265263u;
        hash = (hash ^ hash >> 13) * 1274126177u;
        return (hash ^ hash >> 16) % 2001 / 1000.0 - 1;
    };
    // The curve is level at 0 and at 1, so the slope does not jump where one square meets the
    // next; 0.25 becomes 0.156.
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    // Trunc cuts towards zero, so x and y must not be negative: -0.5 would fall in column 0 with a
    // fraction below 0. Elevation shifts its coordinates to keep to this.
    const int column = Trunc(x);
    const int row = Trunc(y);
    const auto along = [&](int r) { return std::lerp(at(column, r), at(column + 1, r), eased(x - column)); };
    return std::lerp(along(row), along(row + 1), eased(y - row));
}

// The height above the sea, between about -1 and 1.
double Elevation(double x, double y) {
    constexpr struct {
        double x, y, radius, height;
    } kIslands[] = {{470, 350, 135, 1.15}, {620, 265, 95, 0.85}, {850, 480, 100, 1.1}, {930, 250, 55, 0.85},
                    {260, 520, 60, 0.8},   {60, 120, 130, 1.1},  {1150, 720, 120, 1.1}};
    double height = -0.6;
    for (const auto& island : kIslands) {
        const double dx = (x - island.x) / island.radius;
        const double dy = (y - island.y) / island.radius;
        // The radius is roughly where the coast runs. The first island alone stands at -0.6 + 1.15
        // = 0.55 in its centre and, 135 pixels out, at -0.6 + 1.15 * 0.549 = 0.03.
        height += island.height * std::exp(-0.6 * (dx * dx + dy * dy));
    }
    // Five layers, at scales of 110, 52, 25, 12 and 5.7 pixels, each half as strong as the one
    // before. Their weights add up to 0.504, less than the 0.6 by which the sea floor lies below
    // zero, so hills without an island never make land.
    for (double scale = 110, weight = 0.26; scale > 3; scale /= 2.1, weight /= 2) {
        // The mix of x and y tilts the grid of the hills against the pixel rows. Adding 7 and
        // kImageWidth keeps both arguments positive over the whole image, including row and column
        // -1, as Hills needs.
        height += weight * Hills((x + 0.4 * y) / scale + 7, (y - 0.4 * x + kImageWidth) / scale);
    }
    return height;
}

// Picks the colour of a pixel. Depths fall into four flat steps, while heights blend from one land
// colour to the next and are then shaded by the slope.
TColor GroundColor(double height, double slope) {
    constexpr TColor kSea[] = {PackRGB(214, 237, 246), PackRGB(195, 226, 241), PackRGB(178, 215, 236),
                               PackRGB(163, 205, 231)};
    constexpr TColor kLand[] = {PackRGB(176, 205, 150), PackRGB(206, 218, 160), PackRGB(232, 220, 168),
                                PackRGB(208, 178, 136), PackRGB(238, 232, 224)};
    // A height of -0.3 gives 1.8 and so the second colour; from -0.5 down it is the last.
    if (height < 0) return kSea[std::min(Trunc(-height * 6), 3)];

    // The limit of 3.99 keeps band + 1 within the five colours. A height of 0.5 gives level 2.25:
    // band 2, a quarter of the way to band 3.
    const double level = std::min(height * 4.5, 3.99);
    const int band = Trunc(level);
    const double light = std::clamp(1 + 9 * slope, 0.7, 1.15);
    const auto mix = [&](auto channel) {
        const double plain = std::lerp(channel(kLand[band]), channel(kLand[band + 1]), level - band);
        // Light may exceed 1, so a channel can pass 255: 238 * 1.15 rounds to 274 and is cut.
        return std::min(Round(plain * light), 255);
    };
    return PackRGB(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

// Works through the image row by row, comparing each height with those to its left and above. Both
// are kept from earlier steps, so Elevation runs once for a pixel.
TBitmap DrawIslands() {
    constexpr TColor kCoast = PackRGB(84, 128, 150);
    TBitmap image(kImageWidth, kImageHeight);
    std::vector<double> above(kImageWidth);
    // Row -1 lies outside the image. It is run to fill the heights above before row 0 is compared
    // with them.
    for (int y = -1; y < kImageHeight; ++y) {
        double left = Elevation(-1, y);
        for (int x = 0; x < kImageWidth; ++x) {
            const double height = Elevation(x, y);
            // A negative product means that the sea level is crossed between this pixel and its
            // left or upper neighbour.
            const bool coast = height * left < 0 || height * above[x] < 0;
            // The slope is the rise from the left plus the rise from above, so ground facing the
            // upper left is lit and ground facing the lower right is in shade.
            image.Canvas().SetPixel(x, y, coast ? kCoast : GroundColor(height, 2 * height - left - above[x]));
            // Has to come last: until here both still hold the neighbours' heights.
            left = above[x] = height;
        }
    }
    return image;
}

void SetUp(TGeoMap& map, const std::string& imageFile, int width, int height) {
    map.SetBounds(0, 0, width, height);
    map.SetMapImgName(imageFile);
    // The 7 parallels and 9 meridians cross in 63 places. Each crossing lies on one of either, so
    // it serves as two calibration points, 126 in all, and they must be in before the extents are
    // calculated. The positions come from Project, since the image has no graticule drawn on it.
    for (int lat = 49; lat <= 55; ++lat) {
        for (int lon = -38; lon <= -22; lon += 2) {
            const auto [x, y] = Project(lat, lon);
            map.AddCalibPoint(gtlParallel, lat, x, y);
            map.AddCalibPoint(gtlMeridian, lon, x, y);
        }
    }
    map.CalcExtentsAndResolution();
    map.SetColorGraticule(PackRGB(120, 156, 186));
    map.SetColorFrame(PackRGB(70, 90, 110));
}

// ---- What stands on it

constexpr TColor kInk = PackRGB(28, 44, 66);
constexpr TColor kRed = PackRGB(205, 50, 40);
constexpr TColor kAmber = PackRGB(255, 200, 60);
constexpr TColor kNavy = PackRGB(20, 80, 160);

// Sorts the landmarks, so that the marker of a click can be removed by its class without touching
// places or winds.
enum MarkClass { kPlaces, kWinds, kClick };

// The first entry is also the one that DrawReadout measures distances from, by its index.
constexpr struct {
    double lat, lon;
    TLandMarkElement element;
    TColor fill;
    const char* name;
} kSights[] = {{51.33, -31.6, lmSquare, kRed, "Port Alder"},   {53.3, -29.3, lmSquare, kRed, "Northwick"},
               {52.55, -30.9, lmTriangle, kInk, "Grey Tor"},   {51.1, -26.8, lmTriangle, kInk, "The Beacon"},
               {52.95, -25.4, lmCircle, kAmber, "Gull Light"}, {50.55, -34.3, lmCircle, kAmber, "Far Light"},
               {53.3, -35.2, lmCross, clWhite, "Wreck"}};

void AddLandMarks(TGeoMap& map) {
    for (const auto& sight : kSights) {
        const int size = sight.element == lmTriangle ? 8 : 6;
        map.AddLandMark(sight.lat, sight.lon, sight.element, kPlaces, 0, kInk, sight.fill, size, false, 0, 0);
    }
    for (int i = 0; i < 5; ++i) {
        // The latitude rises with the square of i, from 50.3 to 51.26, while the angle falls from
        // 88 to 40, so the arrows turn along a curve.
        const double lat = 50.3 + 0.06 * i * i;
        map.AddLandMark(lat, -32.3 + 0.8 * i, lmArrowFrom, kWinds, i, kNavy, kNavy, 10, false, 88 - 12 * i,
                        40);
    }
    map.AddLandMark(52.35, -27.9, lmArrowTo, kWinds, 0, kRed, kRed, 12, false, 100, 46);
}

// Each text stands on a plate of paper, clear of the coast, the graticule and the hills that the map may
// bring below it wherever it is panned. A text that the edge of the map would cut is left out.
void Label(TGeoMap& map, TCanvas& canvas, TGeoPosition at, TPoint offset, std::string_view text) {
    constexpr TColor kPaper = PackRGB(250, 252, 253);
    constexpr int kMargin = 2;
    constexpr int kFrame = 2;
    TPoint pixel;
    if (!map.CalcPixelCoords(at.Lat, at.Long, pixel.X, pixel.Y)) return;
    // Subtracting the map's corner turns the pixel into canvas coordinates; the offset then moves
    // the text clear of its mark.
    const auto [x, y] = pixel - map.TopLeft() + offset;
    // Measured in the font that the canvas has now, so callers set the font before they call
    // Label.
    const TRect plate{x - kMargin, y - kMargin, x + canvas.TextWidth(text) + kMargin,
                      y + canvas.TextHeight(text) + kMargin};
    if (plate.Left < kFrame || plate.Top < kFrame || plate.Right > map.Width() - kFrame ||
        plate.Bottom > map.Height() - kFrame)
        return;
    canvas.Brush().SetColor(kPaper);
    canvas.TextRect(plate, x, y, text);
}

void DrawNames(TGeoMap& map, TCanvas& canvas) {
    canvas.SetFont({});
    canvas.Font().SetColor(PackRGB(60, 100, 140));
    for (int lat = 50; lat <= 54; ++lat) {
        // The meridians close in towards the north. Moving 0.15 degree east for each parallel
        // makes up for part of that and keeps the column of texts steeper.
        Label(map, canvas, {double(lat), -24.9 + 0.15 * (lat - 50)}, {0, -19}, std::to_string(lat) + "° N");
    }
    for (int lon = -36; lon <= -24; lon += 2) {
        // West is negative in the map's degrees, so the sign is turned for the text: -36 reads 36°
        // W.
        Label(map, canvas, {54, double(lon)}, {4, 3}, std::to_string(-lon) + "° W");
    }
    canvas.Font().SetSize(9);
    canvas.Font().SetStyle({fsBold});
    canvas.Font().SetColor(kInk);
    for (const auto& sight : kSights) Label(map, canvas, {sight.lat, sight.lon}, {11, -7}, sight.name);
    canvas.Font().SetColor(kRed);
    Label(map, canvas, {52.35, -27.9}, {50, 1}, "Anchorage");
}

void DrawReadout(TGeoMap& map, TCanvas& canvas) {
    constexpr double kEarthRadius = 6378;
    const double lat = map.LastMClickLatitude();
    const double lon = map.LastMClickLongitude();
    // The distance comes in the unit of the radius, here kilometres.
    const double distance = SphereGreatCircleDist(kEarthRadius, lat, lon, kSights[0].lat, kSights[0].lon);
    const std::string text = "Last click: " + FormatFixed(lat, 3) + "° N, " + FormatFixed(-lon, 3) +
                             "° W   ·   " + FormatFixed(distance, 0) + " km from " + kSights[0].name +
                             "   ·   " + FormatFixed(map.Resolution(), 0) + " m per pixel";
    // Runs after DrawNames, so only the bold style is taken back and the size of 9 stays.
    canvas.Font().SetStyle({});
    canvas.Font().SetColor(clWhite);
    canvas.Brush().SetColor(kInk);
    const int top = map.Height() - 36;
    // The plate keeps 10 pixels from the left and lower edges, and the text has 20 less 10 = 10
    // pixels of paper on either side.
    canvas.TextRect({10, top, 30 + canvas.TextWidth(text), top + 26}, 20, top + 6, text);
}

// Sends a press and a release at one point, as a mouse would. In the release the button is the
// cause of the event but no longer held. sendEvent delivers at once, so the handlers have run on
// return.
void ClickOn(QWidget& widget, QPoint at) {
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const auto held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

void AddChart(gallery::Sheet& sheet, const std::string& imageFile) {
    auto& map = sheet.Add<TGeoMap>("Drag to pan, click for a position. OnDataRendered adds the texts", 3);
    SetUp(map, imageFile, 900, 520);
    map.SetShowGraticule(sgLines);
    map.BringLocationToCenter(kCentre.Lat, kCentre.Long);
    AddLandMarks(map);
    map.OnDataRendered = [&map](TObject&, TCanvas& canvas) {
        DrawNames(map, canvas);
        DrawReadout(map, canvas);
    };
    // A click, not a mouse-down: a drag that pans the map leaves the marker where it was.
    map.OnClick = [&map](TObject&) {
        const double lat = map.LastMClickLatitude();
        const double lon = map.LastMClickLongitude();
        map.RemoveLandMark(lat, lon, kClick);
        map.AddLandMark(lat, lon, lmCross, kClick, 0, kRed, clWhite, 9, false, 0, 0);
    };
    // Comes after OnClick is set, so the page opens with a marker and a position in the readout.
    ClickOn(map, {520, 290});
}

void AddDetails(gallery::Sheet& sheet, const std::string& imageFile) {
    constexpr int kWidth = 288;
    constexpr int kHeight = 150;

    auto& calibration = sheet.Add<TGeoMap>("The calibration points and their fitted lines");
    SetUp(calibration, imageFile, kWidth, kHeight);
    calibration.SetFrameStyle(fsLowered);
    calibration.SetShowGraticule(sgPointsAndLines);
    calibration.BringLocationToCenter(53.5, -35);

    auto& symbols = sheet.Add<TGeoMap>("The six symbols, filled and transparent");
    SetUp(symbols, imageFile, kWidth, kHeight);
    symbols.SetFrameStyle(fsEngraved);
    symbols.BringLocationToCenter(49.6, -30);
    for (const TLandMarkElement element : {lmCross, lmSquare, lmTriangle, lmCircle, lmArrowFrom, lmArrowTo}) {
        for (const bool transparent : {false, true}) {
            // The enum value gives the column, 0.52 degree or about 43 pixels apart; the
            // transparent symbols stand 0.45 degree, or 54 pixels, below the filled ones.
            const double lon = -31.4 + 0.52 * int{element};
            const double lat = transparent ? 49.35 : 49.8;
            symbols.AddLandMark(lat, lon, element, kPlaces, 0, kInk, kAmber, 12, transparent, 30, 26);
        }
    }

    sheet.Add<TGeoMap>("Without an image").SetBounds(0, 0, kWidth, kHeight);
}

void Build(gallery::Sheet& sheet) {
    // The folder and the image in it are deleted when Build returns, so the maps have to be done
    // reading the file by then.
    const QTemporaryDir folder;
    const std::string imageFile = folder.filePath("islands.bmp").toStdString();
    DrawIslands().SaveToFile(imageFile);
    AddChart(sheet, imageFile);
    sheet.NextRow();
    AddDetails(sheet, imageFile);
}

const gallery::Page page{
    "TGeoMap", "A map image, calibrated by its graticule, with landmarks placed in degrees.", Build};

}  // namespace
