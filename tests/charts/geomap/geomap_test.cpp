/*
 * Tests the TGeoMap control from outside: by its properties, by simulated mouse input and by the
 * pixels it paints. Tests on the GeoMap fixture start from one image with 100 pixels to the
 * degree. A control pixel plus TopLeft gives the image pixel (x, y), whose latitude is 49 - y /
 * 100 and whose longitude is 15 + x / 100. Calibrate builds other maps for the resolution test.
 * Expected rectangles exclude their right and bottom edges, and where a test loops over a table,
 * the map keeps its state from row to row unless the loop resets it.
 */
#include <orv/gui/qtconvert.h>
#include <orv/runtime/arithmetic.h>

#include <QApplication>

#include <support/gui/forms.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

#include "geomap_support.h"

namespace orv {
namespace {

using namespace test;

class GeoMap : public MapFixture {
protected:
    // 48.5 N, 15.5 E is the pixel (50, 50).
    void Place(TLandMarkElement element, int size, bool transparent, int dir = 0, int leng = 0) {
        // The landmark gets class 3 and tag 0. Lime occurs neither in the white image nor in the
        // silver background or the black frame, so a lime pixel proves that the symbol was filled.
        map_.AddLandMark(48.5, 15.5, element, 3, 0, clBlack, clLime, size, transparent, dir, leng);
    }

    // What is shown within `reach` pixels of (50, 50).
    TBitmap Around(int reach) {
        // The right and bottom edges are exclusive, hence 51: a reach of 3 gives 7 x 7 pixels with
        // the landmark in the middle one.
        return Crop(PictureOf(map_), {50 - reach, 50 - reach, 51 + reach, 51 + reach});
    }
};

TEST(GeoMapStart, StartsEmptyWithItsDocumentedLook) {
    const TGeoMap map;
    EXPECT_EQ((TRect{0, 0, map.Width(), map.Height()}), (TRect{0, 0, 500, 400}));
    EXPECT_TRUE(map.AllowPan());
    // A TColor holds blue in its high byte and red in its low one, so 0xFF0000 is the blue of the
    // graticule and 0x0000FF the red of the calibration points.
    EXPECT_EQ(
        (std::array{map.ColorBackGnd(), map.ColorGraticule(), map.ColorCalibPoints(), map.ColorFrame()}),
        (std::array<TColor, 4>{0xC0C0C0, 0xFF0000, 0x0000FF, 0x000000}));
    EXPECT_EQ(map.FrameStyle(), fsSimple);
    EXPECT_EQ(map.ShowGraticule(), sgNone);
    EXPECT_EQ(map.EmptyMsg(), "GeoMap: empty");
    EXPECT_EQ(map.MapImgName(), "");
    EXPECT_EQ(map.MapImgWidth() + map.MapImgHeight(), 0);
    EXPECT_EQ(map.TopLeft(), TPoint{});
    EXPECT_EQ(map.NLines() + map.NrOfLandMarks(), 0);
    // Packs two numbers into one check: 5 columns and 1 row give 51. A map without lines still has
    // a table of one row.
    EXPECT_EQ(map.GratMat().NrOfColumns() * 10 + map.GratMat().NrOfRows(), 51);
    EXPECT_TRUE(map.ClassVisibility(0) && map.ClassVisibility(255));
}

// ---- The image

TEST_F(GeoMap, ShowsThePartOfABmpOrJpegImageThatTopLeftNames) {
    TBitmap image(400, 300);
    image.Canvas().Brush().SetColor(PackRGB(201, 101, 51));
    // The edges are multiples of 16, so the patch fills whole JPEG blocks even where colour is
    // stored at half resolution, and the white around it does not bleed in.
    image.Canvas().FillRect({160, 160, 192, 192});
    image.SaveToFile(folder_.Path("a.BMP"));
    ASSERT_TRUE(ToQImage(image).save(ToQString(folder_.Path("a.jpeg")), "jpeg", 100));

    map_.SetMapImgName("a.BMP");
    map_.SetTopLeft({100, 120});
    // The patch starts at (160, 160) in the image; less the TopLeft of (100, 120) that is (60, 40)
    // in the control.
    EXPECT_EQ(BoundsOf(PictureOf(map_), PackRGB(201, 101, 51)), (TRect{60, 40, 92, 72}));

    map_.SetMapImgName("a.jpeg");
    EXPECT_EQ(map_.MapImgName(), "a.jpeg");
    // Loading another image puts the view back to the origin, so the offset has to be set again.
    EXPECT_EQ(map_.TopLeft(), TPoint{});
    map_.SetTopLeft({100, 120});
    // Control pixel (75, 55) is image pixel (175, 175), inside the patch. JPEG is lossy, so its
    // green may be a little off 101.
    EXPECT_NEAR(GreenOf(map_.Canvas().Pixels(75, 55)), 101, 3);

    // A negative offset moves the image right and down and bares the background. White then starts
    // at (50, 20) and ends at 199 and 149, because the frame covers the last column and row.
    map_.SetTopLeft({-50, -20});
    EXPECT_EQ(BoundsOf(PictureOf(map_), clWhite), (TRect{50, 20, 199, 149}));
    EXPECT_EQ(map_.Canvas().Pixels(49, 19), clSilver);
}

TEST_F(GeoMap, KeepsItsImageWhenItRefusesAnother) {
    // Only a header, so the size must be judged before decoding.
    std::string header = folder_.Read("White.bmp").substr(0, 54);
    folder_.Write("short.bmp", header);
    // Offset 18 holds the width and offset 22 the height, both little-endian: 0x0FA0 is 4000 and
    // 0x07D1 is 2001, together 8,004,000 pixels. The length 8 must be passed because the literal
    // contains zero bytes. The call changes header in place, so short.bmp has to be written first.
    folder_.Write("huge.bmp", header.replace(18, 8, "\xA0\x0F\0\0\xD1\x07\0\0", 8));
    // The content is a valid BMP, so it is the extension that gets this file refused.
    folder_.Write("other.png", folder_.Read("White.bmp"));
    map_.SetTopLeft({5, 6});
    const TBitmap before = PictureOf(map_);

    try {
        map_.SetMapImgName("huge.bmp");
        ADD_FAILURE();
    } catch (const EORVGeoMapError& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot use map image, maximum of 8 million pixels exceeded (size of map is 4000 x 2001)");
    }
    EXPECT_THROW(map_.SetMapImgName("other.png"), EORVGeoMapError);
    EXPECT_THROW(map_.SetMapImgName("short.bmp"), EInvalidGraphic);
    // Paints anew, so that the comparison below shows the image still held and not merely pixels
    // left from before the failures.
    map_.Paint();
    EXPECT_EQ(map_.MapImgName(), "White.bmp");
    EXPECT_EQ(map_.TopLeft(), (TPoint{5, 6}));
    EXPECT_EQ(CountDifferences(PictureOf(map_), before), 0);

    // 4000 x 2000 is exactly 8,000,000 pixels, which is still accepted; one more row is refused.
    // For JPEG files too, a refusal leaves the image loaded before in place.
    QImage largest(4000, 2000, QImage::Format_Grayscale8);
    largest.fill(0);
    ASSERT_TRUE(largest.save(ToQString(folder_.Path("largest.jpg"))));
    map_.SetMapImgName("largest.jpg");
    EXPECT_EQ(map_.MapImgHeight(), 2000);
    QImage tooTall(4000, 2001, QImage::Format_Grayscale8);
    tooTall.fill(0);
    ASSERT_TRUE(tooTall.save(ToQString(folder_.Path("tall.JPG")), "jpeg"));
    EXPECT_THROW(map_.SetMapImgName("tall.JPG"), EORVGeoMapError);
    EXPECT_EQ(map_.MapImgName(), "largest.jpg");
}

TEST_F(GeoMap, ShowsOnlyItsMessageInTheDesignerOrWithoutAnImage) {
    // The font that a handler leaves behind is not the message's.
    map_.OnDataRendered = [](TObject&, TCanvas& canvas) {
        canvas.Font().SetColor(clSilver);
        canvas.Font().SetSize(30);
    };
    map_.Paint();
    map_.SetDesigning(true);
    // From here on a call of the handler is a failure: neither the designer nor a map without an
    // image may reach the drawing of data. The landmark placed next must not show either.
    map_.OnDataRendered = [](TObject&, TCanvas&) { ADD_FAILURE(); };
    Place(lmSquare, 5, false);
    const TBitmap designing = PictureOf(map_);
    map_.SetDesigning(false);
    // A file that does not exist raises nothing here; it leaves the map without an image, and the
    // picture must equal the designer's pixel for pixel.
    map_.SetMapImgName("missing.bmp");
    EXPECT_EQ(map_.MapImgWidth(), 0);
    EXPECT_EQ(CountDifferences(PictureOf(map_), designing), 0);

    // The crop takes off the frame, which would count as ink otherwise. Its origin is (1, 1), so 9
    // in the crop means 10 pixels from the control's edge.
    const TRect ink = InkBounds(Crop(designing, {1, 1, 199, 149}), clSilver);
    EXPECT_TRUE(ink.Left >= 9 && ink.Top >= 9 && ink.Width() > 50 && ink.Bottom < 30);
}

TEST_F(GeoMap, ForgetsItsCalibrationAndImageButKeepsLandMarksAndResolution) {
    map_.AddLandMark(48, 16);
    map_.CalcExtentsAndResolution();
    const double resolution = map_.Resolution();
    // Without this the last comparison of the test could pass with 0 on both sides.
    ASSERT_GT(resolution, 0);

    map_.ClearCalibData();
    EXPECT_EQ(map_.NLines(), 0);
    EXPECT_EQ(map_.GratMat().NrOfRows(), 1);
    EXPECT_EQ(map_.Corner(gcoTopLeft), TGeoPosition{});
    EXPECT_EQ(map_.MapImgName(), "White.bmp");
    map_.Clear();
    EXPECT_EQ(map_.MapImgName(), "");
    EXPECT_EQ(map_.MapImgWidth() + map_.MapImgHeight(), 0);
    EXPECT_EQ(map_.NrOfLandMarks(), 1);
    EXPECT_EQ(map_.Resolution(), resolution);
}

// A map of `width` x `height` pixels whose parallels lie at the rows that `rowOf` gives.
void Calibrate(TGeoMap& map, TempFolder& folder, int width, int height, double west, double degrees,
               std::span<const double> parallels, const std::function<double(double)>& rowOf) {
    // The handler keeps a reference to folder, so the folder must outlive the use of the map; the
    // callers declare it first.
    map.OnMapImageRequest = [&](TObject&, std::string& name) { name = folder.Path(name); };
    TBitmap(width, height).SaveToFile(folder.Path("Map.bmp"));
    map.SetMapImgName("Map.bmp");
    // Gives three meridians of three points each, since a line needs three points to count. For 4
    // degrees from 15 E on 400 pixels they are 15, 17 and 19 E at x = 0, 200 and 400.
    for (const double share : {0.0, 0.5, 1.0}) {
        for (const double across : {0.0, 0.5, 1.0}) {
            map.AddCalibPoint(gtlMeridian, west + share * degrees, Round(share * width),
                              Round(across * height));
        }
    }
    for (const double latitude : parallels) {
        for (const double across : {0.0, 0.5, 1.0}) {
            map.AddCalibPoint(gtlParallel, latitude, Round(across * width), Round(rowOf(latitude)));
        }
    }
}

// The expected value is the earth's radius times the cosine of the middle latitude times the width
// in radians, divided by the pixels. The map of 400 x 300 pixels from 49 N has 47.5 N in its
// middle row, which gives about 752 metres per pixel.
TEST(GeoMapResolution, IsTheLengthOfTheMiddleRowOnTheSphereOverItsPixels) {
    constexpr double kEarth = 6378000;
    constexpr double kRadian = std::numbers::pi / 180;
    // Plate carree maps: a degree of latitude takes as many pixels as one of longitude.
    const struct {
        int width, height;
        double west, north, degrees;
    } plateCarree[] = {
        {2048, 1024, -180, 90, 360},   {1536, 768, -135, 67.5, 270}, {2048, 512, -180, 90, 360},
        {1800, 900, -20, 45, 180},     {400, 300, 15, 49, 4},        {1700, 300, -85, 75, 170},
        {1790, 895, -100, 44.75, 179}, {1000, 600, -15, 65, 50},     {100, 60, -15, 65, 50},
    };
    TempFolder folder;
    const auto expectRowLength = [&](TGeoMap& map, int width, int height, double degrees) {
        map.CalcExtentsAndResolution();
        bool valid = true;
        const double latitude = map.CalcLatitude(width / 2, height / 2, valid);
        // A failed assertion leaves only this lambda; the loop goes on with the next map.
        ASSERT_TRUE(valid);
        const double metres = kEarth * std::cos(latitude * kRadian) * degrees * kRadian;
        EXPECT_NEAR(map.Resolution(), metres / width, metres / width * 1e-4) << width << " x " << height;
    };
    for (const auto& [width, height, west, north, degrees] : plateCarree) {
        const double pixelsPerDegree = width / degrees;
        const double south = north - height / pixelsPerDegree;
        const double parallels[] = {north, (north + south) / 2, south};
        TGeoMap map;
        Calibrate(map, folder, width, height, west, degrees, parallels,
                  [&](double latitude) { return (north - latitude) * pixelsPerDegree; });
        expectRowLength(map, width, height, degrees);
    }
    // Mercator, from 60 to 84 N and 40 degrees wide.
    constexpr int kWidth = 400;
    // On a Mercator map the middle row is not the mean latitude. This one is 935 pixels high and
    // its middle lies near 76.5 N, not at 72 N, so averaging the top and bottom latitudes would
    // give a wrong length. The seven parallels keep the interpolation close to the curve.
    const double pixelsPerRadian = kWidth / (40 * kRadian);
    const auto mercator = [](double latitude) {
        return std::log(std::tan(std::numbers::pi / 4 + latitude * kRadian / 2));
    };
    const auto row = [&](double latitude) { return (mercator(84) - mercator(latitude)) * pixelsPerRadian; };
    const double parallels[] = {84, 80, 76, 72, 68, 64, 60};
    const int height = static_cast<int>(std::lround(row(60)));
    TGeoMap map;
    Calibrate(map, folder, kWidth, height, 0, 40, parallels, row);
    expectRowLength(map, kWidth, height, 40);
}

// ---- The mouse

TEST_F(GeoMap, PansWithTheLeftButtonAsFarAsTheImageGoes) {
    // Each drag starts from the TopLeft that the one before it left. The first moves it by (100 -
    // 70, 100 - 80). The second would reach (220, 160) but stops at (200, 150), where the image's
    // far corner meets the control's. The third counts as far as (190, 100) and takes 90 off x.
    // The last is stopped at x = 0.
    const struct {
        QPoint from, to;
        TPoint topLeft;
    } drags[] = {{{100, 100}, {70, 80}, {30, 20}},
                 {{190, 140}, {0, 0}, {200, 150}},
                 {{100, 100}, {280, 100}, {110, 150}},  // only the first half lies within the control
                 {{0, 0}, {190, 10}, {0, 140}}};
    for (const auto& [from, to, topLeft] : drags) {
        Drag(map_, from, to);
        EXPECT_EQ(map_.TopLeft(), topLeft);
    }

    Drag(map_, {100, 100}, {70, 80}, Qt::RightButton);
    map_.SetAllowPan(false);
    Drag(map_, {100, 100}, {70, 80});
    // Neither the right button nor a drag with panning switched off has moved the map from where
    // the last row left it.
    EXPECT_EQ(map_.TopLeft(), (TPoint{0, 140}));
}

TEST_F(GeoMap, KnowsWhereItWasClickedBeforeOnMouseDown) {
    TGeoPosition clicked;
    map_.OnMouseDown = [&](TObject&, TMouseButton, TShiftState, int, int) {
        clicked = {map_.LastMClickLatitude(), map_.LastMClickLongitude()};
    };
    map_.SetTopLeft({100, 50});
    // With the offset this is image pixel (125, 150), so 47.5 N and 16.25 E. The handler reads the
    // position itself, which proves that it is set before the event, and for the right button as
    // well.
    Click(map_, {25, 100}, Qt::RightButton);
    EXPECT_NEAR(clicked.Lat, 47.5, 1e-9);
    EXPECT_NEAR(clicked.Long, 16.25, 1e-9);

    map_.ClearCalibData();
    EXPECT_EQ(map_.LastMClickLatitude(), 0);
}

TEST_F(GeoMap, ADragThatPansIsNoClick) {
    int clicks = 0;
    map_.OnClick = [&](TObject&) { ++clicks; };
    const auto lastClick = [this] {
        return TGeoPosition{map_.LastMClickLatitude(), map_.LastMClickLongitude()};
    };
    Click(map_, {25, 100});
    const TGeoPosition clicked = lastClick();
    EXPECT_EQ(clicks, 1);

    Drag(map_, {100, 100}, {70, 80});
    EXPECT_EQ(map_.TopLeft(), (TPoint{30, 20}));
    EXPECT_EQ(clicks, 1);
    // The drag began at another place than the click, so a position stored by the press and not
    // restored would differ here.
    EXPECT_EQ(lastClick(), clicked);

    // Where the map cannot move, a drag is still a click.
    map_.SetAllowPan(false);
    Drag(map_, {100, 100}, {70, 80});
    EXPECT_EQ(clicks, 2);
    EXPECT_NE(lastClick(), clicked);
}

TEST_F(GeoMap, AsksBeforeEachLandMarkComesOrGoesButNotWhenAllGo) {
    struct Question {
        TLandMarkAction action;
        int userTag;
        // The number of landmarks while the question is asked. It shows that the question precedes
        // the change: the first addition sees 0, the first removal still sees 2.
        int countThen;
        bool operator==(const Question&) const = default;
    };
    std::vector<Question> asked;
    map_.OnLandMarkAction = [&](TObject& sender, bool& allowed, TLandMarkAction action,
                                const TLandMark& mark) {
        EXPECT_TRUE(&sender == &map_ && allowed);
        asked.push_back({action, mark.UserTag, map_.NrOfLandMarks()});
    };
    map_.AddLandMark(48.5, 15.5, lmSquare, 3, 7, clBlack, clLime, 5, false, 0, 0);
    map_.AddLandMark(47.5, 16.5);
    map_.RemoveLandMark(48.5, 15.5, -1);
    map_.RemoveLastLandMark();
    // The map is empty by now, so there is nothing to ask about and no entry in the list below.
    // RemoveAllLandMarks leaves none either, although one landmark is there.
    map_.RemoveLastLandMark();
    map_.AddLandMark(1, 1);
    map_.RemoveAllLandMarks();
    EXPECT_EQ(asked,
              (std::vector<Question>{
                  {lmaAdd, 7, 0}, {lmaAdd, 0, 1}, {lmaRemove, 7, 2}, {lmaRemove, 0, 1}, {lmaAdd, 0, 0}}));
    EXPECT_EQ(map_.NrOfLandMarks(), 0);
}

TEST_F(GeoMap, BringsALocationAsNearToTheCentreAsItCan) {
    // 47.5 N, 17 E is image pixel (200, 150); less half the control, (100, 75), that is the
    // expected corner. A latitude that is no number leaves the view alone. 60 N, 30 E lies far up
    // and to the right at (1500, -1100), so the view stops in the top right corner.
    const struct {
        TGeoPosition position;
        TPoint topLeft;
    } cases[] = {{{47.5, 17}, {100, 75}}, {{NAN, 17}, {100, 75}}, {{60, 30}, {200, 0}}};
    for (const auto& [position, topLeft] : cases) {
        map_.BringLocationToCenter(position.Lat, position.Long);
        EXPECT_EQ(map_.TopLeft(), topLeft);
    }
}

// ---- Painting

TEST_F(GeoMap, DrawsCrossesAndSquaresPixelByPixel) {
    // In the sketches # is the black outline and o the lime fill that Place asks for. A filled
    // symbol has lime on both sides of its line, a transparent one has the line alone. The value 9
    // is no known element and still shows a black cross without fill.
    const struct {
        TLandMarkElement element;
        bool transparent;
        Sketch sketch;
    } cases[] = {
        {lmCross, false, {"..ooo..", "..o#o..", "ooo#ooo", "o#####o", "ooo#ooo", "..o#o..", "..ooo.."}},
        {lmCross, true, {".......", "...#...", "...#...", ".#####.", "...#...", "...#...", "......."}},
        {lmSquare, false, {".......", ".ooooo.", ".o###o.", ".o#o#o.", ".o###o.", ".ooooo.", "......."}},
        {lmSquare, true, {".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."}},
        {TLandMarkElement{9},
         false,
         {"...#...", "...#...", "...#...", "#######", "...#...", "...#...", "...#..."}}};
    for (const auto& [element, transparent, sketch] : cases) {
        map_.RemoveAllLandMarks();
        Place(element, 2, transparent);
        EXPECT_EQ(SketchOf(Around(3)), sketch);
    }
}

TEST_F(GeoMap, TurnsAndFillsTheOtherSymbols) {
    // Offsets from the landmark, which has the size 12, the length 30 and the direction east.
    const struct {
        TLandMarkElement element;
        TRect bounds;
        TPoint inside;
    } cases[] = {{lmTriangle, {-6, -10, 13, 11}, {0, 0}},
                 {lmCircle, {-12, -12, 12, 12}, {0, 0}},
                 {lmArrowFrom, {0, -4, 31, 5}, {21, 1}},
                 {lmArrowTo, {0, -4, 31, 5}, {9, 1}}};
    constexpr int kReach = 40;
    for (const auto& [element, bounds, inside] : cases) {
        for (const bool transparent : {true, false}) {
            map_.RemoveAllLandMarks();
            // Drawn first, in red, so that a pen or brush left over from it would spoil the symbol
            // under test. It lies at (150, 100), outside the area that is measured.
            map_.AddLandMark(48, 16.5, lmCircle, 0, 0, clRed, clRed, 3, true, 0, 0);
            Place(element, 12, transparent, 90, 30);
            EXPECT_EQ(map_.Canvas().Pixels(50 + inside.X, 50 + inside.Y), transparent ? clWhite : clLime);
        }
        // Measures the filled symbol, which the inner loop drew last. Subtracting the reach turns
        // positions in the crop into offsets from the landmark.
        const auto [left, top, right, bottom] = InkBounds(Around(kReach));
        EXPECT_EQ((TRect{left - kReach, top - kReach, right - kReach, bottom - kReach}), bounds);
    }
}

TEST_F(GeoMap, DrawsOnlyLandMarksThatAreVisibleAndHaveAPixel) {
    Place(lmSquare, 5, false);
    // A latitude that is no number has no pixel, so this landmark is stored but cannot be drawn.
    map_.AddLandMark(NAN, 15.5);
    map_.AddLandMark(48, 16.5);
    map_.SetClassVisibility(3, false);
    map_.SetTopLeft({10, 20});
    EXPECT_EQ(CountPixels(PictureOf(map_), clLime), 0);
    // 48 N, 16.5 E is image pixel (150, 100), shown at (140, 80); the symbol reaches 7 pixels to
    // each side of it. The landmark from Place is hidden by its class.
    EXPECT_EQ(BoundsOf(PictureOf(map_), clBlue), (TRect{133, 73, 148, 88}));
}

TEST_F(GeoMap, DrawsTheGraticuleAsAskedEvenBeforeItIsValid) {
    map_.ClearCalibData();
    // One parallel and one meridian of three points are too few for a valid calibration, yet their
    // courses can be drawn.
    for (const int x : {0, 100, 200}) map_.AddCalibPoint(gtlParallel, 1, x, x == 100 ? 90 : 50);
    for (const int y : {0, 100, 200}) map_.AddCalibPoint(gtlMeridian, 1, 150, y);
    map_.AddCalibPoint(gtlMeridian, 2, 20, 20);
    map_.SetTopLeft({-10, -5});
    for (const TShowGrat show : {sgNone, sgPoints, sgLines, sgPointsAndLines}) {
        map_.SetShowGraticule(show);
        const bool lines = show == sgLines || show == sgPointsAndLines;
        // This is image pixel (50, 80), on the parabola through (0, 50), (100, 90) and (200, 50).
        // Straight pieces between the points would pass through (50, 70) instead.
        EXPECT_EQ(map_.Canvas().Pixels(60, 85) == clBlue, lines);
        EXPECT_EQ(map_.Canvas().Pixels(160, 147) == clBlue, lines);
        // The single point (20, 20) is shown at (30, 25); its mark reaches at least 4 pixels to
        // the left.
        EXPECT_EQ(map_.Canvas().Pixels(26, 25) == clRed, show == sgPoints || show == sgPointsAndLines);
        EXPECT_NE(map_.Canvas().Pixels(10, 120), clBlue) << "a line of one point has no course";
    }
}

TEST_F(GeoMap, DrawsItsFrameAroundTheImage) {
    // Without a frame the two outer pixels on each side are still expected in silver, not in the
    // white of the image, while the width is 0. The navy set below shows in fsSimple alone; the
    // other styles have colours of their own.
    const struct {
        TFrameStyle style;
        int width;
        std::array<TColor, 4> edges;  // outer and inner on the left, inner and outer on the right
    } cases[] = {{fsNone, 0, {clSilver, clSilver, clSilver, clSilver}},
                 {fsSimple, 1, {clNavy, clWhite, clWhite, clNavy}},
                 {fsLowered, 2, {clGray, clBlack, clGray, clWhite}},
                 {fsRaised, 2, {clGray, clWhite, clGray, clBlack}},
                 {fsEmbossed, 2, {clWhite, clGray, clWhite, clGray}},
                 {fsEngraved, 2, {clGray, clWhite, clGray, clWhite}}};
    map_.SetColorFrame(clNavy);
    // Leaves a pen that draws nothing and an empty clip rectangle. The frame is painted after the
    // handler and must not depend on either.
    map_.OnDataRendered = [](TObject&, TCanvas& canvas) {
        canvas.Pen().SetMode(pmNop);
        canvas.SetClipRect(TRect{});
    };
    for (const auto& [style, width, edges] : cases) {
        map_.SetFrameStyle(style);
        const auto at = [&](int x) { return map_.Canvas().Pixels(x, 70); };
        EXPECT_EQ((std::array{at(0), at(1), at(198), at(199)}), edges) << style;
        EXPECT_EQ(map_.ConstructFrame(map_.Canvas()), width);
    }
}

TEST_F(GeoMap, LetsTheHostDrawOverTheLandMarksAndUnderTheFrame) {
    Place(lmSquare, 5, false);
    TColor underHost = clNone;
    map_.OnDataRendered = [&](TObject& sender, TCanvas& canvas) {
        EXPECT_EQ(&sender, &map_);
        // Reads the canvas before painting over it: lime here means that the landmark was already
        // drawn.
        underHost = canvas.Pixels(50, 50);
        canvas.Brush().SetColor(clYellow);
        canvas.FillRect({0, 0, 200, 150});
    };
    map_.Paint();
    EXPECT_EQ(underHost, clLime);
    EXPECT_EQ(map_.Canvas().Pixels(0, 0), clBlack);
    EXPECT_EQ(map_.Canvas().Pixels(1, 1), clYellow);
}

TEST_F(GeoMap, LetsOnDataRenderedSeeEveryChangeAndNothingElse) {
    Show(map_);
    int paints = 0;
    map_.OnDataRendered = [&](TObject&, TCanvas&) {
        ++paints;
        // Changes a property during painting. If that caused another paint, the count would exceed
        // 3, or painting would never end.
        map_.SetColorGraticule(clGreen);
    };
    map_.OnLandMarkAction = [](TObject&, bool& allowed, TLandMarkAction, const TLandMark& mark) {
        allowed = mark.Lat > 0;
    };
    // The next three calls change nothing: no landmark to remove, an addition refused for its
    // negative latitude, and a style that is already set.
    EXPECT_EQ(map_.RemoveLandMark(0, 0, -1), 0);
    map_.AddLandMark(-1, 0);
    map_.SetFrameStyle(map_.FrameStyle());
    EXPECT_EQ(paints, 0);

    map_.AddLandMark(1, 0);
    map_.AddLandMark(2, 0);
    map_.RemoveLastLandMark();
    QApplication::processEvents();
    // With a handler assigned, each of the three changes is painted by itself. The events are
    // processed first so that a late extra paint would be counted too.
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(map_.NrOfLandMarks(), 1);
}

TEST_F(GeoMap, PaintsARunOfChangesOnceAndBeforeTheHostDraws) {
    struct CountingMap : TGeoMap {
        void Paint() override {
            ++paints;
            TGeoMap::Paint();
        }
        int paints = 0;
    } map;
    Show(map);
    // Showing the map may paint it, so the count starts afterwards.
    map.paints = 0;
    for (int i = 0; i < 100; ++i) map.AddLandMark(i, i);
    // Asking for the canvas has to carry out the pending paint first. If that came later, with the
    // events, it would wipe out the red pixel.
    map.Canvas().SetPixel(100, 100, clRed);
    QApplication::processEvents();
    EXPECT_EQ(map.paints, 1);
    EXPECT_EQ(PictureOf(map).Canvas().Pixels(100, 100), clRed);
}

TEST_F(GeoMap, SurvivesExtremeSizesAndOffsets) {
    map_.SetShowGraticule(sgPointsAndLines);
    for (const int extreme : {INT_MIN, -3, 0, INT_MAX}) {
        // These four points are enough to make the meridian count, so its course is computed from
        // coordinates at both ends of the int range.
        map_.AddCalibPoint(gtlMeridian, 99, extreme, extreme);
        for (int element = lmCross; element <= lmArrowTo; ++element) {
            Place(TLandMarkElement(element), extreme, element % 2, extreme, extreme);
        }
    }
    for (const int size : {0, 1, 3, 40}) {
        for (const int offset : {INT_MIN, 0, INT_MAX}) {
            map_.SetBounds(0, 0, size, size);
            map_.SetTopLeft({offset, offset});
            map_.Paint();
        }
    }
    // TopLeft was last set to INT_MAX, and the drag adds 25 to it, which would overflow an int.
    // The expected result is the limit: 400 - 40 and 300 - 40.
    Drag(map_, {30, 30}, {5, 5});
    EXPECT_EQ(map_.TopLeft(), (TPoint{360, 260}));
}

TEST_F(GeoMap, KeepsItsPropertiesInAForm) {
    ExpectPropertiesSurviveAForm<TGeoMap>();
}

}  // namespace
}  // namespace orv
