// The outline that follows the mouse while the user draws a rectangle.
#pragma once

#include <orv/gui/canvas.h>

namespace orv {

/// A rectangle drawn in exclusive-or mode, so that drawing it again takes it away.
class RubberBand {
public:
    /// Starts a band without extent at `corner`, in place of any earlier one.
    void Begin(TCanvas& canvas, TPoint corner);

    /// Moves the second corner.
    void StretchTo(TCanvas& canvas, TPoint corner);

    /// Takes the band off the canvas. Its corners can still be read.
    void Erase(TCanvas& canvas);

    /// Ends the band and leaves its outline to the next repaint.
    void Abandon() { shown_ = false; }

    /// Inverts the pixels of a band that is shown. After a repaint, this brings the band back.
    void Invert(TCanvas& canvas) const;

    TPoint FirstCorner() const { return first_; }
    TPoint SecondCorner() const { return second_; }

private:
    TPoint first_{};
    TPoint second_{};
    bool shown_ = false;
};

}  // namespace orv
