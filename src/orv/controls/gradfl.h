// TGradFill, a decorative control that fills itself with a colour gradient in discrete steps.
//
//     auto* fill = new orv::TGradFill(&window);
//     fill->SetColorFirst(orv::clNavy);
//     fill->SetColorLast(orv::clWhite);
//     fill->SetFillType(orv::gtEllipticFull);
//     fill->OnPaint = [fill](orv::TObject&) { fill->Canvas().TextOut(8, 8, "on top"); };
//
// Step 0 has `ColorFirst`; in most patterns the last step stops one short of `ColorLast`. A gradient of
// one colour, or on a single pixel, is a plain fill in `ColorFirst`.
#pragma once

#include <orv/gui/graphiccontrol.h>

namespace orv::gradfl {
ORV_ENUM_NAMESPACE

/// The pattern of a gradient.
enum TGradType {
    gtHoriz,         ///< Horizontal bands, from top to bottom.
    gtVert,          ///< Vertical bands, from left to right.
    gtEllipticFull,  ///< Ellipses from the centre out to the corners.
    gtEllipticFit,   ///< Ellipses from the centre out to the edges; the corners have `ColorLast`.
    gtMidBandHoriz,  ///< Horizontal bands, from both edges to `ColorLast` in the middle.
    gtMidBandVert,   ///< Vertical bands, from both edges to `ColorLast` in the middle.
    gtRadial,        ///< Wedges about the centre, from straight down over both sides to straight up.
    gtDiagGrid       ///< A weave of horizontal and vertical lines, with a step for each line.
};
ORV_ENUM(TGradType)

/// Puts `TGradFill` on the palette.
void Register();

}  // namespace orv::gradfl

namespace orv {

ORV_USING_ENUM(gradfl::TGradType)

/// A gradient fill. It starts at 121 x 121 pixels with 16 horizontal bands from maroon to yellow.
class TGradFill : public TGraphicControl {
    Q_OBJECT

public:
    /// A gradient that `owner` frees.
    explicit TGradFill(TOwner owner = {});

    /// Every assignment, whatever its value, exchanges `ColorFirst` and `ColorLast`.
    bool ColorFlipped() const { return colorFlipped_; }
    void SetColorFlipped(bool flipped);

    /// The colour that the gradient starts with.
    TColor ColorFirst() const { return colorFirst_; }
    void SetColorFirst(TColor color);

    /// The colour that the gradient runs towards.
    TColor ColorLast() const { return colorLast_; }
    void SetColorLast(TColor color);

    /// The pattern.
    TGradType FillType() const { return fillType_; }
    void SetFillType(TGradType type);

    /// The number of steps, limited to 1..255.
    int NrColors() const { return nrColors_; }
    void SetNrColors(int count);

    /// Draws the gradient and fires `OnPaint`.
    void Paint() override;

    /// Fired at the end of every `Paint`, to draw on top of the gradient.
    TNotifyEvent OnPaint;

private:
    void Repaint() override { Invalidate(); }

    bool colorFlipped_ = false;
    TColor colorFirst_ = clMaroon;
    TColor colorLast_ = clYellow;
    TGradType fillType_ = gtHoriz;
    int nrColors_ = 16;

    // The flag comes first, so that the stored colours replace the ones it has exchanged.
    ORV_PUBLISH(bool, ColorFlipped)
    ORV_PUBLISH(QColor, ColorFirst)
    ORV_PUBLISH(QColor, ColorLast)
    ORV_PUBLISH(orv::gradfl::TGradType, FillType)
    ORV_PUBLISH(int, NrColors)
    ORV_PUBLISHED_END
};

}  // namespace orv
