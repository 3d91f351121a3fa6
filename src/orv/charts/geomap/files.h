// The two XML formats of a map (see docs/formats/map-calibration.md and map-landmarks.md), for a
// calibration or a store that stands on its own.
//
//     orv::geomap::ToXml(store, "harbours").SaveToFile("harbours.xml");
#pragma once

#include <orv/charts/geomap/calibration.h>
#include <orv/charts/geomap/landmarks.h>
#include <orv/foundation/streams/xmlwriter.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::geomap {

/// What a calibration file holds.
struct CalibrationFile {
    Calibration calibration;
    Extents extents;
    std::string imageName;
};

/// The XML object, ready to be written or saved.
XmlWriter ToXml(const CalibrationFile& content, std::string_view id);
XmlWriter ToXml(const LandMarkStore& store, std::string_view id);

/// Reads the next calibration with that id, or with any if `id` is empty; nothing if there is none or it
/// is cut short. `defaults` stand for the extents that the file lacks. Raises `EORVGeoMapError`.
std::optional<CalibrationFile> ReadCalibration(TextSource source, std::string_view id,
                                               const Extents& defaults = {});

/// Reads the next set of landmarks by the same rules.
std::optional<std::vector<TLandMark>> ReadLandMarks(TextSource source, std::string_view id);

}  // namespace orv::geomap
