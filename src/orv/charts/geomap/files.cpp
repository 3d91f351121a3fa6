/*
 * Turns calibrations and landmarks into XML and back. Both readers look for the root element with
 * the wanted id, then let ReadElements pass each known element to a lambda that collects results
 * until the closing tag. No root, or input that ends too early, gives an empty optional, whereas
 * calibration data that contradicts itself or exceeds a limit raises EORVGeoMapError. Fitted
 * courses are not stored, as constructing the Calibration works them out again.
 */
#include <orv/charts/geomap/error.h>
#include <orv/charts/geomap/files.h>
#include <orv/foundation/math1.h>
#include <orv/foundation/streams/xmlreader.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>

namespace orv::geomap {
namespace {

using detail::DecimalAtStart;
using detail::RealAtStart;

constexpr XmlFormat kCalibrationFormat{
    .root = "geomap", .classText = "TGeoMap Calibration", .version = "1.0"};
constexpr XmlFormat kLandMarkFormat{
    .root = "gmlandmarks", .classText = "TGeoMap Landmarks", .version = "1.0"};

// The values serve as indexes into kTags, for reading and for writing, so both lists must keep the
// same order: tagCalLine is 2, and kTags[2] is "calline".
enum Tag {
    tagGeoMap,
    tagGeoMapEnd,
    tagCalLine,
    tagCorners,
    tagResolution,
    tagLandMarks,
    tagLandMarksEnd,
    tagLandMark,
    tagUnknown
};
constexpr std::string_view kTags[] = {"geomap",      "/geomap",      "calline",  "corners",   "resolution",
                                      "gmlandmarks", "/gmlandmarks", "landmark", "invalidtag"};

constexpr std::string_view kMeridian = "meridian";
constexpr std::string_view kParallel = "parallel";
// In the order of TLandMarkElement, because ElementOf and NameOf convert between position and
// enumerator.
constexpr std::string_view kElementNames[] = {"Cross",  "Square",    "Triangle",
                                              "Circle", "ArrowFrom", "ArrowTo"};

// Five decimals of a degree are about 1.1 m of latitude. Corners can be worked out again from the
// lines, while the values of the lines themselves are written with RoundTripText.
constexpr int kCornerDecimals = 5;
constexpr int kResolutionDecimals = 3;
constexpr int kColorDigits = 8;

// ---- Values

TColor ColorOf(std::string_view text) {
    return detail::HexAtStart(text);
}

TGratLineKind KindOf(std::string_view text) {
    if (SameText(text, kMeridian)) return gtlMeridian;
    if (SameText(text, kParallel)) return gtlParallel;
    // There is no fallback here, unlike in ElementOf: a line taken for the wrong kind would
    // distort the calibration, but a wrong symbol only changes how a landmark looks.
    throw EORVGeoMapError("invalid type of graticule line: type=\"" + LowerCase(text) + '"');
}

TLandMarkElement ElementOf(std::string_view text) {
    const auto* found = std::ranges::find_if(kElementNames, [&](auto name) { return SameText(name, text); });
    return found == std::end(kElementNames) ? lmCross : static_cast<TLandMarkElement>(found - kElementNames);
}

std::string_view NameOf(TLandMarkElement element) {
    // A value beyond the last name would index past the array, so it is written as a cross.
    return kElementNames[element <= lmArrowTo ? element : lmCross];
}

// ---- Pairs: "[1,2] [3,4] "

struct Pair {
    std::string_view first;
    std::string_view second;
};

std::string PairText(const std::string& first, const std::string& second) {
    return '[' + first + ',' + second + "] ";
}

// Takes the next pair off the front of `text`. It is split before its numbers are read, or the comma
// would pass for a decimal separator.
std::optional<Pair> NextPair(std::string_view& text) {
    // Without a '[' `open` is npos, and the search for ']' from there finds nothing either, so one
    // test covers both. From "[20,310] [5,6]" the brackets at 0 and 7 enclose "20,310", which
    // splits into "20" and "310" and leaves " [5,6]" for the next call. Without a comma both
    // halves are the same text, so "[7]" reads as 7 and 7.
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) return {};
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    text.remove_prefix(close + 1);
    const std::size_t comma = inside.find(',');
    return Pair{inside.substr(0, comma), comma == std::string_view::npos ? inside : inside.substr(comma + 1)};
}

// ---- Elements

// Hands over the known elements up to the tag `end`; false if the input ends first.
template <class Take>
bool ReadElements(TextSource source, Tag end, Take take) {
    // One buffer serves all elements, so `take` must convert or copy what it wants to keep of the
    // value.
    std::string value;
    for (XmlTag element; ReadXmlTag(source, element);) {
        const auto tag = static_cast<Tag>(FindTagIndex(kTags, element.name));
        // Only the closing tag counts as success. Running out of tags, or a value that cannot be
        // read, ends in false, and the callers then drop what they have collected.
        if (tag == end) return true;
        if (tag == tagUnknown) continue;
        if (!ReadXmlValue(source, element, value)) break;
        take(tag, element.attributes, value);
    }
    return false;
}

TGratLine ParseLine(std::string_view attributes, std::string_view points) {
    TGratLine line{.Kind = KindOf(ScanForXMLAttrib(attributes, "type")),
                   .Value = RealAtStart(ScanForXMLAttrib(attributes, "value"))};
    while (const auto pair = NextPair(points)) {
        // Tested before the point is stored, as the array has no room for an eleventh.
        if (line.NPoints == TGratLine::kMaxPoints) {
            throw EORVGeoMapError("more than 10 points on a graticule line");
        }
        line.Points[line.NPoints++] = {DecimalAtStart(pair->first), DecimalAtStart(pair->second)};
    }
    // The stated count has to match the pairs found, which reveals a list that was cut short or
    // edited by hand.
    if (line.NPoints != DecimalAtStart(ScanForXMLAttrib(attributes, "npoints"))) {
        throw EORVGeoMapError("specified number of calibration points and actual number does not match");
    }
    return line;
}

void ParseCorners(std::string_view text, Extents& extents) {
    // Corners are told apart by position alone, in the order of TCorners. With only two pairs, the
    // last two corners keep the values that `extents` came with.
    for (std::size_t corner = 0; const auto pair = NextPair(text); ++corner) {
        if (corner == extents.corners.size()) throw EORVGeoMapError("more than 4 corners of the map");
        extents.corners[corner] = {RealAtStart(pair->first), RealAtStart(pair->second)};
    }
}

TLandMark ParseLandMark(std::string_view attributes) {
    const auto text = [&](std::string_view name) { return ScanForXMLAttrib(attributes, name); };
    return {.Lat = RealAtStart(text("lat")),
            .Long = RealAtStart(text("long")),
            .Class = static_cast<std::uint8_t>(DecimalAtStart(text("class"))),
            .UserTag = DecimalAtStart(text("usertag")),
            .ColorFg = ColorOf(text("colorfg")),
            .ColorBg = ColorOf(text("colorbg")),
            .Size = DecimalAtStart(text("size")),
            .Transp = LowerCase(text("transp")).find("true") != std::string::npos,
            .Element = ElementOf(text("element")),
            .Dir = DecimalAtStart(text("dir")),
            .Leng = DecimalAtStart(text("leng"))};
}

}  // namespace

XmlWriter ToXml(const CalibrationFile& content, std::string_view id) {
    XmlWriter xml(kCalibrationFormat, id, {}, {{"map", content.imageName}});
    std::string corners;
    for (const auto& [lat, lon] : content.extents.corners) {
        corners += PairText(strff(lat, 1, kCornerDecimals), strff(lon, 1, kCornerDecimals));
    }
    xml.BlockElement(kTags[tagCorners], corners);
    xml.Element(kTags[tagResolution], strff(content.extents.resolution, 1, kResolutionDecimals));

    // Lines with fewer than three points are written too, so a calibration in progress can be
    // saved and continued.
    for (const TGratLine& line : content.calibration.Lines()) {
        std::string points;
        for (const auto& [x, y] : line.UsedPoints()) points += PairText(std::to_string(x), std::to_string(y));
        xml.BlockElement(kTags[tagCalLine], points,
                         {{"type", line.Kind == gtlParallel ? kParallel : kMeridian},
                          {"value", RoundTripText(line.Value)},
                          {"npoints", line.NPoints}});
    }
    return xml;
}

XmlWriter ToXml(const LandMarkStore& store, std::string_view id) {
    XmlWriter xml(kLandMarkFormat, id);
    // The store counts its landmarks from 1, so the loop includes Count() itself.
    for (int index = 1; index <= store.Count(); ++index) {
        const TLandMark mark = store.Get(index);
        xml.EmptyElement(kTags[tagLandMark], {{"lat", RoundTripText(mark.Lat)},
                                              {"long", RoundTripText(mark.Long)},
                                              {"class", mark.Class},
                                              {"usertag", mark.UserTag},
                                              {"colorfg", Hex(mark.ColorFg, kColorDigits)},
                                              {"colorbg", Hex(mark.ColorBg, kColorDigits)},
                                              {"size", mark.Size},
                                              {"transp", BoolToStr(mark.Transp, 0)},
                                              {"element", NameOf(mark.Element)},
                                              {"dir", mark.Dir},
                                              {"leng", mark.Leng}});
    }
    return xml;
}

std::optional<CalibrationFile> ReadCalibration(TextSource source, std::string_view id,
                                               const Extents& defaults) {
    const auto root = FindXmlRoot(source, kCalibrationFormat.root, id);
    if (!root) return {};

    std::vector<TGratLine> lines;
    // Starts as a copy of the defaults, and ParseCorners and the resolution overwrite just what
    // the file contains.
    Extents extents = defaults;
    const auto take = [&](Tag tag, std::string_view attributes, std::string_view value) {
        if (tag == tagCorners) ParseCorners(value, extents);
        if (tag == tagResolution) extents.resolution = RealAtStart(value);
        if (tag != tagCalLine) return;
        // Stops at the 26th line while reading, before the constructor of Calibration would refuse
        // the whole list.
        if (std::ssize(lines) == Calibration::kMaxLines) {
            throw EORVGeoMapError("more than 25 graticule lines");
        }
        lines.push_back(ParseLine(attributes, value));
    };
    if (!ReadElements(source, tagGeoMapEnd, take)) return {};
    return CalibrationFile{Calibration(std::move(lines)), extents, root->Attribute("map")};
}

std::optional<std::vector<TLandMark>> ReadLandMarks(TextSource source, std::string_view id) {
    if (!FindXmlRoot(source, kLandMarkFormat.root, id)) return {};

    std::vector<TLandMark> marks;
    const auto take = [&](Tag tag, std::string_view attributes, std::string_view) {
        // Other known elements inside the root are passed over, and the order of the landmarks in
        // the file is kept.
        if (tag == tagLandMark) marks.push_back(ParseLandMark(attributes));
    };
    if (!ReadElements(source, tagLandMarksEnd, take)) return {};
    return marks;
}

}  // namespace orv::geomap
