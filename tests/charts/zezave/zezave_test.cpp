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

TEST_F(Chart, SettersLimitOrIgnoreWhatTheyCannotUse) {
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
    chart.SetYLabelType(ftTime);
    EXPECT_EQ(chart.DecPlaceY(), 4);
}

TEST_F(Chart, AutoRedrawDecidesWhetherAChangeRepaints) {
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
        {[&] { chart.ShowGraf(); }, 0, 1},
    };
    for (const auto& entry : cases) {
        for (const bool autoRedraw : {true, false}) {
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
    third.SetUseDataOf(&second);
    EXPECT_EQ(third.UseDataOf(), &chart);

    third.SetDataColor(clRed);
    third.MarkAt(0.5, 0.5, kSquare);
    third.ShowGraf();
    EXPECT_EQ(ShownAt(0.5, 0.5), clRed);
    EXPECT_EQ(second.Canvas().Pixels(140, 72), clRed);

    second.SetUseDataOf(nullptr);
    EXPECT_EQ(second.GetItemCount(tkMarkAt), 0);
    EXPECT_EQ(second.Canvas().Pixels(140, 72), clWhite);
    EXPECT_EQ(chart.GetItemCount(tkMarkAt), 1);
}

TEST_F(Chart, ARefusalToShareIsExplainedAndChangesNothing) {
    test::MessageBoxes messages;
    TZEzave sharers[4];
    for (TZEzave& sharer : sharers) sharer.SetUseDataOf(&chart);
    sharers[0].SetUseDataOf(&chart);
    EXPECT_THAT(messages.Take(), IsEmpty());

    TZEzave fifth;
    fifth.MarkAt(0, 0, kSquare);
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
    std::array order{0, 1, 2};
    do {
        std::array<std::unique_ptr<TZEzave>, 3> charts;
        for (auto& chart : charts) chart = std::make_unique<TZEzave>();
        charts[1]->SetUseDataOf(charts[0].get());
        charts[2]->SetUseDataOf(charts[0].get());
        charts[order[0]]->MarkAt(0.1, 0.1, kSquare);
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
    sharer.SetMinRangeX(1e-30);
    sharer.SetRange(1e-20, 1, 1e-15, 60);
    sharer.SetLogScaleX(true);
    sharer.SetYLabelType(ftTime);
    sharer.SetDecPlaceY(2);

    const test::Reloaded<TZEzave> loaded(sharer, owner);
    EXPECT_EQ(loaded->UseDataOf(), &loaded[1]);
    EXPECT_EQ(loaded->GetZoomStackEntry(-1), TRectDouble{});
    EXPECT_EQ(loaded->GetZoomStackEntry(0), sharer.GetZoomStackEntry(0));
    EXPECT_EQ(loaded->Width(), 80);
    EXPECT_EQ(loaded->RangeLoX(), sharer.RangeLoX());
    EXPECT_EQ(loaded->RangeHiX(), sharer.RangeHiX());
    EXPECT_TRUE(loaded->LogScaleX());
    EXPECT_EQ(loaded->DecPlaceY(), 2);
}

TEST(ChartForm, MayGiveItsValuesInAnyOrder) {
    const test::TempFolder folder;
    const std::string image = folder.Path("back.bmp");
    TBitmap(4, 4).SaveToFile(image);
    TZEzave chart;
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
