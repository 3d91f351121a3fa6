/*
 * Builds a page on which two colour lists set the two ends of a gradient. `Drive` ties a list to
 * one setter of the gradient and also passes on the current colour at once, so `Build` selects the
 * starting colours before it calls `Drive`.
 */
#include <orv/controls/colsel.h>
#include <orv/controls/gradfl.h>

#include "gallery.h"

using namespace orv;

namespace {

// `OnDropDown` follows the colour dialog, and `OnChange` a choice from the list.
void Drive(TColSel& selector, TGradFill& fill, void (TGradFill::*setColor)(TColor)) {
    // Both events get the same handler. It refers to the selector and the gradient without owning
    // them, so both must live as long as the events can fire.
    selector.OnChange = selector.OnDropDown = [&selector, &fill, setColor](TObject&) {
        (fill.*setColor)(selector.SelColor());
    };
    (fill.*setColor)(selector.SelColor());
}

void Build(gallery::Sheet& sheet) {
    auto& first = sheet.Add<TColSel>("ColorFirst, from the standard palette");
    first.LoadStandardPalette();
    first.SetDropDownCount(16);
    first.SetSelColor(clNavy);

    auto& last = sheet.Add<TColSel>("ColorLast: a click on the bar opens the colour dialog");
    last.LoadExtendedPalette();
    last.SetAllColorEditFlags();
    last.SetColorBarWidth(80);
    last.SetSelColor(PackRGB(255, 200, 120));
    sheet.NextRow();

    auto& fill = sheet.Add<TGradFill>("", 2);
    fill.SetBounds(0, 0, 880, 300);
    fill.SetFillType(gtVert);
    fill.SetNrColors(255);
    Drive(first, fill, &TGradFill::SetColorFirst);
    Drive(last, fill, &TGradFill::SetColorLast);
}

const gallery::Page page{"TColSel", "A drop-down list of colours; two of them drive a gradient.", Build};

}  // namespace
