/*
 * Times adding landmarks to a calibrated map, including the repaint that shows them. SetUp makes a
 * blank map image and its calibration once; each run then starts from a map without landmarks.
 */
#include <orv/charts/geomap.h>

#include <QApplication>
#include <QTemporaryDir>

#include <stdexcept>

#include "harness.h"

namespace orv::bench {
namespace {

// 800 x 600 pixels, 100 to the degree, with a gently curved line at every second degree.
void SetUp(TGeoMap& map) {
    // Deletes the folder and the image when SetUp returns.
    const QTemporaryDir folder;
    const std::string image = folder.filePath("map.bmp").toStdString();
    TBitmap(800, 600).SaveToFile(image);
    map.SetBounds(0, 0, 800, 600);
    map.SetMapImgName(image);
    for (const int step : {-1, 0, 1}) {
        // 0 in the middle and 10 pixels at both ends. The parallel at 2 degrees thus runs through
        // (0, 90), (400, 100) and (800, 90).
        const int bend = 10 * step * step;
        for (const int degrees : {-2, 0, 2}) {
            map.AddCalibPoint(gtlParallel, degrees, 400 + 400 * step, 300 - 100 * degrees - bend);
            map.AddCalibPoint(gtlMeridian, degrees, 400 + 100 * degrees + bend, 300 + 300 * step);
        }
    }
    if (!map.RecalcGratMat()) throw std::runtime_error("the map is not calibrated");
    map.show();
}

double AddLandMarks(std::size_t count) {
    const std::vector<double> latitudes = Noise(count);
    // Another seed, since equal coordinates would put every landmark on one diagonal.
    const std::vector<double> longitudes = Noise(count, 2);
    TGeoMap map;
    SetUp(map);
    const auto empty = [&] {
        map.RemoveAllLandMarks();
        // Handles the repaint due after the removal here, outside the timed part.
        QApplication::processEvents();
    };
    return BestTime(empty, [&] {
        for (std::size_t i = 0; i < count; ++i) map.AddLandMark(latitudes[i], longitudes[i]);
        map.repaint();
    });
}

const Case addFew("landmarks_add_10k", [] { return AddLandMarks(10'000); });
const Case addMany("landmarks_add_100k", [] { return AddLandMarks(100'000); });

}  // namespace
}  // namespace orv::bench
