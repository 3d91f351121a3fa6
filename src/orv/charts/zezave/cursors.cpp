/*
 * Ties mouse actions to cursor numbers; those from 1 to 4 show the chart's pictures only after
 * InstallCursors has entered them in the screen's table.
 */
#include <orv/charts/zezave/cursors.h>

namespace orv::zezave {
namespace {

constexpr TCursor kHand = 1;
constexpr TCursor kZoomWindow = 2;
constexpr TCursor kZoomDrag = 3;
constexpr TCursor kZoomUpright = 4;

}  // namespace

void InstallCursors() {
    Screen.SetCursors(kHand, "CURHAND");
    Screen.SetCursors(kZoomWindow, "CURZOOMW");
    Screen.SetCursors(kZoomDrag, "CURZOOMD");
    Screen.SetCursors(kZoomUpright, "CURZOOMP");
}

TCursor CursorOf(MouseActMode action) {
    switch (action) {
        // Having no action is announced by a cross; the default cursor is left for actions not
        // listed here.
        case maNone: return crCross;
        case maPan:
        case maPanHoriz:
        case maPanVert: return kHand;
        case maZoomWind: return kZoomWindow;
        case maZoomWindPos: return kZoomUpright;
        case maZoomDrag: return kZoomDrag;
        default: return crDefault;
    }
}

}  // namespace orv::zezave
