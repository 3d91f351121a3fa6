// The kinds of item that the Cartesian and the polar chart record.
//
// The two charts number their kinds differently, and the numbers are written to display-list files, so
// each has an enumeration of its own: `zezave::tkText` is 7, `polchart::tkText` is 6. Code that serves
// both charts turns a kind into its `Shape` first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orv {

namespace zezave {

/// What an item of the Cartesian chart is.
enum ItemType : std::uint8_t {
    tkNone,        ///< The empty record that ends the list; in a query, nothing.
    tkMarkAt,      ///< A data mark.
    tkLine,        ///< A line from the first to the second point.
    tkLineto,      ///< A line from the pen position to the point.
    tkRect,        ///< A filled rectangle.
    tkRectFrame,   ///< A rectangle with a three-dimensional frame.
    tk3DBar,       ///< A bar with a top and a side face.
    tkText,        ///< A short text.
    tkMoveTo,      ///< A move of the pen.
    tkEllipse,     ///< An ellipse, given by its centre and half axes.
    tkEverything,  ///< In a query, every kind.
    tkNotMoveTo,   ///< In a query, every kind but `tkMoveTo`.
    tkMoveRelPix,  ///< A move of the pen by an offset in pixels.
    tkLineRelPix,  ///< A line by an offset in pixels.
    tkArrow,       ///< An arrow whose tip is the second point.
};

}  // namespace zezave

namespace polchart {

/// What an item of the polar chart is; see `zezave::ItemType` for the kinds that both charts have.
enum TpcItem : std::uint8_t {
    tkNone,
    tkMarkAt,
    tkLine,
    tkLineto,
    tkRect,
    tkRectFrame,
    tkText,
    tkMoveTo,
    tkPoleCircle,  ///< A filled circle around the pole.
    tkEverything,
    tkNotMoveTo,
    tkMoveRelPix,
    tkLineRelPix,
};

}  // namespace polchart

/// What a kind means, whichever chart it belongs to.
enum class Shape : std::uint8_t {
    None,
    Mark,
    Line,
    LineTo,
    Rect,
    RectFrame,
    Bar,
    Text,
    MoveTo,
    Ellipse,
    Everything,
    NotMoveTo,
    MoveBy,
    LineBy,
    Arrow,
    PoleCircle,
    Unknown,
};

/// The meaning of each code of one chart's kinds.
template <class Kind>
inline constexpr auto kShapes = nullptr;

template <>
inline constexpr std::array kShapes<zezave::ItemType>{
    Shape::None,       Shape::Mark,      Shape::Line,   Shape::LineTo, Shape::Rect,
    Shape::RectFrame,  Shape::Bar,       Shape::Text,   Shape::MoveTo, Shape::Ellipse,
    Shape::Everything, Shape::NotMoveTo, Shape::MoveBy, Shape::LineBy, Shape::Arrow};

template <>
inline constexpr std::array kShapes<polchart::TpcItem>{
    Shape::None,      Shape::Mark,   Shape::Line,   Shape::LineTo,     Shape::Rect,
    Shape::RectFrame, Shape::Text,   Shape::MoveTo, Shape::PoleCircle, Shape::Everything,
    Shape::NotMoveTo, Shape::MoveBy, Shape::LineBy};

/// The meaning of `kind`; `Shape::Unknown` for a code that the chart does not have.
template <class Kind>
constexpr Shape ShapeOf(Kind kind) {
    return kind < kShapes<Kind>.size() ? kShapes<Kind>[kind] : Shape::Unknown;
}

/// A chart's code for `shape`, or its `tkNone` if it has no such items.
template <class Kind>
constexpr Kind KindOf(Shape shape) {
    for (std::size_t code = 0; code < kShapes<Kind>.size(); ++code) {
        if (kShapes<Kind>[code] == shape) return static_cast<Kind>(code);
    }
    return Kind::tkNone;
}

/// Whether an item can be of this shape. The others end the list or serve in queries.
constexpr bool IsItemShape(Shape shape) {
    return shape != Shape::None && shape != Shape::Everything && shape != Shape::NotMoveTo &&
           shape != Shape::Unknown;
}

/// Whether `X` and `Y` are an offset in pixels and not a point of the data.
constexpr bool IsPixelOffset(Shape shape) {
    return shape == Shape::MoveBy || shape == Shape::LineBy;
}

/// Whether `X2` and `Y2` are a second point of the data. The half axes of an ellipse are not.
constexpr bool HasSecondPoint(Shape shape) {
    return shape == Shape::Line || shape == Shape::Rect || shape == Shape::RectFrame || shape == Shape::Bar ||
           shape == Shape::Arrow;
}

/// Whether a query for the kind `filter` takes an item of the kind `kind`.
template <class Kind>
constexpr bool Selects(Kind filter, Kind kind) {
    if (filter == Kind::tkNotMoveTo) return kind != Kind::tkMoveTo;
    return filter == Kind::tkEverything || filter == kind;
}

}  // namespace orv
