/*
 * Checks a chart from its defaults through its setters, painting, item search and data sharing to
 * saving it in a form and loading it back. Tests on the fixture use its ready-made chart and its
 * count of paints; the others build their own. Items enter a chart's list with MarkAt and reach
 * the canvas with ShowGraf, and charts joined by SetUseDataOf work on one list. Between
 * BeginLoading and EndLoading, values may come in an order that the setters would otherwise
 * refuse.
 */
#include <gmock/gmock.h>

#include "chart_fixture.h"
#include "support/gui/forms.h"
#include "support/gui/messages.h"
#include "support/tempfolder.h"

namespace orv::zezave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Chart = ChartFixture;

constexpr std::uint8_t kSquare = 8;

TEST(NewChart, StartsEmptyWithTheSettingsOfATypicalPlot) {
    TZEzave chart;
    EXPECT_EQ(
        std::tuple(chart.Width(), chart.Height(), chart.LRim(), chart.RRim(), chart.TRim(), chart.BRim()),
        std::tuple(240, 160, 50, 10, 16, 32));
    EXPECT_EQ(std::tuple(chart.RangeLoX(), chart.RangeHiX(), chart.RangeLoY(), chart.RangeHiY()),
              std::tuple(0.0L, 1.0L, 0.0L, 1.0L));
    EXPECT_EQ(std::tuple(chart.MinRangeX(), chart.MinRangeY(), chart.LogScaleX(), chart.LogScaleY()),
              std::tuple(1e-10, 1e-10, false, false));
    EXPECT_EQ(std::tuple(chart.DecPlaceX(), chart.DecPlaceY(), chart.MinTickX(), chart.MinTickY(),
                         chart.ShortTicksX(), chart.ShortTicksY(), chart.XLabelType(), chart.YLabelType()),
              std::tuple(1, 1, 3, 3, true, true, ftNum, ftNum));
    EXPECT_EQ(
        std::tuple(chart.DataColor(), chart.FillColor(), chart.ScaleColor(), chart.ChartColor(),
                   chart.WindColor(), chart.GridColor(), chart.ShadowColor(), chart.ShadowBakColor(),
                   chart.TextBkColor()),
        std::tuple(clBlack, clSilver, clBlack, clWhite, clBtnFace, clBlack, clGrayText, clBtnFace, clWhite));
    EXPECT_EQ(std::tuple(chart.PenStyle(), int{chart.LineWidth()}, int{chart.ClassDefault()}, chart.DataTag(),
                         chart.ShadowWidth(), chart.ShadowStyle()),
              std::tuple(psSolid, 1, 0, 0, 0, ssFlying));
    EXPECT_EQ(std::tuple(chart.AutoRedraw(), chart.ClassicLayout(), chart.Isometric(), chart.GridStyle(),
                         chart.GridDx(), chart.GridDy(), chart.XAxisPos(), chart.YAxisPos()),
              std::tuple(true, true, false, gsNone, 0.0, 0.0, xapBottom, yapLeft));
    EXPECT_EQ(std::tuple(chart.MouseAction(), chart.MouseCursorFixed(), chart.UseDataOf(),
                         chart.TextBkStyle(), chart.TextAlignment(), chart.TextFontStyle()),
              std::tuple(maNone, false, nullptr, tbClear, taCenter, TFontStyles{}));
    for (const std::string& text : {chart.Caption(), chart.IdAbscissa(), chart.IdOrdinate(),
                                    chart.ScaleInscriptX(), chart.ScaleInscriptY(), chart.UserTickTextX(),
                                    chart.UserTickTextY(), chart.BackGroundImg().Name()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(std::tuple(chart.BackGroundImg().IncludePath(), chart.BackGroundImg().FillMode()),
              std::tuple(false, bfStretch));
    // An empty chart still holds one item of type tkNone, which the count for tkEverything leaves
    // out.
    EXPECT_EQ(std::tuple(chart.GetItemCount(tkNone), chart.GetItemCount(tkEverything),
                         chart.GetTypeOfFirstItem(), chart.TickCountX(), chart.TickCountY()),
              std::tuple(1, 0, tkNone, 0, 0));
    for (const int kind : {1, 200}) EXPECT_TRUE(chart.GetClassVisib(kind));

    for (TCrossHair* crossHair :
         {&chart.CrossHair1(), &chart.CrossHair2(), &chart.CrossHair3(), &chart.CrossHair4()}) {
        EXPECT_EQ(std::tuple(crossHair->PosX(), crossHair->PosY(), crossHair->Color(), crossHair->Mode(),
                             crossHair->LineType(), crossHair->LineWid()),
                  std::tuple(0.0, 0.0, clBlack, chOff, psSolid, 1));
    }
    for (int number = 1; number <= 20; ++number) {
        const TTextLabel& label = chart.GetFTextLabel(number);
        EXPECT_EQ(std::tuple(label.PosX(), label.PosY(), label.AttachToData(), label.ColorBkg(),
                             label.ColorBorder(), label.ColorShadow(), label.ShadowDx(), label.ShadowDy(),
                             label.Transparent(), label.Alignment(), label.Mode(), label.Caption()),
                  std::tuple(0.0, 0.0, true, clWhite, clBlack, clGray, 3, 3, false, taCenter, tlOff, ""));
        EXPECT_EQ(label.Font(), chart.Font());
    }
    for (const TDTLabel* format : {&chart.DTXFormat(), &chart.DTYFormat()}) {
        EXPECT_EQ(
            std::tuple(format->TimeFormat(), format->DateSeparator(), format->TimeSeparator(),
                       format->YearLength(), format->MonthName(), format->DateOrder(), format->DateForTime()),
            std::tuple(tfHHMMSS, '-', ':', ylYYYY, true, doDDMMYY, dtOnePerDay));
    }

    // The mapping of the plot area, columns 50 to 230 and rows 128 up to 16.
    int column = 0;
    int row = 0;
    chart.R2M(0.5, 0.5, column, row);
    EXPECT_EQ(std::tuple(column, row), std::tuple(140, 72));
    chart.ZoomHistory(0);
    // Entry 0 holds the present range. Nothing has been zoomed yet, so the step before it is an
    // empty rectangle.
    EXPECT_EQ(chart.GetZoomStackEntry(0), (TRectDouble{0, 1, 1, 0}));
    EXPECT_EQ(chart.GetZoomStackEntry(-1), TRectDouble{});
}

TEST(NewChart, OnAFormInTheDesignerShowsTenUnitsOnEachAxis) {
    TComponent form;
    // The design state is set before the chart is constructed, because the range of ten is
    // expected straight after construction.
    form.SetDesigning(true);
    TZEzave chart(&form);
    EXPECT_EQ(std::tuple(chart.RangeLoX(), chart.RangeHiX(), chart.RangeLoY(), chart.RangeHiY()),
              std::tuple(0.0L, 10.0L, 0.0L, 10.0L));
    EXPECT_EQ(chart.GetZoomStackEntry(0), (TRectDouble{0, 10, 10, 0}));
}

TEST(ChartSettings, ABackgroundImageKeepsItsFolderOnlyWhenAskedTo) {
    TBakGndImg image;
    int changes = 0;
    image.OnChange = [&](TObject&) { ++changes; };
    const struct {
        bool includePath;
        const char* given;
        const char* kept;
    } cases[] = {{false, "/data/scans/back.bmp", "back.bmp"},
                 {false, "C:\\scans\\back.bmp", "back.bmp"},
                 {false, "C:back.bmp", "back.bmp"},
                 {true, "/data/scans/back.bmp", "/data/scans/back.bmp"}};
    for (const auto& [includePath, given, kept] : cases) {
        // The flag is written straight into the settings and the count is cleared afterwards, so
        // that the two expected changes come from the SetName calls alone. The second call reports
        // although the name is the same.
        image.Settings().includePath = includePath;
        changes = 0;
        image.SetName(given);
        image.SetName(given);
        EXPECT_EQ(image.Name(), kept) << given;
        EXPECT_EQ(changes, 2) << given;
    }
    changes = 0;
    // The last case left the whole path in place. Switching the flag off cuts it to back.bmp at
    // once, and switching it on again cannot bring the folder back.
    image.SetIncludePath(false);
    EXPECT_EQ(std::tuple(image.Name(), changes), std::tuple("back.bmp", 1));
    image.SetIncludePath(true);
    EXPECT_EQ(std::tuple(image.Name(), changes), std::tuple("back.bmp", 2));
}

TEST(ChartSettings, CrossHairsAndLabelsReportEveryCallAndLabelsKeepTheirOwnFont) {
    TCrossHair crossHair;
    TTextLabel label;
    int changes = 0;
    crossHair.OnChange = [&](TObject&) { ++changes; };
    label.OnChange = crossHair.OnChange;
    // The second round sets the values that the first has just set, and still each call reports:
    // five setters in two rounds make ten changes.
    for (int call = 0; call < 2; ++call) {
        crossHair.SetPosX(0);
        crossHair.SetMode(chOff);
        crossHair.SetLineWid(1);
        label.SetCaption("");
        label.SetShadowDx(3);
    }
    EXPECT_EQ(changes, 10);

    auto font = std::make_unique<TFont>();
    font->SetSize(31);
    label.SetFont(*font);
    // The label must hold a copy: the source font is changed to 7 and then destroyed, and the
    // label still reads 31.
    font->SetSize(7);
    font.reset();
    EXPECT_EQ(label.Font().Size(), 31);
}

TEST_F(Chart, SettersLimitOrIgnoreWhatTheyCannotUse) {
    // Numbers outside the limits move to the nearest one: 20 decimals become 12 and -7 become -3,
    // 0 and 15 ticks become 2 and 10, and 40 by 20 pixels become 110 by 58. A grid distance of NaN
    // and a least range of 1e-100 leave the old value in place.
    chart.SetDecPlaceX(20);
    chart.SetDecPlaceY(-7);
    chart.SetMinTickX(0);
    chart.SetMinTickY(15);
    chart.SetGridDx(-3);
    chart.SetGridDx(-5);
    chart.SetGridDx(NAN);
    chart.SetMinRangeX(1e-100);
    chart.SetBounds(0, 0, 40, 20);
    EXPECT_THAT((std::array{chart.DecPlaceX(), chart.DecPlaceY(), chart.MinTickX(), chart.MinTickY(),
                            chart.Width(), chart.Height()}),
                ElementsAre(12, -3, 2, 10, 110, 58));
    EXPECT_EQ(chart.GridDx(), -3);
    EXPECT_EQ(chart.MinRangeX(), 1e-10);
    // Choosing the time format also sets the decimals, here from -3 to 4, so a call for other
    // decimals has to follow it.
    chart.SetYLabelType(ftTime);
    EXPECT_EQ(chart.DecPlaceY(), 4);

    // The first argument is the number of the cross hair, 1 to 4. Numbers 5 and 0 change nothing
    // and read as 0, while number 4 takes the value 7.
    chart.SetCHPosX(5, 3);
    chart.SetCHPosY(0, 3);
    chart.SetCHPosY(4, 7);
    EXPECT_THAT((std::array{chart.GetCHPosX(0), chart.GetCHPosX(5), chart.GetCHPosY(5), chart.GetCHPosX(4),
                            chart.GetCHPosY(4), chart.CrossHair1().PosY()}),
                ElementsAre(0, 0, 0, 0, 7, 0));
}

TEST_F(Chart, AutoRedrawDecidesWhetherAChangeRepaints) {
    const test::TempFolder folder;
    // The cases run in order on one chart. The refused logarithmic scale has to come before
    // SetRange, which moves the range away from zero.
    const struct {
        std::function<void()> change;
        int withAutoRedraw, without;
    } cases[] = {
        {[&] { chart.SetLogScaleX(true); }, 1, 0},  // refused: the range begins at zero
        {[&] { chart.SetRangeLoX(NAN); }, 1, 0},
        {[&] { chart.SetCaption("a"); }, 1, 0},
        {[&] { chart.SetRange(1, 2, 3, 4); }, 1, 0},
        {[&] { chart.SetLRim(60); }, 1, 0},
        {[&] { chart.DTYFormat().SetDateOrder(doYYMMDD); }, 1, 0},
        {[&] { chart.BackGroundImg().SetFillMode(bfTile); }, 1, 0},
        {[&] { chart.SetShortTicksX(true); }, 0, 0},
        {[&] { chart.SetCHPosX(1, 2); }, 0, 0},
        {[&] { chart.SetClassicLayout(false); }, 1, 1},
        {[&] { chart.ZoomHistory(0); }, 1, 1},
        {[&] { chart.SetClassVisib(3, !chart.GetClassVisib(3)); }, 1, 1},
        {[&] { chart.SetClassVisib(3, chart.GetClassVisib(3)); }, 0, 0},
        {[&] { chart.LoadLinkedList(folder.Path("missing"), true); }, 1, 1},
        {[&] { chart.ShowGraf(); }, 0, 1},
    };
    for (const auto& entry : cases) {
        for (const bool autoRedraw : {true, false}) {
            // Switching the mode may itself paint, so the counter is cleared after it.
            chart.SetAutoRedraw(autoRedraw);
            paints = 0;
            entry.change();
            EXPECT_EQ(paints, autoRedraw ? entry.withAutoRedraw : entry.without) << &entry - cases;
        }
    }
}

TEST_F(Chart, TheNearestItemDependsOnTheMeasure) {
    chart.MarkAt(53, 5, kSquare);  // 3 units or 15 pixels from the centre
    chart.MarkAt(50, 7, kSquare);  // 2 units or 30 pixels
    // A unit is 5 pixels wide but 15 high, which is why the two measures pick different marks.
    double distance = 0;
    EXPECT_EQ(chart.FindNearestItemReal(50, 5, tkMarkAt, kAnyClass, distance), chart.GetLastItemLL());
    EXPECT_EQ(distance, 2);
    EXPECT_EQ(chart.FindNearestItemScreen(50, 5, tkMarkAt, kAnyClass, distance), chart.GetFirstItemLL());
    EXPECT_EQ(distance, 15);
}

TEST_F(Chart, WhatOneChartOfAGroupDrawsAllShow) {
    TZEzave second;
    TZEzave third;
    third.MarkAt(0, 0, kSquare);
    second.SetUseDataOf(&chart);
    // The second chart already borrows from the first, so the request is passed on to the real
    // owner and no chain of borrowers arises. The mark that the third drew on its own does not
    // come along: the shared list ends with one item.
    third.SetUseDataOf(&second);
    EXPECT_EQ(third.UseDataOf(), &chart);

    third.SetDataColor(clRed);
    third.MarkAt(0.5, 0.5, kSquare);
    third.ShowGraf();
    EXPECT_EQ(ShownAt(0.5, 0.5), clRed);
    EXPECT_EQ(second.Canvas().Pixels(140, 72), clRed);

    // Leaving the group gives this chart an empty list of its own and repaints it white, while the
    // shared mark stays with the owner.
    second.SetUseDataOf(nullptr);
    EXPECT_EQ(second.GetItemCount(tkMarkAt), 0);
    EXPECT_EQ(second.Canvas().Pixels(140, 72), clWhite);
    EXPECT_EQ(chart.GetItemCount(tkMarkAt), 1);
}

TEST_F(Chart, ARefusalToShareIsExplainedAndChangesNothing) {
    test::MessageBoxes messages;
    TZEzave sharers[4];
    for (TZEzave& sharer : sharers) sharer.SetUseDataOf(&chart);
    // Four sharers are the most that an owner takes. Asking again for the owner one already has is
    // no new share and raises no message.
    sharers[0].SetUseDataOf(&chart);
    EXPECT_THAT(messages.Take(), IsEmpty());

    TZEzave fifth;
    fifth.MarkAt(0, 0, kSquare);
    // Three refusals, each for its own reason: a chart with itself, a fifth sharer, whose request
    // sharers[1] passes on to its owner, and an owner whose data others are using.
    fifth.SetUseDataOf(&fifth);
    fifth.SetUseDataOf(&sharers[1]);
    chart.SetUseDataOf(&fifth);
    EXPECT_THAT(
        messages.Take(),
        ElementsAre("ZEzave: Cannot share data with myself", "ZEzave: Max. number of data shares exceeded",
                    "ZEzave: Cannot use foreign data. Other ZEzaves are using my own data."));
    EXPECT_EQ(fifth.GetItemCount(tkMarkAt), 1);
    EXPECT_EQ(chart.UseDataOf(), nullptr);
}

TEST(ChartGroup, MayBeDestroyedInAnyOrder) {
    // The array begins sorted, so next_permutation goes through all six orders, and its found
    // member turns false once it wraps round to the first.
    std::array order{0, 1, 2};
    do {
        std::array<std::unique_ptr<TZEzave>, 3> charts;
        for (auto& chart : charts) chart = std::make_unique<TZEzave>();
        charts[1]->SetUseDataOf(charts[0].get());
        charts[2]->SetUseDataOf(charts[0].get());
        charts[order[0]]->MarkAt(0.1, 0.1, kSquare);
        // The list must outlive whichever chart goes first, the owner included. Both marks counted
        // at the end were drawn by charts that are gone by then.
        charts[order[0]].reset();

        TZEzave& last = *charts[order[2]];
        charts[order[1]]->MarkAt(0.5, 0.5, kSquare);
        charts[order[1]]->ShowGraf();
        EXPECT_EQ(last.Canvas().Pixels(140, 72), clBlack);
        charts[order[1]].reset();
        last.ShowGraf();
        EXPECT_EQ(last.GetItemCount(tkMarkAt), 2);
        EXPECT_EQ(last.UseDataOf(), nullptr);
    } while (std::ranges::next_permutation(order).found);
}

TEST(ChartForm, GivesBackEveryProperty) {
    test::ExpectPropertiesSurviveAForm<TZEzave>(
        {{"RangeLoY", QByteArray("0.25")}, {"BackGroundImg_Name", QVariant()}, {"UseDataOf", QVariant()}});
}

TEST(ChartForm, GivesBackValuesThatDependOnEachOther) {
    QWidget form;
    TZEzave sharer(&form);
    TZEzave owner(&form);
    sharer.setObjectName("sharer");
    owner.setObjectName("owner");
    sharer.SetUseDataOf(&owner);
    sharer.SetLRim(5);
    sharer.SetBounds(0, 0, 80, 80);
    // The order matters from here on: the least range is lowered before the range is set, the
    // range is positive before the logarithmic scale is asked for, and the decimals follow the
    // time format, which would set them to 4. Loading has to end with the same values.
    sharer.SetMinRangeX(1e-30);
    sharer.SetRange(1e-20, 1, 1e-15, 60);
    sharer.SetLogScaleX(true);
    sharer.SetYLabelType(ftTime);
    sharer.SetDecPlaceY(2);

    const test::Reloaded<TZEzave> loaded(sharer, owner);
    EXPECT_EQ(loaded->UseDataOf(), &loaded[1]);
    // The step before the present range is empty, so loading has not counted as a zoom.
    EXPECT_EQ(loaded->GetZoomStackEntry(-1), TRectDouble{});
    EXPECT_EQ(loaded->GetZoomStackEntry(0), sharer.GetZoomStackEntry(0));
    EXPECT_EQ(loaded->Width(), 80);
    EXPECT_EQ(loaded->RangeLoX(), sharer.RangeLoX());
    EXPECT_EQ(loaded->RangeHiX(), sharer.RangeHiX());
    EXPECT_TRUE(loaded->LogScaleX());
    EXPECT_EQ(loaded->DecPlaceY(), 2);
}

TEST(ChartForm, AnIsometricFormKeepsTheScalesEqual) {
    TZEzave byCode;
    byCode.SetRangeHiX(10);
    byCode.SetRangeHiY(10);
    byCode.SetIsometric(true);
    TZEzave otherOrder;
    otherOrder.SetIsometric(true);
    otherOrder.SetRangeHiX(10);
    otherOrder.SetRangeHiY(10);
    const auto spanRatio = [](const TZEzave& chart) {
        return (chart.RangeHiY() - chart.RangeLoY()) / (chart.RangeHiX() - chart.RangeLoX());
    };
    // Equal scales make the ratio of the spans that of the plot area: 113 rows over 181 columns,
    // both edges counted, give 0.624. The ratio of 112 to 180 would be 0.622, outside the
    // tolerance.
    EXPECT_NEAR(spanRatio(byCode), 0.624, 0.001);
    EXPECT_DOUBLE_EQ(spanRatio(otherOrder), spanRatio(byCode));

    // A form written with both ranges at 10 and the switch on, as a hand or another tool may write it.
    TZEzave square;
    square.SetRangeHiX(10);
    square.SetRangeHiY(10);
    QByteArray form = test::SaveForm({&square});
    const QByteArray off = R"(<property name="Isometric"><bool>false</bool>)";
    // Without this check, a change in how the form is written would make the replacement do
    // nothing, and the chart would be loaded with the switch off.
    ASSERT_TRUE(form.contains(off));
    form.replace(off, R"(<property name="Isometric"><bool>true</bool>)");
    const auto loaded = test::LoadForm(form, [](QWidget* parent) { return new TZEzave(parent); });
    EXPECT_DOUBLE_EQ(spanRatio(*loaded->findChild<TZEzave*>()), spanRatio(byCode));

    // The shadow narrows the plot area, whichever is set first.
    byCode.SetShadowWidth(12);
    TZEzave shadowFirst;
    shadowFirst.SetShadowWidth(12);
    shadowFirst.SetRangeHiX(10);
    shadowFirst.SetRangeHiY(10);
    shadowFirst.SetIsometric(true);
    EXPECT_DOUBLE_EQ(spanRatio(byCode), spanRatio(shadowFirst));
}

TEST(ChartForm, MayGiveItsValuesInAnyOrder) {
    const test::TempFolder folder;
    const std::string image = folder.Path("back.bmp");
    TBitmap(4, 4).SaveToFile(image);
    TZEzave chart;
    // Until EndLoading the values may contradict each other: the logarithmic scales are asked for
    // while both ranges still begin at zero, the upper end of 2e-15 comes before the least range
    // that allows it, and the decimals precede the time format. What counts is the final state, so
    // X becomes logarithmic and Y, from 0 to 1, does not.
    chart.BeginLoading();
    chart.setProperty("BackGroundImg_Name", QByteArray::fromStdString(image));
    chart.setProperty("BackGroundImg_IncludePath", true);
    chart.SetLogScaleX(true);
    chart.SetLogScaleY(true);
    chart.SetRangeHiX(2e-15);
    chart.SetRangeLoX(1e-15);
    chart.SetMinRangeX(1e-20);
    chart.SetDecPlaceX(2);
    chart.SetXLabelType(ftTime);
    chart.SetRangeHiY(NAN);
    chart.EndLoading();
    EXPECT_EQ(chart.BackGroundImg().Name(), image);
    EXPECT_TRUE(chart.LogScaleX());
    EXPECT_EQ(chart.RangeLoX(), 1e-15);
    EXPECT_EQ(chart.RangeHiX(), 2e-15);
    EXPECT_EQ(chart.DecPlaceX(), 2);
    EXPECT_FALSE(chart.LogScaleY()) << "its range begins at zero";
    EXPECT_EQ(chart.RangeHiY(), 1);
}

}  // namespace
}  // namespace orv::zezave
