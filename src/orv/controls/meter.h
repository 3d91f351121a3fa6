// TMeter, an analogue gauge: one or two needles over a circular scale, with coloured bands for the
// low, normal and high range and a lamp for each limit.
//
//     auto* meter = new orv::TMeter(&window);
//     meter->SetMeterLayout(orv::mlCirc270);
//     meter->SetMeterMaxValue(10);
//     meter->SetThresholdHigh(8);
//     meter->OnOverFlow = [&](orv::TObject&) { valve.Close(); };
//     meter->SetValue(8.5);   // lights the high lamp and fires OnOverFlow
//
// Set the range first: it limits values and thresholds as they are set. A value that equals a threshold
// has crossed it. The lamps show the state of the value that was set last, whichever its needle.
// Setters ignore NaN, and paint at once. Where that of a property `X` has another name, `SetX` does the
// same.
#pragma once

#include <orv/controls/meter/needlelayout.h>
#include <orv/foundation/orvbase.h>
#include <orv/gui/graphiccontrol.h>

namespace orv::meter {
ORV_ENUM_NAMESPACE

/// The sweep of the scale in degrees. It runs clockwise and is symmetric about the vertical. The ends of
/// `mlCirc360` meet, and their shared tick is labelled with the start of the range.
enum TMeterLayout { mlCirc90, mlCirc120, mlCirc180, mlCirc270, mlCirc300, mlCirc360 };
ORV_ENUM(TMeterLayout)

/// Which of the two lamps are lit.
struct Lamps {
    bool low = false;
    bool high = false;
};

/// Puts `TMeter` on the palette.
void Register();

}  // namespace orv::meter

namespace orv {

ORV_USING_ENUM(meter::TMeterLayout)

/// A gauge. It starts at 297 x 209 pixels with a scale of 90 degrees from 0 to 1.
class TMeter : public TGraphicControl {
    Q_OBJECT

public:
    /// A gauge that `owner` frees.
    explicit TMeter(TOwner owner = {});

    // ---- Values and limits

    /// The value of the first needle, limited to the range. Setting another value than the present one
    /// fires one of the three events, if that needle is `Visible`.
    double Value() const { return value_; }
    void SetValue(double value) { MoveNeedle(value_, value, needle_); }

    /// The same for the second needle. A later change of the range does not limit it; the needle then rests
    /// at the end of the range that the value lies beyond.
    double ValueSec() const { return valueSec_; }
    void SetValue2(double value) { MoveNeedle(valueSec_, value, needleSec_); }

    /// The ends of the scale, which must be finite. An end that reaches the other pushes it 1 further on, or
    /// to the next double where 1 is lost in rounding; at the largest double the end set gives way by one.
    /// `Value` and the thresholds are brought into the new range, without an event.
    double MeterMinValue() const { return min_; }
    double MeterMaxValue() const { return max_; }
    void SetMinValue(double value);
    void SetMaxValue(double value);

    /// The ends of the normal range, limited to the scale; at first those of the scale. A threshold that
    /// passes the other takes it along. One that `Value` has crossed lights its lamp and fires its event.
    double ThresholdLow() const { return thresholdLow_; }
    double ThresholdHigh() const { return thresholdHigh_; }
    void SetLowThreshold(double value);
    void SetHighThreshold(double value);

    TNotifyEvent OnOverFlow;     ///< A value is at or above `ThresholdHigh`.
    TNotifyEvent OnUnderFlow;    ///< A value is at or below `ThresholdLow`.
    TNotifyEvent OnNormalRange;  ///< A value lies between the thresholds.

    // ---- The scale

    /// The sweep.
    TMeterLayout MeterLayout() const { return layout_; }
    void SetMeterLayout(TMeterLayout layout) { Change(layout_, layout); }

    /// The least number of steps between labelled ticks, limited to 2..21; 3 at first.
    int MeterNrTicks() const { return nrTicks_; }
    void SetNrTicks(int count);

    /// The decimals of the labels, limited to 0..4; 1 at first. Where labels with them would read alike or
    /// would not find room, they take more places or the exponent form; where they crowd even then, only
    /// every second, fifth, tenth... tick is labelled. A dial too small for a label between its tick and
    /// the pivot leaves it out.
    int MeterDecPlaces() const { return decPlaces_; }
    void SetDecPlaces(int count);

    /// Whether there are short ticks between the labelled ones.
    bool MeterShortTicks() const { return shortTicks_; }
    void SetShortTicks(bool shown) { Change(shortTicks_, shown); }

    /// Whether an arc joins the ticks.
    bool MeterScaleLine() const { return scaleLine_; }
    void SetScaleLine(bool shown) { Change(scaleLine_, shown); }

    /// The colour of arc and ticks. The labels are written in `Font`.
    TColor ColorScale() const { return colorScale_; }
    void SetColorScale(TColor color) { Change(colorScale_, color); }

    /// The colour of the dial.
    TColor ColorBakG() const { return colorBakG_; }
    void SetColorBakG(TColor color) { Change(colorBakG_, color); }

    /// The text above the pivot, usually a unit; "V" at first.
    const std::string& Caption() const { return caption_; }
    void SetUnitLabel(std::string_view caption);

    /// The font of the caption; at first a copy of `Font`.
    TFont& FontCaption() { return fontCaption_; }
    const TFont& FontCaption() const { return fontCaption_; }
    void SetFontCaption(const TFont& font) { fontCaption_.Assign(font); }

    // ---- The bands

    /// Whether the low, the normal and the high range are coloured; not at first.
    bool ScaleBkVisible() const { return scaleBkVisible_; }
    void SetScaleBkVis(bool visible);

    /// How far the bands reach inwards from the scale, in 0..100 percent of its radius.
    double ScaleBkWidth() const { return scaleBkWidth_; }
    void SetScaleBkWidth(double percent);

    /// The colours of the bands; at first green, orange and red.
    TColor ColorSclBkLow() const { return colorLow_; }
    TColor ColorSclBkNorm() const { return colorNormal_; }
    TColor ColorSclBkHigh() const { return colorHigh_; }
    void SetColorBakgLow(TColor color) { Change(colorLow_, color); }
    void SetColorBakgNorm(TColor color) { Change(colorNormal_, color); }
    void SetColorBakgHigh(TColor color) { Change(colorHigh_, color); }

    // ---- Needles and lamps

    /// The look of the first needle.
    TNeedleLayout& NeedleLayout() { return needle_; }
    const TNeedleLayout& NeedleLayout() const { return needle_; }
    void SetNeedleLayout(const TNeedleLayout& layout) { needle_.Assign(layout); }

    /// The look of the second needle, which is hidden at first.
    TNeedleLayout& NeedleLayoutSec() { return needleSec_; }
    const TNeedleLayout& NeedleLayoutSec() const { return needleSec_; }
    void SetNeedle2Layout(const TNeedleLayout& layout) { needleSec_.Assign(layout); }
    void SetNeedleLayoutSec(const TNeedleLayout& layout) { SetNeedle2Layout(layout); }

    /// Whether the low lamp, at the top left, and the high lamp, at the top right, are drawn.
    bool LimWatchLowOn() const { return lowLampShown_; }
    bool LimWatchHighOn() const { return highLampShown_; }
    void SetLimWatLowOn(bool shown) { Change(lowLampShown_, shown); }
    void SetLimWatHighOn(bool shown) { Change(highLampShown_, shown); }

    /// The colours of a lit and of a dark lamp.
    TColor LimWatchActColor() const { return colorLit_; }
    TColor LimWatchPsvColor() const { return colorDark_; }
    void SetLimWatActCol(TColor color) { Change(colorLit_, color); }
    void SetLimWatPsvCol(TColor color) { Change(colorDark_, color); }

    // ---- The case

    /// The widths of the cover around the dial, in pixels; at first 8, 10 and 10.
    int RimTop() const { return rimTop_; }
    int RimSide() const { return rimSide_; }
    int RimBottom() const { return rimBottom_; }
    void SetTRim(int width) { Change(rimTop_, width); }
    void SetSRim(int width) { Change(rimSide_, width); }
    void SetBRim(int width) { Change(rimBottom_, width); }

    /// Whether a cap hides the pivot.
    bool AnchorCovered() const { return anchorCovered_; }
    void SetAnchorCovrd(bool covered) { Change(anchorCovered_, covered); }

    /// The radius of that cap in pixels; 24 at first.
    int AnchorSize() const { return anchorSize_; }
    void SetSizeAnchor(int radius) { Change(anchorSize_, radius); }

    /// The colour of rims and cap.
    TColor ColorCover() const { return colorCover_; }
    void SetColorCover(TColor color) { Change(colorCover_, color); }

    /// The frame around the whole gauge; raised at first.
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style) { Change(frameStyle_, style); }

    /// The shade and light of the frame.
    TColorScheme ColorScheme() const { return colorScheme_; }
    void SetColorScheme(TColorScheme scheme) { Change(colorScheme_, scheme); }

    /// Draws the gauge. One that has no room for a scale between its rims is left blank.
    void Paint() override;

    /// What the `OnChange` of both needles and of `FontCaption` calls at first.
    void StyleChanged() { Paint(); }

protected:
    /// Limits `Value` to the range that the form gave, and lights the lamps as its values would, set in
    /// code on a new gauge.
    void Loaded() override;

private:
    bool TakeValue(double& field, double value);
    double Limited(double value) const;
    void Report(const TNotifyEvent& event);
    void MoveNeedle(double& shown, double value, const TNeedleLayout& needle);
    meter::Lamps LampsOf(double value) const;
    meter::Lamps LampsOfForm() const;

    double value_ = 0;
    double valueSec_ = 0;
    double min_ = 0;
    double max_ = 1;
    double thresholdLow_ = 0;
    double thresholdHigh_ = 1;
    meter::Lamps lamps_;
    TMeterLayout layout_ = mlCirc90;
    int nrTicks_ = 3;
    int decPlaces_ = 1;
    bool shortTicks_ = true;
    bool scaleLine_ = true;
    TColor colorScale_ = clNavy;
    TColor colorBakG_ = clWhite;
    std::string caption_ = "V";
    TFont fontCaption_;
    bool scaleBkVisible_ = false;
    double scaleBkWidth_ = 0;
    TColor colorLow_ = clLime;
    TColor colorNormal_ = PackRGB(255, 128, 0);
    TColor colorHigh_ = clRed;
    TNeedleLayout needle_;
    TNeedleLayout needleSec_;
    bool lowLampShown_ = true;
    bool highLampShown_ = true;
    TColor colorLit_ = clRed;
    TColor colorDark_ = clGray;
    int rimTop_ = 8;
    int rimSide_ = 10;
    int rimBottom_ = 10;
    bool anchorCovered_ = true;
    int anchorSize_ = 24;
    TColor colorCover_ = clBtnFace;
    TFrameStyle frameStyle_ = fsRaised;
    TColorScheme colorScheme_ = csBWG;

    ORV_PUBLISH_VIA(bool, AnchorCovered, SetAnchorCovrd)
    ORV_PUBLISH_VIA(int, AnchorSize, SetSizeAnchor)
    ORV_PUBLISH_VIA(QByteArray, Caption, SetUnitLabel)
    ORV_PUBLISH(QColor, ColorBakG)
    ORV_PUBLISH(QColor, ColorCover)
    ORV_PUBLISH(QColor, ColorScale)
    ORV_PUBLISH(orv::orvbase::TColorScheme, ColorScheme)
    ORV_PUBLISH_VIA(QColor, ColorSclBkLow, SetColorBakgLow)
    ORV_PUBLISH_VIA(QColor, ColorSclBkNorm, SetColorBakgNorm)
    ORV_PUBLISH_VIA(QColor, ColorSclBkHigh, SetColorBakgHigh)
    ORV_PUBLISH_FONT(FontCaption)
    ORV_PUBLISH(orv::orvbase::TFrameStyle, FrameStyle)
    ORV_PUBLISH_VIA(bool, LimWatchHighOn, SetLimWatHighOn)
    ORV_PUBLISH_VIA(bool, LimWatchLowOn, SetLimWatLowOn)
    ORV_PUBLISH_VIA(QColor, LimWatchActColor, SetLimWatActCol)
    ORV_PUBLISH_VIA(QColor, LimWatchPsvColor, SetLimWatPsvCol)
    ORV_PUBLISH_VIA(QByteArray, MeterMinValue, SetMinValue)
    ORV_PUBLISH_VIA(QByteArray, MeterMaxValue, SetMaxValue)
    ORV_PUBLISH_VIA(QByteArray, ThresholdLow, SetLowThreshold)
    ORV_PUBLISH_VIA(QByteArray, ThresholdHigh, SetHighThreshold)
    ORV_PUBLISH(QByteArray, Value)
    ORV_PUBLISH_VIA(QByteArray, ValueSec, SetValue2)
    ORV_PUBLISH_VIA(int, MeterDecPlaces, SetDecPlaces)
    ORV_PUBLISH_VIA(int, MeterNrTicks, SetNrTicks)
    ORV_PUBLISH(orv::meter::TMeterLayout, MeterLayout)
    ORV_PUBLISH_VIA(bool, MeterShortTicks, SetShortTicks)
    ORV_PUBLISH_VIA(bool, MeterScaleLine, SetScaleLine)
    ORV_PUBLISH_SUB(int, NeedleLayout, HeadSize)
    ORV_PUBLISH_SUB(int, NeedleLayout, HeadAngle)
    ORV_PUBLISH_SUB(int, NeedleLayout, HeadMidLeng)
    ORV_PUBLISH_SUB(int, NeedleLayout, Thickness)
    ORV_PUBLISH_SUB(QColor, NeedleLayout, ColorBody)
    ORV_PUBLISH_SUB(QColor, NeedleLayout, ColorOutline)
    ORV_PUBLISH_SUB(int, NeedleLayout, ShadowDx)
    ORV_PUBLISH_SUB(int, NeedleLayout, ShadowDy)
    ORV_PUBLISH_SUB(QColor, NeedleLayout, ShadowColor)
    ORV_PUBLISH_SUB(bool, NeedleLayout, Visible)
    ORV_PUBLISH_SUB(int, NeedleLayoutSec, HeadSize)
    ORV_PUBLISH_SUB(int, NeedleLayoutSec, HeadAngle)
    ORV_PUBLISH_SUB(int, NeedleLayoutSec, HeadMidLeng)
    ORV_PUBLISH_SUB(int, NeedleLayoutSec, Thickness)
    ORV_PUBLISH_SUB(QColor, NeedleLayoutSec, ColorBody)
    ORV_PUBLISH_SUB(QColor, NeedleLayoutSec, ColorOutline)
    ORV_PUBLISH_SUB(int, NeedleLayoutSec, ShadowDx)
    ORV_PUBLISH_SUB(int, NeedleLayoutSec, ShadowDy)
    ORV_PUBLISH_SUB(QColor, NeedleLayoutSec, ShadowColor)
    ORV_PUBLISH_SUB(bool, NeedleLayoutSec, Visible)
    ORV_PUBLISH_VIA(int, RimBottom, SetBRim)
    ORV_PUBLISH_VIA(int, RimSide, SetSRim)
    ORV_PUBLISH_VIA(int, RimTop, SetTRim)
    ORV_PUBLISH(QByteArray, ScaleBkWidth)
    ORV_PUBLISH_VIA(bool, ScaleBkVisible, SetScaleBkVis)
    ORV_PUBLISHED_END
};

}  // namespace orv
