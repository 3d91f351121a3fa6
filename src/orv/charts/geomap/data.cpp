// What a map knows: its calibration, its landmarks, and the files of both.
#include <orv/charts/geomap.h>
#include <orv/charts/geomap/files.h>
#include <orv/runtime/path.h>
#include <orv/runtime/scopeguard.h>
#include <orv/runtime/textfile.h>

#include <utility>

namespace orv {
namespace {

// Splits an optional into a number and a flag. A failure gives 0, which is also a real latitude or
// longitude, so callers have to look at `valid`.
double Reported(std::optional<double> degrees, bool& valid) {
    valid = degrees.has_value();
    return degrees.value_or(0);
}

}  // namespace

// ---- The calibration

bool TGeoMap::AddCalibPoint(TGratLineKind kind, double value, int x, int y) {
    return Repainted(calibration_.AddPoint(kind, value, {x, y}));
}

bool TGeoMap::RemoveCalibPoint(TGratLineKind kind, double value, int x, int y) {
    return Repainted(calibration_.RemovePoint(kind, value, {x, y}));
}

bool TGeoMap::RemoveCalibPoint(int x, int y) {
    return Repainted(calibration_.RemoveNearestPoint({x, y}));
}

void TGeoMap::ClearCalibData() {
    calibration_ = {};
    // With all corners at zero, Extents::Contains holds for no position, as its comparisons are
    // strict.
    extents_.corners = {};
    Repaint();
}

TGratLine TGeoMap::GratLine(int index) const {
    // Lines count from 1 here but from 0 in the calibration. An index out of range gives a line
    // without points instead of an error.
    return index >= 1 && index <= NLines() ? calibration_.Lines()[index - 1] : TGratLine{};
}

double TGeoMap::CalcLatitude(int x, int y, bool& valid) const {
    return Reported(calibration_.Latitude({x, y}), valid);
}

double TGeoMap::CalcLongitude(int x, int y, bool& valid) const {
    return Reported(calibration_.Longitude({x, y}), valid);
}

bool TGeoMap::CalcPixelCoords(double lat, double lon, int& x, int& y) const {
    // Starts from the caller's values, because FindPixel leaves the pixel untouched when there are
    // no lines to work with; x and y then come back unchanged.
    TPoint pixel{x, y};
    const bool found = calibration_.FindPixel({lat, lon}, pixel);
    x = pixel.X;
    y = pixel.Y;
    return found;
}

void TGeoMap::CalcExtentsAndResolution() {
    // The extents are a stored result of the calibration and the image size. Both methods that
    // write calibration data call this first, so that the file holds corners that match its lines.
    extents_ = calibration_.ExtentsOf(imageSize_.Width, imageSize_.Height);
}

// ---- Landmarks

void TGeoMap::AddLandMark(double lat, double lon) {
    if (landMarks_.Add({.Lat = lat, .Long = lon})) Repaint();
}

void TGeoMap::AddLandMark(double lat, double lon, TLandMarkElement element, std::uint8_t lmClass, int userTag,
                          TColor colorFg, TColor colorBg, int size, bool transp, int dir, int leng) {
    // The values go in by position, in the order of the members of TLandMark, where the element
    // follows `transp`; the parameters have it third.
    const TLandMark mark{lat, lon, lmClass, userTag, colorFg, colorBg, size, transp, element, dir, leng};
    if (landMarks_.Add(mark)) Repaint();
}

int TGeoMap::RemoveLandMark(double lat, double lon, int lmClass, double radius) {
    return NrOfLandMarks() == 0 ? 0 : Repainted(landMarks_.RemoveWithin(lat, lon, radius, lmClass));
}

int TGeoMap::RemoveLandMark(const TRectDouble& area, int lmClass) {
    return NrOfLandMarks() == 0 ? 0 : Repainted(landMarks_.RemoveInside(area, lmClass));
}

int TGeoMap::RemoveLandMark(double lat, double lon, int lmClass) {
    return NrOfLandMarks() == 0 ? 0 : Repainted(landMarks_.RemoveNearest(lat, lon, lmClass));
}

void TGeoMap::RemoveLastLandMark() {
    landMarks_.RemoveLast();
    Repaint();
}

void TGeoMap::RemoveAllLandMarks() {
    landMarks_.Assign({});
    Repaint();
}

void TGeoMap::SetClassVisibility(std::uint8_t lmClass, bool visible) {
    // The flag is stored inverted: making a class visible clears its entry.
    hiddenClasses_[lmClass] = !visible;
    Repaint();
}

// ---- Files

void TGeoMap::WriteCalDataToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view dataId) {
    CalcExtentsAndResolution();
    geomap::ToXml({calibration_, extents_, imageName_}, dataId).WriteTo(file, withDecl);
}

void TGeoMap::SaveCalDataAsXMLFile(std::string_view fileName, std::string_view dataId) {
    CalcExtentsAndResolution();
    geomap::ToXml({calibration_, extents_, imageName_}, dataId).SaveToFile(fileName);
}

bool TGeoMap::ReadCalDataFromOpenXMLFile(std::istream& file, std::string_view dataId) {
    // The file is read to its end before the map is touched, so a file that is incomplete or
    // raises an error changes nothing. The present extents are passed in to stand for corners or a
    // resolution that the file lacks.
    auto content = geomap::ReadCalibration(file, dataId, extents_);
    if (!content) return false;

    // OnMapImageRequest sees the new calibration, but an image that is refused takes it along.
    const auto exchange = [&] {
        std::swap(calibration_, content->calibration);
        std::swap(extents_, content->extents);
    };
    exchange();
    // Taken before OpenImage, so the result describes the calibration as it was read. False can
    // also mean that the data was taken over but has too few fitted lines.
    const bool valid = calibration_.IsValid();
    ScopeGuard undo(exchange);
    if (!content->imageName.empty()) OpenImage(content->imageName);
    undo.Dismiss();
    return Repainted(valid);
}

bool TGeoMap::LoadCalDataFromXMLFile(std::string_view fileName, std::string_view dataId) {
    std::ifstream file = OpenFile(fileName);
    return file && ReadCalDataFromOpenXMLFile(file, dataId);
}

void TGeoMap::SetCalDatName(std::string_view fileName) {
    if (FileExists(fileName)) {
        // Set first, so that OnMapImageRequest can look for the image beside the calibration.
        std::string former = std::exchange(calDatName_, std::string(fileName));
        ScopeGuard undo([&] { calDatName_ = std::move(former); });
        // Loads by the member, since `fileName` might be a view of the name just replaced. The
        // result is not used: the new name stays even if nothing could be read, and only an
        // exception brings the former one back.
        LoadCalDataFromXMLFile(calDatName_, kCalDataId);
        undo.Dismiss();
    } else {
        ForgetImage();
    }
    Repaint();
}

void TGeoMap::WriteLandMarksToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view dataId) const {
    geomap::ToXml(landMarks_, dataId).WriteTo(file, withDecl);
}

void TGeoMap::SaveLandmarks(std::string_view fileName, std::string_view dataId) const {
    geomap::ToXml(landMarks_, dataId).SaveToFile(fileName);
}

bool TGeoMap::ReadLandMarksFromOpenXMLFile(std::istream& file, std::string_view dataId) {
    const auto marks = geomap::ReadLandMarks(file, dataId);
    // Replaces the whole list instead of adding to it, and only once the closing tag has been
    // reached; otherwise the present landmarks stay.
    if (marks) landMarks_.Assign(*marks);
    return marks.has_value();
}

bool TGeoMap::LoadLandMarks(std::string_view fileName, std::string_view dataId) {
    std::ifstream file = OpenFile(fileName);
    return file && ReadLandMarksFromOpenXMLFile(file, dataId);
}

}  // namespace orv
