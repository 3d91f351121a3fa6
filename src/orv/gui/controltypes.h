// The small types that all controls share: alignment, placement, mouse buttons, keys and events.
#pragma once

#include <orv/runtime/enums.h>
#include <orv/runtime/object.h>

#include <functional>

namespace orv::controltypes {
ORV_ENUM_NAMESPACE

/// Where a text stands in its space.
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
ORV_ENUM(TAlignment)

/// The edge of its parent that a control clings to; `alClient` takes the space that is left.
enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
ORV_ENUM(TAlign)

/// An edge of a control that keeps its distance from the same edge of the parent.
enum TAnchorKind : int { akNone = 0, akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
ORV_SET_ENUM(TAnchorKind)

}  // namespace orv::controltypes

namespace orv {

ORV_USING_ENUM(controltypes::TAlignment)
ORV_USING_ENUM(controltypes::TAlign)
ORV_USING_ENUM(controltypes::TAnchorKind)

/// The anchored edges of a control.
using TAnchors = TSet<TAnchorKind>;

/// Limits of a control's size in pixels; 0 stands for no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    friend bool operator==(const TSizeConstraints&, const TSizeConstraints&) = default;
};

/// The button that went down or up.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// A modifier key or mouse button that is held; `ssDouble` marks the second press of a double click.
enum TShiftKey { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

/// The modifier keys and mouse buttons held during an event.
using TShiftState = TSet<TShiftKey>;

/// The codes of `OnKeyDown` and `OnKeyUp`. Digits and letters have the codes of '0'..'9' and 'A'..'Z',
/// function key n has `vkF1 + n - 1`. Keys without a code raise only `OnKeyPress`.
enum TVirtualKey {
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkShift = 16,
    vkControl = 17,
    vkAlt = 18,
    vkEscape = 27,
    vkSpace = 32,
    vkPageUp = 33,
    vkPageDown = 34,
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
    vkF1 = 112,
    vkF2 = 113,
};

/// A mouse button went down or up at (x, y), in pixels of the control.
using TMouseEvent =
    std::function<void(TObject& sender, TMouseButton button, TShiftState shift, int x, int y)>;
/// The mouse moved to (x, y), which lies outside the control during a drag.
using TMouseMoveEvent = std::function<void(TObject& sender, TShiftState shift, int x, int y)>;
/// A key went down or up. Setting `key` to 0 keeps it from the control.
using TKeyEvent = std::function<void(TObject& sender, int& key, TShiftState shift)>;
/// A character was typed. The handler may replace it, or drop it by setting it to 0.
using TKeyPressEvent = std::function<void(TObject& sender, char32_t& key)>;
/// The control is about to change its size. The handler may alter the size, or clear `resize`.
using TCanResizeEvent = std::function<void(TObject& sender, int& newWidth, int& newHeight, bool& resize)>;

}  // namespace orv
