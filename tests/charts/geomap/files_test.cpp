/*
 * Checks how the geographic map stores its calibration and its landmarks as XML and reads them
 * back. The expected files are spelled out in full, so written output is compared byte by byte.
 * ReadCalibration and ReadLandMarks feed text straight to the map, and State condenses the map
 * into one string, so that a failed read can be shown to have changed nothing. Other tests cover
 * loose spelling, precision, limits, the map image and write errors.
 */
#include <orv/gui/qtconvert.h>

#include <gmock/gmock.h>

#include <sstream>

#include "geomap_support.h"

namespace orv {
namespace {

// Text is written here with plain line feeds, while the map's files end their lines in CR LF.
std::string WithCrLf(std::string_view text) {
    std::string result;
    for (const char c : text) result += c == '\n' ? "\r\n" : std::string(1, c);
    return result;
}

std::string Repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

// Holds the fixture's map plus the meridian at -0.125 that the writing test adds. The blank after
// the last point of each list belongs to the format, so trimming it would break the comparison.
const std::string kCalibration = WithCrLf(
    "<?xml version=\"1.0\"?>\n\n<!-- TGeoMap Calibration / Orvelle -->\n"
    "<geomap sig=\"Velkarist\" vers=\"1.0\" id=\"Map1\" map=\"White.bmp\">\n"
    "<corners>\n[49.00000,15.00000] [46.00000,15.00000] [46.00000,19.00000] [49.00000,19.00000] "
    "\n</corners>\n"
    "<resolution>752.047</resolution>\n"
    "<calline type=\"parallel\" value=\"48\" npoints=\"3\">\n[0,100] [200,100] [400,100] \n</calline>\n"
    "<calline type=\"parallel\" value=\"47\" npoints=\"3\">\n[0,200] [200,200] [400,200] \n</calline>\n"
    "<calline type=\"meridian\" value=\"16\" npoints=\"3\">\n[100,0] [100,150] [100,300] \n</calline>\n"
    "<calline type=\"meridian\" value=\"17\" npoints=\"3\">\n[200,0] [200,150] [200,300] \n</calline>\n"
    "<calline type=\"meridian\" value=\"-0.125\" npoints=\"1\">\n[-1512,7] \n</calline>\n"
    "</geomap>\n");

// The first landmark shows the values used when only a position is given, the second has its own
// value for each attribute.
const std::string kLandMarks = WithCrLf(R"(<?xml version="1.0"?>

<!-- TGeoMap Landmarks / Orvelle -->
<gmlandmarks sig="Velkarist" vers="1.0" id="Marks">
<landmark lat="48.2" long="-16.375" class="0" usertag="0" colorfg="00FF0000" colorbg="00FFFFFF" size="7" transp="FALSE" element="Cross" dir="0" leng="10" />
<landmark lat="1E-7" long="17" class="255" usertag="-5" colorfg="000000FF" colorbg="80000005" size="3" transp="TRUE" element="ArrowTo" dir="-45" leng="20" />
</gmlandmarks>
)");

class MapFiles : public test::MapFixture {
protected:
    bool ReadCalibration(const std::string& text, std::string_view id = "") {
        std::istringstream file(text);
        return map_.ReadCalDataFromOpenXMLFile(file, id);
    }

    bool ReadLandMarks(const std::string& text) {
        std::istringstream file(text);
        return map_.ReadLandMarksFromOpenXMLFile(file, "");
    }

    // The stored corner comes first, because writing works it out anew.
    std::string State() {
        std::ostringstream text;
        text << map_.Corner(gcoTopLeft).Lat << ' ' << map_.Resolution();
        map_.WriteCalDataToOpenXMLFile(text, false, "");
        map_.WriteLandMarksToOpenXMLFile(text, false, "");
        return text.str();
    }
};

TEST_F(MapFiles, WritesTheCalibrationByteForByteAndReadsItBack) {
    map_.AddCalibPoint(gtlMeridian, -0.125, -1512, 7);
    map_.SaveCalDataAsXMLFile(folder_.Path("cal.xml"), "Map1");
    EXPECT_EQ(folder_.Read("cal.xml"), kCalibration);
    std::ostringstream withoutDecl;
    map_.WriteCalDataToOpenXMLFile(withoutDecl, false, "Map1");
    // Without the declaration the output begins right after the first line feed, with the empty
    // line.
    EXPECT_EQ(withoutDecl.str(), kCalibration.substr(kCalibration.find('\n') + 1));

    map_.Clear();
    EXPECT_FALSE(map_.IsPositionWithinMap(48, 16));
    // An object with another id and a missing file are both reported by false, not by an
    // exception. The successful call after them shows that the case of the id does not matter.
    EXPECT_FALSE(map_.LoadCalDataFromXMLFile(folder_.Path("cal.xml"), "Map2"));
    EXPECT_FALSE(map_.LoadCalDataFromXMLFile(folder_.Path("missing.xml"), ""));
    ASSERT_TRUE(map_.LoadCalDataFromXMLFile(folder_.Path("cal.xml"), "MAP1"));
    EXPECT_EQ(map_.Corner(gcoBottomRight), (TGeoPosition{46, 19}));
    EXPECT_EQ(map_.Resolution(), 752.047);
    EXPECT_TRUE(map_.IsPositionWithinMap(48.99, 15.01));
    // The edges do not belong to the map: latitude 49 is its top and longitude 19 its right side,
    // while 48.99 and 15.01 lie just inside.
    EXPECT_FALSE(map_.IsPositionWithinMap(49, 16) || map_.IsPositionWithinMap(48, 19));
    map_.SaveCalDataAsXMLFile(folder_.Path("again.xml"), "Map1");
    EXPECT_EQ(folder_.Read("again.xml"), kCalibration);
}

TEST_F(MapFiles, WritesTheLandMarksByteForByteAndReadsThemBack) {
    map_.AddLandMark(48.2, -16.375);
    map_.AddLandMark(1e-7, 17, lmArrowTo, 255, -5, clRed, TColor(0x80000005), 3, true, -45, 20);
    const TLandMark arrow = map_.LandMarkData(2);
    // Hiding a class must not keep its landmarks out of the file.
    map_.SetClassVisibility(255, false);
    map_.SaveLandmarks(folder_.Path("marks.xml"), "Marks");
    EXPECT_EQ(folder_.Read("marks.xml"), kLandMarks);

    // This third landmark must vanish, since loading replaces the landmarks instead of adding to
    // them. The handler fails the test if loading raises an event for a landmark removed or added.
    map_.AddLandMark(0, 0);
    map_.OnLandMarkAction = [](TObject&, bool&, TLandMarkAction, const TLandMark&) { ADD_FAILURE(); };
    ASSERT_TRUE(map_.LoadLandMarks(folder_.Path("marks.xml"), "marks"));
    ASSERT_EQ(map_.NrOfLandMarks(), 2);
    EXPECT_EQ(map_.LandMarkData(1), (TLandMark{.Lat = 48.2, .Long = -16.375}));
    EXPECT_EQ(map_.LandMarkData(2), arrow);
}

TEST_F(MapFiles, KeepsEveryDigitOfAPosition) {
    // Neither value has an exact decimal form. It takes 17 significant digits, as in
    // 48.333333333333336, to get the same double back, which the plain equality below demands.
    const TGeoPosition position{48.0 + 1.0 / 3, -16.0 - 1.0 / 7};
    map_.AddLandMark(position.Lat, position.Long);
    map_.AddCalibPoint(gtlParallel, position.Lat, 5, 5);
    map_.SaveLandmarks(folder_.Path("marks.xml"), "");
    map_.SaveCalDataAsXMLFile(folder_.Path("cal.xml"), "");
    EXPECT_THAT(folder_.Read("marks.xml"), testing::HasSubstr(R"(lat="48.333333333333336")"));
    map_.Clear();
    ASSERT_TRUE(map_.LoadLandMarks(folder_.Path("marks.xml"), ""));
    ASSERT_TRUE(map_.LoadCalDataFromXMLFile(folder_.Path("cal.xml"), ""));
    EXPECT_EQ(map_.LandMarkData(1).Lat, position.Lat);
    EXPECT_EQ(map_.LandMarkData(1).Long, position.Long);
    EXPECT_THAT(folder_.Read("cal.xml"), testing::HasSubstr(R"(value="48.333333333333336")"));
}

TEST_F(MapFiles, NamesEachSymbolAndReadsItBack) {
    // In the order of the enumeration, because the loops below pair names and values by position.
    constexpr std::string_view kNames[] = {"Cross", "Square", "Triangle", "Circle", "ArrowFrom", "ArrowTo"};
    for (int element = lmCross; element <= lmArrowTo; ++element) {
        map_.AddLandMark(element, 0, TLandMarkElement(element), 0, 0, clBlack, clWhite, 1, false, 0, 0);
    }
    std::stringstream file;
    map_.WriteLandMarksToOpenXMLFile(file, false, "");
    std::size_t from = 0;
    for (const std::string_view name : kNames) {
        // Each search starts at the previous hit, so the order is checked along with the names.
        // The closing quote keeps a name from matching the start of a longer one.
        from = file.str().find(" element=\"" + std::string(name) + "\" ", from);
        EXPECT_NE(from, std::string::npos) << name;
    }

    map_.RemoveAllLandMarks();
    // The calls of str() above did not move the read position, so reading starts at the beginning.
    ASSERT_TRUE(map_.ReadLandMarksFromOpenXMLFile(file, ""));
    ASSERT_EQ(map_.NrOfLandMarks(), 6);
    for (int element = lmCross; element <= lmArrowTo; ++element) {
        // Landmarks are numbered from 1, the symbols from 0.
        EXPECT_EQ(map_.LandMarkData(element + 1).Element, element);
    }
}

TEST_F(MapFiles, ReadsLooselyWrittenObjectsOneAfterTheOther) {
    // Both objects share one stream, so reading the first must stop behind </geomap> and leave the
    // second untouched. A comma is a decimal mark in "1,5e2", which gives 150, but separates x and
    // y in "[ 3, 4]". Names and keywords match in any case, and the unknown <note> is skipped.
    std::istringstream file(R"(<geomap sig="velkarist">
        <resolution>1,5e2</resolution> <!-- work in progress --> <note>soon</note>
        <calline npoints="1" type="PARallel" value="47,5">[ 3, 4]</calline></geomap>
        <gmlandmarks sig="Velkarist">
        <landmark LAT="1,5" class="257" transp="true" element="arrow" /><landmark element="TRIANGLE" />
        </gmlandmarks>)");
    // The object has no corners, so the latitude of 49 worked out here must survive the reading.
    map_.CalcExtentsAndResolution();
    // The result is false although the line and the resolution are taken over, as the checks below
    // show.
    EXPECT_FALSE(map_.ReadCalDataFromOpenXMLFile(file, ""));
    ASSERT_EQ(map_.NLines(), 1);
    EXPECT_EQ(map_.GratLine(1).Kind, gtlParallel);
    EXPECT_EQ(map_.GratLine(1).Value, 47.5);
    EXPECT_EQ(map_.GratLine(1).Points[0].Y, 4);
    EXPECT_EQ(map_.Resolution(), 150);
    EXPECT_NEAR(map_.Corner(gcoTopLeft).Lat, 49, 1e-9);
    EXPECT_EQ(map_.MapImgName(), "White.bmp");

    ASSERT_TRUE(map_.ReadLandMarksFromOpenXMLFile(file, ""));
    // Number 0 yields a landmark with default values. Class 257 wraps to 257 - 256 = 1, and the
    // unknown symbol "arrow" leaves the default in place.
    TLandMark expected = map_.LandMarkData(0);
    expected.Lat = 1.5;
    expected.Class = 1;
    expected.Transp = true;
    EXPECT_EQ(map_.LandMarkData(1), expected);
    EXPECT_EQ(map_.LandMarkData(2).Element, lmTriangle);
}

TEST_F(MapFiles, StaysAsItWasAfterAFaultyFile) {
    // An empty file exists under this name but holds no picture.
    folder_.Write("photo.png", "");
    const struct {
        std::string image, body, message;
    } cases[] = {
        {"", R"(<calline type="Equator"></calline>)", R"(invalid type of graticule line: type="equator")"},
        {"", R"(<calline type="meridian" npoints="3">[1,2] [3,4]</calline>)",
         "specified number of calibration points and actual number does not match"},
        {"", Repeated(R"(<calline type="meridian"></calline>)", 26), "25"},
        {"", R"(<calline type="meridian" npoints="11">)" + Repeated("[1,2]", 11) + "</calline>", "10"},
        {"", "<corners>" + Repeated("[1,2]", 5) + "</corners>", "4"},
        {"photo.png", "<corners>[1,2]</corners>", "photo.png"}};
    // Writing works out the corner anew, so it is settled before the first State. Otherwise State
    // itself could cause a difference between two calls.
    map_.CalcExtentsAndResolution();
    const std::string before = State();
    for (const auto& [image, body, message] : cases) {
        try {
            // A valid resolution of 1 precedes the fault, so values stored while reading would
            // show up in State.
            ReadCalibration("<geomap sig=\"Velkarist\" map=\"" + image + "\">\n<resolution>1</resolution>" +
                            body + "</geomap>");
            ADD_FAILURE() << body;
        } catch (const EORVGeoMapError& error) {
            EXPECT_NE(error.Message().find(message), std::string::npos) << error.what();
        }
        EXPECT_EQ(State(), before) << body;
    }
}

TEST_F(MapFiles, StaysAsItWasAfterAFileCutShortAnywhere) {
    map_.AddLandMark(1, 2);
    map_.CalcExtentsAndResolution();
    const std::string before = State();
    // The longest piece lacks just the final '>', so even an almost complete file must be refused.
    // A cut inside a point list must also give false and not throw, although the number of points
    // no longer matches.
    for (std::size_t size = 0; size <= kCalibration.rfind('>'); ++size) {
        ASSERT_FALSE(ReadCalibration(kCalibration.substr(0, size))) << size;
    }
    for (std::size_t size = 0; size <= kLandMarks.rfind('>'); ++size) {
        ASSERT_FALSE(ReadLandMarks(kLandMarks.substr(0, size))) << size;
    }
    EXPECT_EQ(State(), before);
}

TEST_F(MapFiles, FindsItsImageAgainThroughCalDatName) {
    ASSERT_TRUE(ToQImage(TBitmap(64, 48)).save(ToQString(folder_.Path("World.JPG")), "jpeg"));
    // Only the bare file name is stored, so loading the calibration has to find the picture's
    // folder by itself.
    map_.SetMapImgName("World.JPG");
    const std::string file = folder_.Path("cal.xml");
    map_.SaveCalDataAsXMLFile(file, "orv_GEOMAP_caldata");
    map_.Clear();

    map_.SetCalDatName(file);
    EXPECT_EQ(map_.MapImgName(), "World.JPG");
    // The width comes from the picture, so 64 shows that it was really loaded and not merely
    // named.
    EXPECT_EQ(map_.MapImgWidth(), 64);
    EXPECT_TRUE(map_.RecalcGratMat());

    map_.SetCalDatName(folder_.Path("missing.xml"));
    // After a failed load the old file name stays, but the image name is gone and the resolution
    // works out as 0, so the former calibration is no longer in use.
    EXPECT_EQ(map_.CalDatName(), file);
    EXPECT_EQ(map_.MapImgName(), "");
    map_.CalcExtentsAndResolution();
    EXPECT_EQ(map_.Resolution(), 0);
}

TEST_F(MapFiles, ReportsAFullDisk) {
    // A short file can fit into a stream's buffer and fail only when flushed, so an error that
    // late must be reported as well.
    EXPECT_THROW(map_.SaveCalDataAsXMLFile(test::kFullDisk, ""), EInOutError);
    EXPECT_THROW(map_.SaveLandmarks(test::kFullDisk, ""), EInOutError);
}

}  // namespace
}  // namespace orv
