// The image behind the items of a Cartesian chart.
//
//     chart.BackGroundImg().SetIncludePath(true);
//     chart.BackGroundImg().SetName("/data/scan.bmp");
//
// The file is read at every repaint. While it cannot be read, the chart draws its plain plot area and
// keeps the name, so that the image appears once the file does.
#pragma once

#include <orv/charts/zezave/types.h>
#include <orv/gui/canvas.h>
#include <orv/runtime/subobject.h>

#include <string>
#include <string_view>

namespace orv {

namespace zezave {

/// Everything that can be set on a background image.
struct BackgroundSettings {
    std::string name;
    bool includePath = false;
    TBkgFill fillMode = bfStretch;
};

/// Covers `area` with the image, or with the canvas's brush and pen where there is none. Returns false
/// if an image is named and cannot be read.
bool PaintBackground(TCanvas& canvas, const TRect& area, const BackgroundSettings& background);

}  // namespace zezave

/// The background image of a chart. Every setter reports through `OnChange`.
class TBakGndImg : public SubObject<zezave::BackgroundSettings> {
public:
    /// The bitmap file, or nothing. Its folder is cut off unless `IncludePath` is set **first**.
    const std::string& Name() const { return Settings().name; }
    void SetName(std::string_view value);

    /// Whether `Name` keeps its folder; without one, the file is looked for in the working directory.
    bool IncludePath() const { return Settings().includePath; }
    void SetIncldPath(bool value);
    void SetIncludePath(bool value) { SetIncldPath(value); }

    /// How the image covers the plot area; `bfStretch` at first.
    TBkgFill FillMode() const { return Settings().fillMode; }
    void SetFillMode(TBkgFill value) { Store(Settings().fillMode, value); }
};

}  // namespace orv
