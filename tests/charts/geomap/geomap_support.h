#pragma once

#include <orv/charts/geomap.h>

#include <gtest/gtest.h>

#include <support/tempfolder.h>

namespace orv::test {

/// A map of 200 x 150 pixels. Its image is white, 400 x 300 pixels, and shows 49..46 N and 15..19 E.
class MapFixture : public testing::Test {
protected:
    MapFixture() {
        map_.SetBounds(0, 0, 200, 150);
        map_.OnMapImageRequest = [this](TObject&, std::string& name) { name = folder_.Path(name); };
        TBitmap(400, 300).SaveToFile(folder_.Path("White.bmp"));
        map_.SetMapImgName("White.bmp");
        for (const int line : {1, 2}) {
            for (const int x : {0, 200, 400}) map_.AddCalibPoint(gtlParallel, 49 - line, x, 100 * line);
        }
        for (const int line : {1, 2}) {
            for (const int y : {0, 150, 300}) map_.AddCalibPoint(gtlMeridian, 15 + line, 100 * line, y);
        }
    }

    TempFolder folder_;
    TGeoMap map_;
};

}  // namespace orv::test
