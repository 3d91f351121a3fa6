/*
 * Checks the list of drawn items and the queries that run over it. Fill turns a table of samples
 * into appended items, and LinkedXs reads them back while checking the links, so that most list
 * tests compare just a row of X values. The later tests hand the first item to the LL functions,
 * which walk on from there. Samples are chosen so that an item wrongly taken in or left out
 * changes the expected numbers.
 */
#include <orv/charts/common/listqueries.h>

#include <gmock/gmock.h>

#include <limits>

namespace orv {
namespace {

using namespace zezave;
using testing::ElementsAre;
using List = DisplayList<ItemType>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a row leaves out is 0, so {tkMarkAt, 7, 0} is a point of class 0, and the fifth number
// after the kind is the class.
struct Sample {
    ItemType kind;
    double x, y, x2 = 0, y2 = 0;
    std::uint8_t classNumber = 0;
};

// Appends without clearing, so a test can call it again to put further items behind the first
// ones.
void Fill(List& list, const std::vector<Sample>& samples) {
    for (const Sample& sample : samples) {
        TDrawCan& item = list.Append(sample.kind);
        item.X = sample.x;
        item.Y = sample.y;
        item.X2 = sample.x2;
        item.Y2 = sample.y2;
        item.ClassNum = sample.classNumber;
    }
}

/// The X of each item, after checking that the links agree in both directions.
std::vector<double> LinkedXs(const List& list) {
    std::vector<double> xs;
    const TDrawCan* previous = nullptr;
    for (const TDrawCan& item : ItemsFrom(list.FirstItem())) {
        EXPECT_EQ(item.Prev, previous);
        previous = &item;
        xs.push_back(item.X);
    }
    // In an empty list `previous` is still null, so LastItem() must be null as well.
    EXPECT_EQ(list.LastItem(), previous);
    EXPECT_EQ(list.TailItem()->Next, nullptr);
    // One tkNone is expected even in an empty list, though no test appends one.
    EXPECT_EQ(list.Count(tkNone), 1);
    return xs;
}

TEST(DisplayList, KeepsAddressesWhileItGrowsAndClearsReusedRecords) {
    List list;
    Fill(list, {{tkLine, 1, 2, 3, 4, 5}, {tkMarkAt, 7, 0}});
    const TDrawCan* const mark = list.LastItem();
    list.RemoveFirst();
    // The removed line had X2 = 3, so a record reused without clearing would show here.
    for (int i = 0; i < 50'000; ++i) ASSERT_EQ(list.Append(tkLineto).X2, 0);
    // Compares addresses: the pointer was taken before 50,000 items were added and must still be
    // the item in the list.
    EXPECT_EQ(list.FirstItem(), mark);
    EXPECT_EQ(mark->X, 7);
    EXPECT_EQ(LinkedXs(list).size(), 50'001u);
    EXPECT_EQ(list.Count(tkLineto), 50'000);

    list.Clear();
    EXPECT_TRUE(LinkedXs(list).empty());
    EXPECT_EQ(list.Count(tkLineto), 0);
}

TEST(DisplayList, RemovalsKeepLinksCountsAndTheUnshownMarker) {
    List list;
    // Removing from an empty list must do nothing.
    list.RemoveFirst();
    list.RemoveLast();
    Fill(list, {{tkMarkAt, 1, 0, 0, 0, 5}, {tkMarkAt, 2, 0}});
    list.MarkShown();
    Fill(list, {{tkLine, 3, 0, 0, 0, 5}, {tkLine, 4, 0, 0, 0, 5}, {tkText, 5, 0}, {tkText, 6, 0}});

    // kAnyClass is no class to remove; it must not empty the list.
    EXPECT_EQ(list.RemoveClass(kAnyClass), 0);
    // Removes 1, 3 and 4. Item 3 was the first unshown one, so the marker has to move past 4 to 5.
    EXPECT_EQ(list.RemoveClass(5), 3);
    EXPECT_THAT(LinkedXs(list), ElementsAre(2, 5, 6));
    EXPECT_EQ(list.FirstUnshownItem()->X, 5);
    EXPECT_EQ(list.Count(tkLine), 0);

    const TDrawCan foreign{};
    const TDrawCan* const removed = list.FirstUnshownItem();
    const TDrawCan* const tail = list.TailItem();
    // Only the first of these calls may have an effect: the others pass an item already removed, a
    // record that was never in the list, and the tail. That leaves 2 and 6, of which RemoveLast
    // takes 6.
    for (const TDrawCan* item : {removed, removed, &foreign, tail}) list.Remove(item);
    list.RemoveLast();
    EXPECT_THAT(LinkedXs(list), ElementsAre(2));
    // With nothing left to show, the marker stands at the tail.
    EXPECT_EQ(list.FirstUnshownItem(), list.TailItem());
}

TEST(DisplayList, ReplaceMovesTheCountAndRefusesTheTailAndKindsThatNoItemHas) {
    List list;
    Fill(list, {{tkMarkAt, 1, 0}, {tkMarkAt, 2, 0}});
    TDrawCan params;
    params.X = 9;
    // The first item must keep its X of 1, as these values are no kinds that an item can have;
    // tkEverything and tkNotMoveTo are filters for the queries.
    for (const ItemType kind : {tkNone, tkEverything, tkNotMoveTo, ItemType{200}}) {
        params.ElemType = kind;
        list.Replace(*list.FirstItem(), params);
    }
    // The kind is valid from here on, so a refusal can only be due to the tail.
    params.ElemType = tkText;
    list.Replace(*list.TailItem(), params);
    EXPECT_THAT(LinkedXs(list), ElementsAre(1, 2));

    list.Replace(*list.FirstItem(), params);
    EXPECT_THAT(LinkedXs(list), ElementsAre(9, 2));
    // The replaced item leaves the count of its old kind, 2 - 1 = 1, and enters that of its new
    // one.
    EXPECT_EQ(list.Count(tkMarkAt), 1);
    EXPECT_EQ(list.Count(tkText), 1);
    // Asking for the count of an unknown kind must give 0.
    EXPECT_EQ(list.Count(ItemType{200}), 0);
}

TEST(ItemText, KeepsFifteenBytesAndWholeCharacters) {
    // The limit is 15 bytes. In UTF-8 the micro sign takes two and the euro sign three: behind 13
    // digits and letters the first just fits, 13 + 2 = 15, while the second would need 16 and is
    // dropped whole. A stray byte such as E4 counts as a character of its own.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"0123456789abcdefghij", "0123456789abcde"},
        {"0123456789abcµx", "0123456789abcµ"},
        {"0123456789abcdµ", "0123456789abcd"},
        {"0123456789abc€", "0123456789abc"},
        {"0123456789abcd\xE4xy", "0123456789abcd\xE4"},
        {"0123456789abcde\xB5", "0123456789abcde"}};
    // The temporary ItemText lives until the end of the full expression, so the view is still
    // valid when it is compared.
    for (const auto& [text, kept] : cases) EXPECT_EQ(std::string_view(ItemText() = text), kept);
}

TEST(ListQueries, ExtentsCoverWhatCanBeShownPlusTheMargin) {
    // The margin is a percentage of the span: 10 on x from 0 to 10 adds 1 at each end. On a
    // logarithmic axis it is taken in decades: 1 to 100 spans two, so 10 percent moves the ends to
    // 10^-0.2 = 0.631 and 10^2.2 = 158.5, and x values of 0 or below are left out. A single point
    // gets 1 on either side, or a decade where that would reach below 0: 0.5 gives 0.05 to 5. The
    // span of the huge line overflows, so its ends stop at RcMaxDouble.
    const struct {
        const char* what;
        std::vector<Sample> items;
        double margin;
        bool logX;
        Extents expected;
    } cases[] = {
        {"empty", {}, 10, false, {-1, -1, 1, 1}},
        {"offsets only", {{tkLineRelPix, 50, 50}}, 10, true, {0.1, -1, 10, 1}},
        {"one point", {{tkMarkAt, 5, 5}}, 10, true, {4, 4, 6, 6}},
        {"one small point", {{tkMarkAt, 0.5, 0.5}}, 0, true, {0.05, -0.5, 5, 1.5}},
        {"second point", {{tkArrow, 0, 0, 10, -20}}, 10, false, {-1, -22, 11, 2}},
        {"ellipse", {{tkEllipse, 0, 0, 2, 1}}, 0, false, {-2, -1, 2, 1}},
        {"logarithmic",
         {{tkLine, 1, 0, 100, 1}, {tkMarkAt, 0, 0}, {tkMarkAt, -3, 0}},
         10,
         true,
         {0.6309573444801932, -0.1, 158.48931924611142, 1.1}},
        {"not finite",
         {{tkLine, 1, 2, 3, 4}, {tkLine, kNaN, kInfinity, -kInfinity, kNaN}},
         0,
         false,
         {1, 2, 3, 4}},
        {"huge", {{tkLine, -1e308, 0, 1e308, 1}}, 50, false, {-RcMaxDouble, -0.5, RcMaxDouble, 1.5}},
    };
    for (const auto& [what, items, margin, logX, expected] : cases) {
        SCOPED_TRACE(what);
        List list;
        Fill(list, items);
        const Extents found = LLCalcExtents(list.FirstItem(), margin, logX, false);
        EXPECT_NEAR(found.minX, expected.minX, 1e-12);
        EXPECT_NEAR(found.minY, expected.minY, 1e-12);
        EXPECT_NEAR(found.maxX, expected.maxX, 1e-12);
        EXPECT_NEAR(found.maxY, expected.maxY, 1e-12);
    }
}

TEST(ListQueries, FindMinMaxLeavesOutTheBorderThatMarkingIncludes) {
    List list;
    Fill(list, {{tkMarkAt, 0, 5},
                {tkMoveTo, 2, 3},
                {tkLine, 20, 20, 7, 8},
                {tkMoveRelPix, 1, 1},
                {tkEllipse, 4, 4, 9, 9}});
    // The mark lies on the border and is left out. The line counts by its inner end (7, 8) alone.
    // The offsets (1, 1) and the half axes (9, 9) are no positions and would otherwise widen the
    // result.
    const Extents found = LLFindMinMax(list.FirstItem(), {0, 0, 10, 10});
    EXPECT_THAT((std::array{found.minX, found.minY, found.maxX, found.maxY}), ElementsAre(2, 3, 7, 8));
    // A window with its sides swapped contains nothing, so the maximum keeps its starting value.
    EXPECT_EQ(LLFindMinMax(list.FirstItem(), {10, 0, 0, 10}).maxX, -RcMaxDouble);

    // Marking with kAnyClass, or with the kind tkNone, changes no item.
    EXPECT_EQ(LLMarkItemsInWindow(list.FirstItem(), {0, 0, 10, 10}, tkEverything, kAnyClass), 0);
    EXPECT_EQ(LLMarkItemsInWindow(list.FirstItem(), {0, 0, 10, 10}, tkNone, 1), 0);
    // Here swapped sides are accepted. The mark on the border and the ellipse are taken; the line
    // is not, as one end lies outside, and tkNotMoveTo excludes the move.
    EXPECT_EQ(LLMarkItemsInWindow(list.FirstItem(), {10, 10, 0, 2}, tkNotMoveTo, 3), 2);
    LLMarkAllItems(list.FirstItem(), tkLine, 4);
    LLMarkAllItems(list.FirstItem(), tkEverything, kAnyClass);
    std::vector<int> classes;
    for (const TDrawCan& item : ItemsFrom(list.FirstItem())) classes.push_back(item.ClassNum);
    EXPECT_THAT(classes, ElementsAre(3, 0, 4, 0, 3));
}

TEST(ListQueries, ScalingMovesPointsButOnlyStretchesHalfAxesAndSparesOffsets) {
    List list;
    Fill(list, {{tkLine, 1, 1, 2, 2, 7},
                {tkEllipse, 1, 1, 2, 2, 7},
                {tkLineRelPix, 1, 1, 0, 0, 7},
                {tkLine, 1, 1, 2, 2}});
    // The factors mean x * 2 + 10 and y * 3 + 100, so (1, 1) becomes (12, 103). The half axes (2,
    // 2) are only multiplied, to (4, 6). The last line has class 0 and stays.
    LLScaleSelectedItems(list.FirstItem(), {2, 10, 3, 100}, 7);
    std::vector<std::array<double, 4>> points;
    for (const TDrawCan& item : ItemsFrom(list.FirstItem()))
        points.push_back({item.X, item.Y, item.X2, item.Y2});
    EXPECT_THAT(points, ElementsAre(ElementsAre(12, 103, 14, 106), ElementsAre(12, 103, 4, 6),
                                    ElementsAre(1, 1, 0, 0), ElementsAre(1, 1, 2, 2)));
}

TEST(ListQueries, TheNearestItemIsTheFirstOfItsKindAndClass) {
    List list;
    // The first mark has no usable distance and must be skipped. The last two items are both 5
    // away from the origin, so the order decides between them.
    Fill(list, {{tkMarkAt, kNaN, 0}, {tkMoveTo, 0, 0}, {tkLineto, 3, 4}, {tkMarkAt, -3, 4, 0, 0, 2}});
    const struct {
        ItemType kind;
        std::uint8_t classNumber;
        double x, distance;
    } cases[] = {{tkEverything, kAnyClass, 0, 0}, {tkNotMoveTo, kAnyClass, 3, 5}, {tkEverything, 2, -3, 5}};
    double found = 0;
    for (const auto& [kind, classNumber, x, distance] : cases) {
        EXPECT_EQ(LLFindNearestItemReal(list.FirstItem(), 0, 0, kind, classNumber, found)->X, x);
        EXPECT_EQ(found, distance);
    }
    EXPECT_EQ(LLFindNearestItemReal(list.FirstItem(), 0, 0, tkNone, kAnyClass, found), nullptr);
    // Without a match the distance is set too, and does not keep the 5 of the last case.
    EXPECT_EQ(found, std::sqrt(RcMaxDouble));
}

}  // namespace
}  // namespace orv
