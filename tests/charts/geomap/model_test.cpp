/*
 * Tests the two models behind the map, Calibration and LandMarkStore, without a control.
 * Calibration turns pixels into positions and back by means of graticule lines; its tests start
 * from Grid, or from points computed by a projection, and alter single lines to reach the edge
 * cases. The store tests run each removal on a fresh set of five landmarks and read the tags in
 * storage order, which shows both what went and how the gaps were filled.
 */
#include <orv/charts/geomap/calibration.h>
#include <orv/charts/geomap/landmarks.h>
#include <orv/runtime/arithmetic.h>

#include <gtest/gtest.h>

#include <support/gui/picture.h>

#include <array>
#include <climits>
#include <cmath>
#include <complex>
#include <numbers>

namespace orv::geomap {
namespace {

// The line through `first`, `first + step` and `first + 2 step`.
TGratLine Line(TGratLineKind kind, double value, TPoint first, TPoint step) {
    // Three points are the fewest with which a line takes part in the calculation.
    return {kind, value, 3, {first, first + step, first + step + step}};
}

constexpr TPoint kRight{200, 0};
constexpr TPoint kDown{0, 150};

// 100 pixels to the degree, with 49 N, 15 E at the origin.
std::vector<TGratLine> Grid() {
    // Tests address these lines by index, so their order matters: 0 and 1 are the parallels, 2 and
    // 3 the meridians.
    return {Line(gtlParallel, 48, {0, 100}, kRight), Line(gtlParallel, 47, {0, 200}, kRight),
            Line(gtlMeridian, 16, {100, 0}, kDown), Line(gtlMeridian, 17, {200, 0}, kDown)};
}

void ExpectThereAndBack(const Calibration& calibration, TPoint farCorner) {
    for (int y = 0; y <= farCorner.Y; y += 19) {
        for (int x = 0; x <= farCorner.X; x += 24) {
            TPoint back;
            ASSERT_TRUE(calibration.FindPixel(
                {calibration.Latitude({x, y}).value(), calibration.Longitude({x, y}).value()}, back));
            // FindPixel yields whole pixels, so a small deviation is allowed: one step across or
            // down, but not a diagonal one.
            ASSERT_LE(std::hypot(back.X - x, back.Y - y), 1) << x << ", " << y;
        }
    }
}

TEST(MapCalibration, InterpolatesBetweenTheTwoNearestLinesAndExtrapolatesBeyond) {
    auto lines = Grid();
    // Between 47 N at y = 200 and 45 N at y = 300 a pixel is worth twice as much as above. So y =
    // 275 gives 47 - 0.75 * 2 = 45.5, and y = 400, beyond the last line, gives 43 at the same
    // rate.
    lines.push_back(Line(gtlParallel, 45, {0, 300}, kRight));
    const Calibration calibration(lines);
    const struct {
        TPoint pixel;
        TGeoPosition position;
    } cases[] = {
        {{150, 125}, {47.75, 16.5}}, {{-50, 0}, {49, 14.5}}, {{900, 275}, {45.5, 24}}, {{0, 400}, {43, 15}}};
    for (const auto& [pixel, position] : cases) {
        EXPECT_NEAR(calibration.Latitude(pixel).value(), position.Lat, 1e-9);
        EXPECT_NEAR(calibration.Longitude(pixel).value(), position.Long, 1e-9);
        TPoint found;
        EXPECT_TRUE(calibration.FindPixel(position, found));
        EXPECT_EQ(found, pixel);
    }
}

TEST(MapCalibration, GoesThereAndBackWithinAPixelOnACurvedGraticule) {
    const auto project = [](double lat, double lon) {
        // The parallels are arcs around (600, -2220), 120 pixels apart. The angle per degree of
        // longitude changes with the latitude, so the meridians bend slightly too.
        const double radius = 2600 - 120 * (lat - 52);
        const double turn = 0.0284 * lon + 0.0004 * lon * (lat - 52);
        return TPoint{600 + Round(radius * std::sin(turn)), Round(radius * std::cos(turn)) - 2220};
    };
    Calibration calibration;
    for (int lat = 49; lat <= 55; ++lat) {
        for (int lon = -8; lon <= 8; lon += 2) {
            ASSERT_TRUE(calibration.AddPoint(gtlParallel, lat, project(lat, lon)));
            ASSERT_TRUE(calibration.AddPoint(gtlMeridian, lon, project(lat, lon)));
        }
    }
    ExpectThereAndBack(calibration, {1200, 760});
    // The projected pixel is rounded, so the tolerances are a little over one pixel: a degree is
    // 120 pixels of latitude and about 70 of longitude here.
    EXPECT_NEAR(calibration.Latitude(project(53.4, -5.1)).value(), 53.4, 0.01);
    EXPECT_NEAR(calibration.Longitude(project(53.4, -5.1)).value(), -5.1, 0.02);
}

TEST(MapCalibration, GoesThereAndBackOnALargeMapThatIsTurned) {
    for (const double degrees : {10, -25, 35, 45, -60, 150}) {
        SCOPED_TRACE(degrees);
        const std::complex turn = std::polar(1.0, degrees * std::numbers::pi / 180);
        const auto project = [&](int lat, int lon) {
            // Multiplying by turn rotates the grid around (1500, 1300), the middle of the area
            // checked. The square term bows the parallels, by 48 pixels at 4 degrees from the
            // centre.
            const auto offset = turn * std::complex(400.0 * lon, -400.0 * lat - 3 * lon * lon);
            return TPoint{1500 + Round(offset.real()), 1300 + Round(offset.imag())};
        };
        Calibration calibration;
        for (int lat = -4; lat <= 4; ++lat) {
            for (int lon = -4; lon <= 4; ++lon) {
                calibration.AddPoint(gtlParallel, lat, project(lat, lon));
                calibration.AddPoint(gtlMeridian, lon, project(lat, lon));
            }
        }
        ExpectThereAndBack(calibration, {3000, 2600});
    }
}

TEST(MapCalibration, LeavesOutALineOfFewerThanThreePoints) {
    Calibration calibration(Grid());
    calibration.AddPoint(gtlParallel, 10, {5, 5});
    EXPECT_NEAR(calibration.Longitude({1, 1}).value(), 15.01, 1e-9);
    EXPECT_NEAR(calibration.Latitude({1, 1}).value(), 48.99, 1e-9);
    const TMatrix table = calibration.Table();
    // The arguments are column and row. Column 1 holds 1 for a parallel, 0 for a meridian and -1
    // for the line of one point, which is left out; column 2 holds the value of the line. Column 3
    // of row 2 is the pixel row of 47 N.
    EXPECT_EQ((std::array{table(1, 1), table(1, 3), table(2, 3), table(1, 5)}),
              (std::array{1.0, 0.0, 16.0, -1.0}));
    EXPECT_NEAR(table(3, 2), 200, 1e-9);

    // Leaves 17 E with two points and so a single usable meridian. Then even the latitude has no
    // result, although both parallels are complete, and FindPixel does not touch its output.
    calibration.RemovePoint(gtlMeridian, 17, {200, 0});
    TPoint pixel{7, 7};
    EXPECT_FALSE(calibration.IsValid() || calibration.Latitude({1, 1}) ||
                 calibration.FindPixel({48, 16}, pixel));
    EXPECT_EQ(pixel, (TPoint{7, 7}));
    EXPECT_EQ(calibration.Table().NrOfRows(), 1);
}

TEST(MapCalibration, HasNoResultWhereTheArithmeticBreaksDown) {
    TPoint pixel;
    auto crossing = Grid();
    // Both parallels pass through (70, 30), so in the column of the pixel asked for there is no
    // distance between them to divide by.
    crossing[1] = Line(gtlParallel, 47, {0, 0}, {70, 30});
    crossing[0] = Line(gtlParallel, 48, {0, 60}, {70, -30});
    EXPECT_FALSE(Calibration(crossing).Latitude({70, 50}));

    auto twins = Grid();
    // Two parallels of the same value give no change of latitude per pixel, so 47 N cannot be
    // placed.
    twins[1].Value = twins[0].Value;
    EXPECT_FALSE(Calibration(twins).FindPixel({47, 16}, pixel));

    auto neverMeeting = Grid();
    // The parallel is a parabola that comes no higher up the image than y = 500. There the
    // meridian has already bent away to x = -89, where the parallel is at about y = 1335, and
    // further on they drift apart.
    neverMeeting[0].Points = {{{0, 900}, {200, 500}, {400, 900}}};
    neverMeeting[2].Points = {{{100, 0}, {90, 150}, {40, 300}}};
    EXPECT_FALSE(Calibration(neverMeeting).FindPixel({48, 16}, pixel));

    auto alongside = Grid();
    // The two lines are y = x + 100 and y = x - 100, which have the same slope and never meet.
    alongside[0] = Line(gtlParallel, 48, {0, 100}, {100, 100});
    alongside[2] = Line(gtlMeridian, 16, {100, 0}, {100, 100});
    EXPECT_FALSE(Calibration(alongside).FindPixel({48, 16}, pixel));

    // 600 degrees from the origin at 100 pixels each make 60000. The result is false, yet here the
    // pixel is filled in.
    EXPECT_FALSE(Calibration(Grid()).FindPixel({-551, 615}, pixel));
    EXPECT_EQ(pixel, (TPoint{60000, 60000}));

    // These latitudes give pixels far beyond the range of an int, or no number at all, and must be
    // refused rather than converted.
    for (const double lat : {1e9, -1e300, double(NAN), double(INFINITY)}) {
        EXPECT_FALSE(Calibration(Grid()).FindPixel({lat, 16}, pixel)) << lat;
    }
}

TEST(MapCalibration, SaysWhetherItTookAPoint) {
    Calibration calibration;
    EXPECT_FALSE(calibration.AddPoint(gtlMeridian, NAN, {}));
    // A line takes ten points. The meridian is the first line and the parallels 2 to 25 are the
    // other 24, so the one for 26 finds no room. A line that exists still takes a point then, even
    // one equal to a point it has.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(calibration.AddPoint(gtlMeridian, 2, {i, i}), i <= 10);
    for (int i = 2; i <= 26; ++i) EXPECT_EQ(calibration.AddPoint(gtlParallel, i, {}), i <= 25);
    EXPECT_TRUE(calibration.AddPoint(gtlParallel, 25, {}));
}

TEST(MapCalibration, FillsAGapWithTheLastPointOrLine) {
    Calibration calibration(Grid());
    // Value, kind and position must all match: 47 N has no point at y = 100, and there is no
    // meridian 47.
    EXPECT_FALSE(calibration.RemovePoint(gtlParallel, 47, {0, 100}));
    EXPECT_FALSE(calibration.RemovePoint(gtlMeridian, 47, {0, 200}));
    EXPECT_TRUE(calibration.RemoveNearestPoint({100, 200}) && calibration.Lines()[2].NPoints == 2);
    // (0, 100) and (0, 200) are equally near. The earlier line gives up its point, and its last
    // point, (400, 100), moves into the gap.
    EXPECT_TRUE(calibration.RemoveNearestPoint({0, 150}));
    EXPECT_EQ(calibration.Lines()[0].Points[0], (TPoint{400, 100}));

    // A line goes with its last point. The last line, 17 E, then takes its place at index 1.
    for (const int x : {0, 200, 400}) EXPECT_TRUE(calibration.RemovePoint(gtlParallel, 47, {x, 200}));
    ASSERT_EQ(calibration.Lines().size(), 3u);
    EXPECT_EQ(calibration.Lines()[1].Value, 17);
    // Ends when no point is left to remove. The distances from this far corner exceed the range of
    // an int.
    while (calibration.RemoveNearestPoint({INT_MIN, INT_MAX})) {
    }
    EXPECT_TRUE(calibration.Lines().empty());
}

// ---- Landmarks

// Landmark n of five has the tag n and lies at n degrees north and 10 + n east; the even ones are of class 1.
LandMarkStore FiveLandMarks() {
    LandMarkStore store;
    for (int n = 1; n <= 5; ++n)
        store.Add({.Lat = 1.0 * n, .Long = 10.0 + n, .Class = n % 2 == 0, .UserTag = n});
    return store;
}

std::string Tags(const LandMarkStore& store) {
    std::string tags;
    // Landmarks are numbered from 1.
    for (int i = 1; i <= store.Count(); ++i) tags += std::to_string(store.Get(i).UserTag);
    return tags;
}

TEST(LandMarkStore, RemovesWhatIsSelectedAndFillsTheGapsFromTheEnd) {
    using Store = LandMarkStore;
    // Moving the last landmark into a gap sets the order, and the one moved in must be examined as
    // well. Removing class 0 from 12345 gives 5234, then 423, then 42. Class numbers such as -7
    // and 300 select every class. Landmarks exactly at the radius or on an edge of the rectangle
    // stay. Of two equally near ones, the first goes.
    const struct {
        int (*remove)(Store&);
        std::string left;
    } cases[] = {{[](Store& s) { return s.RemoveWithin(3, 13, 9, 1); }, "153"},
                 {[](Store& s) { return s.RemoveWithin(3, 13, 9, 0); }, "42"},
                 {[](Store& s) { return s.RemoveWithin(3, 13, 9, 300); }, ""},
                 {[](Store& s) { return s.RemoveWithin(3, 13, 0, -1); }, "12345"},
                 {[](Store& s) { return s.RemoveWithin(1, 11, 2, -7); }, "543"},
                 {[](Store& s) {
                      return s.RemoveInside({11, 4, 19, 0}, -1);
                  },
                  "154"},
                 {[](Store& s) {
                      return s.RemoveInside({0, 9, 15, 3}, -1);
                  },
                  "1235"},
                 {[](Store& s) { return s.RemoveNearest(3, 13, 1); }, "1534"},
                 {[](Store& s) { return s.RemoveNearest(3, 13, 2); }, "12345"},
                 {[](Store& s) { return s.RemoveLast(); }, "1234"}};
    for (const auto& [remove, left] : cases) {
        Store store = FiveLandMarks();
        EXPECT_EQ(remove(store), 5 - std::ssize(left)) << left;
        EXPECT_EQ(Tags(store), left);

        store = FiveLandMarks();
        // With each removal refused, the call must still come to an end, report 0 and keep the
        // order.
        store.Allow = [](TLandMarkAction action, const TLandMark&) { return action != lmaRemove; };
        EXPECT_EQ(remove(store), 0);
        EXPECT_EQ(Tags(store), "12345");
    }
}

TEST(LandMarkStore, IgnoresANumberThatItDoesNotHave) {
    LandMarkStore store = FiveLandMarks();
    for (const int index : {INT_MIN, 0, 6}) {
        store.Set(index, {.UserTag = 9});
        // Reading a number outside 1 to Count yields a landmark of size 0.
        EXPECT_EQ(store.Get(index).Size, 0);
    }
    store.Set(5, {.UserTag = 7});
    EXPECT_EQ(Tags(store), "12347");
}

TEST(LandMarkStore, SurvivesAVetoThatChangesIt) {
    // Landmarks 2 and 4 are to go. The store is changed while it asks about the first of them.
    const struct {
        void (*meddle)(LandMarkStore&);
        int removed;
        std::string left;
    } cases[] = {{[](LandMarkStore& s) { s.Assign({}); }, 0, ""},
                 {[](LandMarkStore& s) { s.RemoveNearest(2, 12, -1); }, 1, "153"},
                 {[](LandMarkStore& s) { s.RemoveNearest(4, 14, -1); }, 1, "153"},
                 {[](LandMarkStore& s) {
                      s.RemoveInside({0, 9, 99, 0}, 0);
                  },
                  2, ""},
                 {[](LandMarkStore& s) {
                      for (int i = 0; i < 4; ++i) s.Add({.Class = 1, .UserTag = 9});
                  },
                  2, "1939599"}};
    for (const auto& [meddle, removed, left] : cases) {
        LandMarkStore store = FiveLandMarks();
        store.Allow = [&, meddle = meddle](TLandMarkAction, const TLandMark& mark) {
            // Clearing the handler first keeps the removals in meddle, and the one after it, from
            // asking again. The function goes on using its captures and mark, so the store has to
            // keep both alive until it returns.
            store.Allow = {};
            meddle(store);
            return mark.UserTag == 2;
        };
        EXPECT_EQ(store.RemoveWithin(0, 0, 99, 1), removed) << left;
        EXPECT_EQ(Tags(store), left);
    }
}

}  // namespace
}  // namespace orv::geomap
