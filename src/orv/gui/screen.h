// The screen: its resolution and the mouse cursor of the whole program.
//
//     Screen.SetCursors(1, "CURHAND");
//     Screen.SetCursor(1);
//     Screen.SetCursor(crDefault);
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orv {

/// A cursor: one of the constants below, or a positive number given a picture by `SetCursors`.
using TCursor = int;

inline constexpr TCursor crDefault = 0;      ///< Each widget shows its own cursor.
inline constexpr TCursor crCross = -3;       ///< Cross-hairs.
inline constexpr TCursor crHourGlass = -11;  ///< The program is busy.

/// The services of the screen.
class TScreen {
public:
    /// The resolution at which fonts are drawn on bitmaps and controls.
    int PixelsPerInch() const;

    /// The cursor shown over every widget of the program, unless it is `crDefault`.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    /// Makes `cursor` stand for one of the library's cursor pictures: "CURHAND", "CURZOOMW",
    /// "CURZOOMD" or "CURZOOMP". A number without a picture shows the arrow.
    void SetCursors(TCursor cursor, std::string_view picture);

private:
    TCursor cursor_ = crDefault;
    std::map<TCursor, std::string> pictures_;
};

/// The screen.
inline TScreen Screen;

}  // namespace orv
