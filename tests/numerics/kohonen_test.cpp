#include <orv/numerics/kohonen.h>
#include <orv/runtime/random.h>
#include <orv/runtime/stream.h>

#include <climits>
#include <limits>
#include <sstream>

#include "analysis_support.h"
#include "support/tempfolder.h"

namespace orv::test {
namespace {

bool Read(TKohonen& map, const std::string& elements) {
    std::istringstream file("<kohonen sig=\"Velkarist\">\r\n" + elements);
    return map.ReadFromOpenXMLFile(file, "");
}

std::string TextOf(const TKohonen& map, std::string_view id = "") {
    std::ostringstream file;
    map.WriteToOpenXMLFile(file, false, id);
    return file.str();
}

void SetUpMap(TKohonen& map, int sizeX, int sizeY, const TMatrix& data) {
    map.SetSizeX(sizeX);
    map.SetSizeY(sizeY);
    map.SetDataMat(data);
}

std::pair<int, int> CellOf(const TKohonen& map, const TVector& input) {
    std::pair<int, int> cell;
    double distance = 0;
    map.ApplyIt(input, cell.first, cell.second, distance);
    return cell;
}

TEST(TKohonen, StartsAsOneRandomCellAndTrainsAllButTheLastStep) {
    TKohonen map;
    EXPECT_EQ(std::tuple(map.SizeX(), map.SizeY(), map.NrOfInSens(), map.InitialNeighbors(),
                         map.NrOfTrnSteps(), map.InitialAlpha(), map.Cyclic(), map.Comment()),
              std::tuple(1, 1, 1, 2, 200, 1.0, false, ""));
    EXPECT_GE(map.GetWeight(1, 1, 1), -0.1);
    EXPECT_LT(map.GetWeight(1, 1, 1), 0.1);

    Numbers percents;
    map.OnFeedback = [&](TObject&, double percent) { percents.push_back(percent); };
    map.Trainit();
    ASSERT_EQ(percents.size(), 199u);
    EXPECT_EQ(std::tuple(percents.front(), percents[1], percents.back()), std::tuple(0.5, 1.0, 99.5));
    EXPECT_EQ(map.CurrentStep(), 200);

    // Beyond the end the schedule runs on with the square of a negative remainder.
    ASSERT_TRUE(Read(map, "<currentstep>250</currentstep></kohonen>"));
    map.ContinueTraining();
    EXPECT_EQ(std::tuple(percents.back(), map.CurrentAlpha(), map.CurrentNeighbors(), map.CurrentStep()),
              std::tuple(125.0, 0.0625, 1, 251));
}

TEST(TKohonen, DrawsItsWeightsInOrderAndClearsThemWithANewSize) {
    TKohonen map;
    SetUpMap(map, 2, 2, TMatrix(2, 1));
    SetRandSeed(3);
    map.SetWeigtsToRandom();
    map.SetSizeX(0);
    map.SetNrOfInSens(-1);
    UniformGenerator random(3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(map.GetWeight(1 + i / 4, 1 + i / 2 % 2, 1 + i % 2), (random.Next() - 0.5) * 0.2);
    }
    map.SetSizeY(3);
    EXPECT_EQ(map.GetWeight(1, 1, 1), 0);
}

TEST(TKohonen, AStepMovesEachCellByItsExcessOverTheWinner) {
    TKohonen map;
    SetUpMap(map, 4, 1, {{5}, {NAN}});
    ASSERT_TRUE(Read(map, R"(<maxsteps>2</maxsteps><currentstep>1</currentstep><maxalpha>2</maxalpha>
        <cell ix="2" iy="1" is="1">2</cell></kohonen>)"));
    map.ContinueTraining();
    // The rate is 2 / 4 and the reach 1. The winner is 3 away and its neighbours 5: an excess of 4 squared.
    EXPECT_TRUE(Agree(Numbers{map.GetWeight(1, 1, 1), map.GetWeight(2, 1, 1), map.GetWeight(3, 1, 1),
                              map.GetWeight(4, 1, 1)},
                      {0.5, 3.5, 0.5, 0}));
}

TEST(TKohonen, TheSquareIsClippedOrWrapsAroundWithoutMeetingItself) {
    const struct {
        int sizeX, sizeY, neighbors;
        bool cyclic;
        std::string_view moved;
    } cases[] = {{5, 4, 2, false, "###../###../###../...../"},
                 {5, 5, 2, true, "##..#/##..#/...../...../##..#/"},
                 {3, 4, 9, true, "#../#../.../#../"},
                 {2, 2, INT_MAX, false, "##/##/"},
                 {2, 2, -1, false, "../../"},
                 {4, 1, INT_MIN, true, "#.../"}};
    for (const auto& [sizeX, sizeY, neighbors, cyclic, moved] : cases) {
        TKohonen map;
        SetUpMap(map, sizeX, sizeY, {{1}});
        map.SetInitialNeighbors(neighbors);
        map.SetCyclic(cyclic);
        map.OnFeedback = [&](TObject&, double) { map.AbortTraining(); };
        map.ContinueTraining();
        std::string picture;
        for (int y = 1; y <= sizeY; ++y, picture += '/') {
            for (int x = 1; x <= sizeX; ++x) picture += map.GetWeight(x, y, 1) != 0 ? '#' : '.';
        }
        EXPECT_EQ(picture, moved);
    }
}

TEST(TKohonen, ReportsAShrinkingScheduleAndCanBeStoppedAndResumed) {
    TKohonen map;
    map.SetNrOfTrnSteps(4);
    map.SetInitialNeighbors(7);
    Numbers seen;
    map.OnFeedback = [&](TObject&, double percent) {
        seen.insert(seen.end(), {percent, map.CurrentAlpha(), 1.0 * map.CurrentNeighbors()});
        if (percent == 25) map.AbortTraining();
    };
    map.Trainit();
    EXPECT_EQ(map.CurrentStep(), 2);
    map.AbortTraining();
    map.ContinueTraining();
    EXPECT_EQ(seen, Numbers({25, 0.5625, 4, 50, 0.25, 2, 75, 0.0625, 1}));

    seen.clear();
    map.ContinueTraining();
    map.SetNrOfTrnSteps(0);
    map.Trainit();
    EXPECT_EQ(seen, Numbers({100, 0, 1, 100, 0, 1}));
}

TEST(TKohonen, SeparatesRowsInTheUnitsOfTheDataDespiteAConstantInput) {
    const TMatrix data{{1000, 100, 0.1}, {2000, 100, 0.1}, {1000, 100, 0.3}, {2000, 100, 0.3}};
    TKohonen map;
    SetUpMap(map, 6, 6, data);
    map.StandardizeData();
    SetRandSeed(1);
    map.Trainit();
    for (int row = 1; row <= 4; ++row) {
        const auto [x, y] = CellOf(map, TVector(data.Row(row)));
        for (int k = 1; k <= 3; ++k) EXPECT_NEAR(map.GetWeight(x, y, k), data(k, row), 1e-3 * data(k, row));
    }
    EXPECT_EQ(map.GetWeight(0, 0, 1), 1500);
}

TEST(TKohonen, OfEqualCellsTheLowerColumnWins) {
    TKohonen map;
    ASSERT_TRUE(Read(map, R"(<sizex>2</sizex><sizey>2</sizey><meanstddev ix="1">2,5 1,25</meanstddev>
        <cell ix="2" iy="1" is="1">2</cell><cell ix="1" iy="2" is="1">2</cell></kohonen>)"));
    int x = 0;
    int y = 0;
    double distance = 0;
    map.ApplyIt({8.75}, x, y, distance);
    EXPECT_EQ(std::tuple(x, y, distance), std::tuple(1, 2, 9.0));
    EXPECT_EQ(map.GetWeight(x, y, 1), 5);
}

TEST(KohonenFile, IsWrittenAsItIsRead) {
    const std::string text =
        "\r\n<!-- TKohonen / Orvelle -->\r\n"
        "<kohonen sig=\"Velkarist\" vers=\"6.0\" id=\"Net\">\r\n"
        "<comment>a < b</comment>\r\n<sizex>2</sizex>\r\n<sizey>1</sizey>\r\n<nrinsens>2</nrinsens>\r\n"
        "<maxneighb>3</maxneighb>\r\n<maxsteps>50</maxsteps>\r\n"
        "<maxalpha> 5.00000000000000E-0001</maxalpha>\r\n"
        "<currentstep>7</currentstep>\r\n<cyclic>TRUE</cyclic>\r\n"
        "<meanstddev ix=\"1\">-1.25000000000000E+0001  8.00000000000000E-0001</meanstddev>\r\n"
        "<meanstddev ix=\"2\"> 0.00000000000000E+0000  1.00000000000000E+0100</meanstddev>\r\n"
        "<cell ix=\"1\" iy=\"1\" is=\"1\"> 1.00000000000000E+0000</cell>\r\n"
        "<cell ix=\"1\" iy=\"1\" is=\"2\"> 0.00000000000000E+0000</cell>\r\n"
        "<cell ix=\"2\" iy=\"1\" is=\"1\">-1.23456789012345E-0007</cell>\r\n"
        "<cell ix=\"2\" iy=\"1\" is=\"2\"> 4.00000000000000E+0000</cell>\r\n"
        "</kohonen>\r\n";
    std::istringstream file(TextOf(TKohonen(), "other") + text);
    TKohonen map;
    ASSERT_TRUE(map.ReadFromOpenXMLFile(file, "NET"));
    EXPECT_EQ(TextOf(map, "Net"), text);

    const TempFolder folder;
    TKohonen copy;
    EXPECT_FALSE(copy.LoadFromXMLFile(folder.Path("map.xml"), ""));
    map.SaveAsXMLFile(folder.Path("map.xml"), "Net");
    EXPECT_FALSE(copy.LoadFromXMLFile(folder.Path("map.xml"), "other"));
    EXPECT_TRUE(copy.LoadFromXMLFile(folder.Path("map.xml"), ""));
    EXPECT_EQ(TextOf(copy), TextOf(map));
}

// Trained weights need up to 17 digits; values that 15 digits hold keep the width of 23 characters.
TEST(KohonenFile, KeepsEveryDigitOfTheWeightsAndTheLargestDoubles) {
    TKohonen map;
    SetUpMap(map, 4, 3,
             {{5.1, 3.5, 1.4}, {4.9, 3.0, 1.4}, {7.0, 3.2, 4.7}, {6.3, 3.3, 6.0}, {5.8, 2.7, 5.1}});
    map.StandardizeData();
    SetRandSeed(8);
    map.Trainit();
    std::istringstream file(TextOf(map));
    TKohonen copy;
    ASSERT_TRUE(copy.ReadFromOpenXMLFile(file, ""));
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 3; ++y) {
            for (int k = 1; k <= 3; ++k) ASSERT_EQ(copy.GetWeight(x, y, k), map.GetWeight(x, y, k));
        }
    }
    EXPECT_EQ(TextOf(copy), TextOf(map));

    constexpr double kLargest = std::numeric_limits<double>::max();
    TKohonen extremes;
    ASSERT_TRUE(Read(extremes, R"(<sizex>1</sizex><sizey>1</sizey><nrinsens>3</nrinsens>
        <maxalpha>1.2572796164037896</maxalpha>
        <cell ix="1" iy="1" is="1">1.7976931348623157E+0308</cell>
        <cell ix="1" iy="1" is="2">-1.7976931348623157E+0308</cell>
        <cell ix="1" iy="1" is="3">0.1</cell></kohonen>)"));
    EXPECT_EQ(std::tuple(extremes.GetWeight(1, 1, 1), extremes.GetWeight(1, 1, 2), extremes.InitialAlpha()),
              std::tuple(kLargest, -kLargest, 1.2572796164037896));
    const std::string text = TextOf(extremes);
    for (const std::string_view written :
         {"<maxalpha> 1.2572796164037896E+0000</maxalpha>", ">-1.7976931348623157E+0308</cell>",
          "> 1.7976931348623157E+0308</cell>", "> 1.00000000000000E-0001</cell>"}) {
        EXPECT_NE(text.find(written), std::string::npos) << written;
    }
}

TEST(KohonenFile, TakesOnlyTrueForCyclicAndOnlyCellsInsideTheMap) {
    const std::pair<std::string_view, bool> words[] = {
        {"True", true}, {"TRUE", true}, {" TRUE", false}, {"yes", false}, {"", false}};
    for (const auto& [word, cyclic] : words) {
        TKohonen map;
        map.SetCyclic(!cyclic);
        ASSERT_TRUE(Read(map, "<cyclic>" + std::string(word) + "</cyclic></kohonen>"));
        EXPECT_EQ(map.Cyclic(), cyclic) << word;
    }

    TKohonen map;
    ASSERT_TRUE(Read(map, R"(<sizex>3</sizex><sizey>3</sizey><nrinsens>4</nrinsens>
        <cell ix="3" iy="3" is="4">7</cell><cell ix="3" iy="3" is="5">9</cell>
        <cell ix="4" iy="1" is="1">9</cell></kohonen>)"));
    EXPECT_EQ(map.GetWeight(3, 3, 4), 7);
    EXPECT_EQ(TextOf(map).find("9.00000000000000E+0000"), std::string::npos);
    ASSERT_TRUE(Read(map, R"(<sizex>1</sizex><sizey>2</sizey><nrinsens>2</nrinsens></kohonen>)"));
    EXPECT_EQ(std::tuple(map.SizeX(), map.SizeY(), map.NrOfInSens()), std::tuple(1, 2, 2));
    EXPECT_EQ(map.GetWeight(3, 3, 4), 0);
}

TEST(KohonenFile, LetsAStoppedTrainingGoOn) {
    TKohonen first;
    TKohonen second;
    for (TKohonen* map : {&first, &second}) SetUpMap(*map, 3, 2, {{1, 5}, {2, 3}, {7, 4}});
    first.SetNrOfTrnSteps(10);
    first.OnFeedback = [&](TObject&, double percent) {
        if (percent == 30) first.AbortTraining();
    };
    first.Trainit();
    TMemoryStream stream;
    first.WriteToXMLStream(stream, true, "");
    stream.SetPosition(0);
    ASSERT_TRUE(second.ReadFromXMLStream(stream, ""));
    first.ContinueTraining();
    second.ContinueTraining();
    for (int x = 1; x <= 3; ++x) EXPECT_NEAR(second.GetWeight(x, 2, 1), first.GetWeight(x, 2, 1), 1e-6);
}

TEST(KohonenFile, ABrokenOneFailsAndLeavesAMapThatWorks) {
    const std::pair<std::string, int> cases[] = {
        {"<sizex>3</sizex><nrinsens>4</nrinsens>", 3},
        {"<sizex>3</sizex><colour>red</colour></kohonen>", 3},
        {"<sizex>0</sizex></kohonen>", 1},
        {"<sizex>2000000000</sizex><sizey>9</sizey></kohonen>", 1},
        {R"(<sizex>99999</sizex><sizey>99999</sizey><cell ix="1" iy="1" is="1">1</cell></kohonen>)", 1}};
    for (const auto& [elements, sizeX] : cases) {
        TKohonen map;
        EXPECT_FALSE(Read(map, "<maxsteps>5</maxsteps>" + elements)) << elements;
        ASSERT_EQ(map.SizeX(), sizeX) << elements;
        map.Trainit();
        EXPECT_EQ(map.CurrentStep(), 5);
    }
}

}  // namespace
}  // namespace orv::test
