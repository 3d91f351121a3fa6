/*
 * Exercises the drawing commands, text labels, cross hairs and window shadow of a chart set up by
 * ChartFixture. Drawing commands append to a linked list that closes with a tkNone item, and the
 * tests read that list through GetFirstItemLL, GetLastItemLL and GetItemCount. Text labels and
 * cross hairs are addressed by number instead, and a label whose mode is tlOff counts as free. The
 * cross hair and shadow tests look at the pixels shown, so they depend on the size and plot area
 * that the fixture sets.
 */
#include <functional>

#include "chart_fixture.h"

namespace orv::zezave {
namespace {

using Commands = ChartFixture;
using ChartWindow = ChartFixture;

// Settings are made once, before any command runs, and each item must carry its own copy of them.
// The order of the table matters, because the checks after the loop walk the list in that order.
TEST_F(Commands, EachRecordsOneItemWithTheSettingsOfTheMoment) {
    chart.SetDataColor(clRed);
    chart.SetFillColor(clLime);
    chart.SetPenStyle(psDot);
    chart.SetLineWidth(5);
    chart.SetClassDefault(7);
    chart.SetDataTag(42);
    const struct {
        std::function<void()> command;
        ItemType kind;
        // A zero x2 means that the command has no second point to compare.
        double x, y, x2, y2;
        // A frame is recorded with a width of 1 whatever the pen width; the other items take the 5
        // set above.
        int lineWidth;
    } cases[] = {
        {[&] { chart.MarkAt(1, 2, 'A'); }, tkMarkAt, 1, 2, 0, 0, 5},
        {[&] { chart.Text(1, 2, -500, "a text of twenty bytes"); }, tkText, 1, 2, 0, 0, 5},
        {[&] { chart.MoveTo(1, 2); }, tkMoveTo, 1, 2, 0, 0, 5},
        {[&] { chart.DrawTo(1, 2); }, tkLineto, 1, 2, 0, 0, 5},
        {[&] { chart.MoveToRelPix(3, -2); }, tkMoveRelPix, 3, -2, 0, 0, 5},
        {[&] { chart.DrawToRelPix(3, -2); }, tkLineRelPix, 3, -2, 0, 0, 5},
        {[&] { chart.Line(1, 2, 3, 4); }, tkLine, 1, 2, 3, 4, 5},
        {[&] { chart.Rectangle(1, 2, 3, 4); }, tkRect, 1, 2, 3, 4, 5},
        {[&] { chart.Ellipse(2, 3, 1, 0.5); }, tkEllipse, 2, 3, 1, 0.5, 5},
        {[&] { chart.RectFrame(1, 2, 3, 4, rbRaised, clNavy, clYellow); }, tkRectFrame, 1, 2, 3, 4, 1},
        {[&] { chart.Bar3D(1, 2, 3, 4, -6, 200); }, tk3DBar, 1, 2, 3, 4, 5},
        {[&] { chart.Arrow(1, 2, 3, 4, 9); }, tkArrow, 1, 2, 3, 4, 5},
    };
    for (const auto& [command, kind, x, y, x2, y2, lineWidth] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{kind});
        const int before = chart.GetItemCount(kind);
        command();
        EXPECT_EQ(chart.GetItemCount(kind), before + 1);
        // The tail is no drawn item, yet it is counted under tkNone. It must stay single and last
        // however many items come before it.
        EXPECT_EQ(chart.GetItemCount(tkNone), 1);
        const TDrawCan& item = *chart.GetLastItemLL();
        EXPECT_EQ(item.ElemType, kind);
        EXPECT_EQ(item.Next->ElemType, tkNone);
        EXPECT_EQ(item.Next->Next, nullptr);
        EXPECT_EQ((std::array{item.X, item.Y}), (std::array{x, y}));
        if (x2 != 0) {
            EXPECT_EQ((std::array{item.X2, item.Y2}), (std::array{x2, y2}));
        }
        EXPECT_EQ(item.Color, clRed);
        EXPECT_EQ(item.PenStyle, psDot);
        EXPECT_EQ(item.LineWidth, lineWidth);
        EXPECT_EQ(item.ClassNum, 7);
        EXPECT_EQ(item.DataTag, 42);
    }
    chart.SetDataColor(clBlue);
    EXPECT_EQ(chart.GetLastItemLL()->Color, clRed) << "a recorded item keeps its colour";

    const TDrawCan* item = chart.GetFirstItemLL();
    EXPECT_EQ(item->MarkType, 'A');
    item = item->Next;
    // The item keeps the first 15 characters of a longer text.
    EXPECT_EQ(std::string_view(item->TextStr), "a text of twent");
    EXPECT_EQ(item->TextSize, -500);
    // Skips to the rectangle. The loop has no check for the end of the list, so the item it looks
    // for must have been recorded.
    for (; item->ElemType != tkRect; item = item->Next) {
    }
    EXPECT_EQ(item->FillColor, clLime);
    EXPECT_FALSE(item->Transparent);
    for (; item->ElemType != tkRectFrame; item = item->Next) {
    }
    EXPECT_EQ(item->FrameStyle, rbRaised);
    EXPECT_EQ((std::array{item->FrameShadowColor, item->FrameHiliteColor}), (std::array{clNavy, clYellow}));
    item = item->Next;
    // The angle is limited to 0 to 180, so 200 becomes 180 here and -5 becomes 0 below, while a
    // negative depth is kept.
    EXPECT_EQ((std::array{item->BarDepth, item->BarAngle}), (std::array{-6, 180}));
    item = item->Next;
    EXPECT_EQ(item->HeadSize, 9);
    EXPECT_FALSE(item->ArrowTransparent);

    chart.Bar3D(1, 2, 3, 4, 6, -5);
    EXPECT_EQ(chart.GetLastItemLL()->BarAngle, 0);
    chart.Text(0, 0, 10, "");
    EXPECT_EQ(std::string_view(chart.GetLastItemLL()->TextStr), "");
}

TEST_F(Commands, ClearingLeavesOnlyTheTail) {
    chart.MarkAt(1, 2, 'A');
    chart.DrawTo(3, 4);
    chart.ShowGraf();
    // Recorded after ShowGraf, so that clearing has to remove items from before and after that
    // call.
    chart.Line(1, 2, 3, 4);
    chart.ClearGraf();
    for (int kind = tkNone; kind <= tkArrow; ++kind) {
        EXPECT_EQ(chart.GetItemCount(ItemType(kind)), kind == tkNone ? 1 : 0) << kind;
    }
    EXPECT_EQ(chart.GetFirstItemLL()->ElemType, tkNone);
    // The tail does not count as a last item, so an empty list gives null here although its first
    // item exists.
    EXPECT_EQ(chart.GetLastItemLL(), nullptr);
}

// A new chart has 20 labels, all free. The result is the number taken, or 0 if none is free;
// switching label 7 off makes it the first free one again.
TEST_F(Commands, AnAddedTextLabelTakesTheFirstFreeNumber) {
    for (int number = 1; number <= 20; ++number) {
        EXPECT_EQ(chart.AddTextLabel(number, 2, clRed, "A", 0), number);
    }
    EXPECT_EQ(chart.AddTextLabel(1, 2, clRed, "A", 0), 0);
    chart.GetFTextLabel(7).SetMode(tlOff);
    EXPECT_EQ(chart.AddTextLabel(1, 2, clRed, "B", 0), 7);
    EXPECT_EQ(chart.GetFTextLabel(7).Caption(), "B");
}

// The source is label 20, the last one, so that the added label gets number 1. Sources 0, 25 and
// -1 name no label and give the plain look, with the chart's colour as background and the scale's
// colour as border. A source that is off still lends its look, but the new label is switched on as
// tlsimple.
TEST_F(Commands, AnAddedTextLabelLooksPlainOrLikeItsSource) {
    chart.SetChartColor(clYellow);
    chart.SetScaleColor(clNavy);
    TTextLabel& source = chart.GetFTextLabel(20);
    source.SetAttachToData(false);
    source.SetAlignment(taRightJustify);
    source.SetColorBkg(clAqua);
    source.SetColorBorder(clMaroon);
    source.SetTransparent(true);
    source.SetShadowDx(9);

    const struct {
        int attribSource;
        TTxtLblMode sourceMode;
        bool attachToData;
        TAlignment alignment;
        TColor background, border;
        bool transparent;
        TTxtLblMode mode;
    } cases[] = {
        {0, tlOff, true, taCenter, clYellow, clNavy, false, tlsimple},
        {25, tlBox, true, taCenter, clYellow, clNavy, false, tlsimple},
        {-1, tlBox, true, taCenter, clYellow, clNavy, false, tlsimple},
        {20, tlOff, false, taRightJustify, clAqua, clMaroon, true, tlsimple},
        {20, tlShadow, false, taRightJustify, clAqua, clMaroon, true, tlShadow},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "source " << expected.attribSource);
        source.SetMode(expected.sourceMode);
        const int number = chart.AddTextLabel(1, 2, clRed, "A", expected.attribSource);
        // Stops the test on any other number, since the number picks the label examined below.
        ASSERT_EQ(number, 1);
        const TTextLabel& label = chart.GetFTextLabel(number);
        EXPECT_EQ((std::array{label.PosX(), label.PosY()}), (std::array{1.0, 2.0}));
        EXPECT_EQ(label.Caption(), "A");
        EXPECT_EQ(label.Font().Color(), clRed);
        EXPECT_EQ(label.AttachToData(), expected.attachToData);
        EXPECT_EQ(label.Alignment(), expected.alignment);
        EXPECT_EQ(label.ColorBkg(), expected.background);
        EXPECT_EQ(label.ColorBorder(), expected.border);
        EXPECT_EQ(label.Transparent(), expected.transparent);
        EXPECT_EQ(label.Mode(), expected.mode);
        EXPECT_EQ(label.ShadowDx(), 3) << "the label keeps its own shadow";
        // Frees the label, so that the next case gets number 1 again.
        chart.GetFTextLabel(number).SetMode(tlOff);
    }
}

TEST_F(Commands, ACrossHairStaysStrictlyWithinThePlotArea) {
    chart.Paint();
    // Cross hairs are placed in data coordinates, so the pixel row is converted first; column 300
    // just lies inside the plot area.
    const auto crossAtRow = [&](int row, int lineWidth) {
        double x = 0;
        double y = 0;
        chart.M2R(300, row, x, y);
        chart.CrossHairSetPos(1, x, y);
        chart.CrossHairSetup(1, clRed, chHoriz, psSolid, lineWidth);
    };
    // The frame occupies row 16 and columns 50 and 550, so row 17 is the first one free and the
    // line runs from column 51 to 549.
    crossAtRow(17, 1);
    EXPECT_EQ(Shown({50, 17}), clBlack);
    EXPECT_EQ(Shown({51, 17}), clRed);
    EXPECT_EQ(Shown({549, 17}), clRed);
    EXPECT_EQ(Shown({550, 17}), clBlack);

    // Centred on row 17, three pixels would cover rows 16 to 18 and reach the frame. The whole
    // line is then left out, not trimmed, which is why row 18 is checked too. Centred on row 18 it
    // covers 17 to 19 and fits.
    crossAtRow(17, 3);
    EXPECT_NE(Shown({300, 17}), clRed) << "a line three pixels wide would touch the frame";
    EXPECT_NE(Shown({300, 18}), clRed);
    crossAtRow(18, 3);
    EXPECT_EQ(Shown({300, 17}), clRed);

    // The numbers 0 and 5 name no cross hair. The calls must neither draw anything nor change a
    // neighbour, and blue would give that away.
    const QImage before = Screenshot();
    chart.CrossHairSetPos(5, 50, 5);
    chart.CrossHairSetPos(0, 50, 5);
    chart.CrossHairSetup(0, clBlue, chBoth, psSolid, 1);
    chart.CrossHairSetup(5, clBlue, chBoth, psSolid, 1);
    EXPECT_EQ(Screenshot(), before);
    EXPECT_EQ(chart.CrossHair1().Color(), clRed);
}

// The chart is 560 by 198 pixels. A shadow of width 5 moves the right and bottom outlines to
// column 560 - 5 = 555 and row 198 - 5 = 193, with the shadow's colour beyond them. With width 0
// the window's colour reaches the outermost columns and there is no outline.
TEST_F(ChartWindow, AShadowIsOutlinedInBlack) {
    chart.SetWindColor(clYellow);
    chart.SetShadowColor(clRed);
    chart.SetShadowWidth(0);
    EXPECT_EQ(Shown({0, 100}), clYellow);
    EXPECT_EQ(Shown({559, 100}), clYellow);

    chart.SetShadowWidth(5);
    for (const TPoint outline : {TPoint{0, 100}, TPoint{555, 100}, TPoint{300, 193}, TPoint{300, 0}}) {
        EXPECT_EQ(Shown(outline), clBlack) << outline.X << ", " << outline.Y;
    }
    EXPECT_EQ(Shown({557, 100}), clRed);
    EXPECT_EQ(Shown({300, 196}), clRed);
}

}  // namespace
}  // namespace orv::zezave
