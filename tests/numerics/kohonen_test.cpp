/*
 * Checks training, lookup and the XML form of a map of cells, each holding one weight per input. A
 * test sets sizes and data, may standardise them, trains, and then reads weights or asks for the
 * winning cell of an input. Sizes come first because a new size clears the weights, and
 * SetRandSeed comes right before the call that draws the starting weights. The rate and the reach
 * of a step follow from the step number, which is saved with the map so that training can go on
 * later. File tests compare the written text, which shows a change in any saved setting or weight.
 */
#include <orv/numerics/kohonen.h>
#include <orv/runtime/random.h>
#include <orv/runtime/stream.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

#include "analysis_support.h"
#include "support/tempfolder.h"

namespace orv::test {
namespace {

// The caller supplies the closing tag, so leaving it out makes a truncated file. The empty id
// accepts whichever map comes first.
bool Read(TKohonen& map, const std::string& elements) {
    std::istringstream file("<kohonen sig=\"Velkarist\">\r\n" + elements);
    return map.ReadFromOpenXMLFile(file, "");
}

std::string TextOf(const TKohonen& map, std::string_view id = "") {
    std::ostringstream file;
    map.WriteToOpenXMLFile(file, false, id);
    return file.str();
}

// The number of columns in the data becomes the number of weights per cell.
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

// Steps count from 1 and training stops on reaching the last, so 200 steps make 199 reports, from
// 0.5 to 99.5 percent.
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
    // Makes a single step at 250 of 200: the remainder is 1 - 250 / 200 = -0.25, and its square is
    // the rate 0.0625.
    map.ContinueTraining();
    EXPECT_EQ(std::tuple(percents.back(), map.CurrentAlpha(), map.CurrentNeighbors(), map.CurrentStep()),
              std::tuple(125.0, 0.0625, 1, 251));
}

// The second generator with the same seed replays the draws. The weight index runs fastest, then
// y, then x: draw 5 belongs to x = 2, y = 1 and weight 2. Refused sizes in between must neither
// clear nor redraw the weights.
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
    // An accepted size does clear them.
    map.SetSizeY(3);
    EXPECT_EQ(map.GetWeight(1, 1, 1), 0);
}

// The expected 0.5 is 0.5 * 5 / (1 + 4), and the winner, which has no excess, goes from 2 to 2 +
// 0.5 * 3. Cell 4 is out of reach. The NAN row must leave no trace in the weights.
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

// All cells start at 0 and are equally far from the input 1, so (1, 1) wins, and whatever moves
// becomes nonzero. On a cyclic map the square is kept smaller: size 5 allows one cell to each
// side, size 3 none. The extreme reaches check that adding them to a coordinate does not overflow.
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
        // The report comes after the weights have moved, so stopping here leaves exactly one step
        // to look at.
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
    // The step in which the stop was asked for still counts.
    EXPECT_EQ(map.CurrentStep(), 2);
    // A stop outside training must not carry over into the next run.
    map.AbortTraining();
    map.ContinueTraining();
    EXPECT_EQ(seen, Numbers({25, 0.5625, 4, 50, 0.25, 2, 75, 0.0625, 1}));

    seen.clear();
    // At the end of the schedule ContinueTraining still makes one step, with the rate 0. A step
    // count of 0 gives the same single report.
    map.ContinueTraining();
    map.SetNrOfTrnSteps(0);
    map.Trainit();
    EXPECT_EQ(seen, Numbers({100, 0, 1, 100, 0, 1}));
}

// The columns differ in size by a factor of 10000 and the middle one has no spread, so dividing by
// its deviation must not spoil the weights. After standardising, GetWeight still answers in the
// units of the data.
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
    // Cell (0, 0) stands for the column means: (1000 + 2000 + 1000 + 2000) / 4.
    EXPECT_EQ(map.GetWeight(0, 0, 1), 1500);
}

// Three kinds of flower, ten of each, measured four times: sepal length and width, petal length and width.
// The sizes keep to a tenth of a unit and to a few tenths about each kind's centre, as measured flowers do.
TMatrix Flowers() {
    const double centres[3][4] = {{5.0, 3.4, 1.5, 0.2}, {5.9, 2.8, 4.3, 1.3}, {6.6, 3.0, 5.6, 2.0}};
    UniformGenerator spread(150);
    TMatrix flowers(4, 30);
    for (int row = 1; row <= 30; ++row) {
        for (int k = 1; k <= 4; ++k) {
            // Ten rows in a row share a centre, and each size strays from it by up to 0.3 before
            // rounding.
            const double size = centres[(row - 1) / 10][k - 1] + 0.6 * (spread.Next() - 0.5);
            flowers.SetVal(k, row, std::round(10 * size) / 10);
        }
    }
    return flowers;
}

// A row that training passes over costs that row and nothing else, in standardising as well.
TEST(TKohonen, PassesOverRowsThatAreNotFiniteAsTrainingDoes) {
    // Builds the reference data without row 10; `to` falls one behind `row` once that row is
    // skipped.
    const TMatrix flowers = Flowers();
    TMatrix without(4, 29);
    for (int row = 1, to = 1; row <= 30; ++row) {
        if (row == 10) continue;
        for (int k = 1; k <= 4; ++k) without.SetVal(k, to, flowers(k, row));
        ++to;
    }
    TKohonen reference;
    SetUpMap(reference, 4, 4, without);
    reference.StandardizeData();
    // Both maps start from the same seed and are compared for exact equality, so the skipped row
    // must not use up a random number or a training step.
    SetRandSeed(4);
    reference.Trainit();

    for (const double missing : {NAN, INFINITY, -INFINITY}) {
        TMatrix data = flowers;
        data.SetVal(2, 10, missing);
        TKohonen map;
        SetUpMap(map, 4, 4, data);
        map.StandardizeData();
        SetRandSeed(4);
        map.Trainit();
        for (int x = 1; x <= 4; ++x) {
            for (int y = 1; y <= 4; ++y) {
                for (int k = 1; k <= 4; ++k)
                    ASSERT_EQ(map.GetWeight(x, y, k), reference.GetWeight(x, y, k)) << missing;
            }
        }
        for (int row = 1; row <= 29; ++row) {
            const TVector flower(without.Row(row));
            // Coordinates that do not exist, so that a lookup which finds no winner is noticed.
            int x = -1;
            int y = -1;
            double distance = 0;
            map.ApplyIt(flower, x, y, distance);
            EXPECT_EQ(std::pair(x, y), CellOf(reference, flower)) << missing << ' ' << row;
            EXPECT_LT(distance, 10) << missing << ' ' << row;
        }
    }

    // The mean of the sepal widths of the other 29 flowers, summed here.
    double sum = 0;
    for (int row = 1; row <= 29; ++row) sum += without(2, row);
    TMatrix data = flowers;
    data.SetVal(2, 10, NAN);
    TKohonen map;
    SetUpMap(map, 4, 4, data);
    map.StandardizeData();
    // Divides by 29: the row left out must not count in the mean either.
    EXPECT_NEAR(map.GetWeight(0, 0, 2), sum / 29, 1e-14);
}

// The numbers use decimal commas: mean 2.5 and deviation 1.25. The input 8.75 becomes 5, which is
// 3 away from both cells holding 2, and the distance is given squared. The cell in column 1 wins
// despite its higher row.
TEST(TKohonen, OfEqualCellsTheLowerColumnWins) {
    TKohonen map;
    ASSERT_TRUE(Read(map, R"(<sizex>2</sizex><sizey>2</sizey><meanstddev ix="1">2,5 1,25</meanstddev>
        <cell ix="1" iy="1" is="1">0</cell><cell ix="2" iy="1" is="1">2</cell>
        <cell ix="1" iy="2" is="1">2</cell><cell ix="2" iy="2" is="1">0</cell></kohonen>)"));
    int x = 0;
    int y = 0;
    double distance = 0;
    map.ApplyIt({8.75}, x, y, distance);
    EXPECT_EQ(std::tuple(x, y, distance), std::tuple(1, 2, 9.0));
    // Cells hold standardised weights, and reading one converts it back: 2 * 1.25 + 2.5.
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
    // Another map comes first in the stream, so the reader has to pass over it by its id; "NET"
    // also shows that case does not matter.
    std::istringstream file(TextOf(TKohonen(), "other") + text);
    TKohonen map;
    ASSERT_TRUE(map.ReadFromOpenXMLFile(file, "NET"));
    EXPECT_EQ(TextOf(map, "Net"), text);

    const TempFolder folder;
    TKohonen copy;
    // The file does not exist yet, which gives false and not an exception.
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
    // Writing the copy again must give the same text, so a further round trip changes nothing.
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
    // The first three need all 17 digits, while 0.1 is exact enough with 15 and keeps the shorter
    // form. A blank takes the place of a plus sign.
    for (const std::string_view written :
         {"<maxalpha> 1.2572796164037896E+0000</maxalpha>", ">-1.7976931348623157E+0308</cell>",
          "> 1.7976931348623157E+0308</cell>", "> 1.00000000000000E-0001</cell>"}) {
        EXPECT_NE(text.find(written), std::string::npos) << written;
    }
}

// A file whose sizes promise more cells than it holds would leave the map part loaded and part zero.
TEST(KohonenFile, WithoutEveryCellOfItsSizesIsRefusedAndChangesNothing) {
    TKohonen stored;
    SetUpMap(stored, 3, 2, {{1, 5}, {2, 3}, {7, 4}});
    stored.StandardizeData();
    stored.SetComment("stored");
    stored.Trainit();
    const std::string text = TextOf(stored);
    const std::size_t firstCell = text.find("<cell");
    const std::size_t secondCell = text.find("<cell", firstCell + 1);
    const std::string firstLine = text.substr(firstCell, secondCell - firstCell);
    // Puts the first cell in place of the second: the number of cells is right, but one of them is
    // absent.
    std::string twice = text;
    twice.replace(secondCell, text.find("<cell", secondCell + 1) - secondCell, firstLine);
    // Counting cells is not enough for a reader here. In the last file the count also matches, but
    // its second cell names input 2 of a map that has one.
    const std::string files[] = {
        text.substr(0, firstCell) + text.substr(secondCell),
        twice,
        text.substr(0, text.find("<cell", text.size() / 2)),
        text.substr(0, firstCell) + "</kohonen>\r\n",
        "<kohonen sig=\"Velkarist\">\r\n<sizex>30</sizex><sizey>30</sizey><nrinsens>3</nrinsens></kohonen>",
        "<kohonen sig=\"Velkarist\">\r\n<sizex>1</sizex><sizey>2</sizey><cell ix=\"1\" iy=\"1\" "
        "is=\"1\">4</cell>"
        "<cell ix=\"1\" iy=\"2\" is=\"2\">4</cell></kohonen>"};
    for (const std::string& file : files) {
        TKohonen map;
        // Gives the map a state of its own, trained and standardised, so that a partly applied
        // file would show in its text.
        SetUpMap(map, 2, 2, {{8}, {9}});
        map.StandardizeData();
        SetRandSeed(6);
        map.Trainit();
        const std::string before = TextOf(map);
        std::istringstream input(file);
        EXPECT_FALSE(map.ReadFromOpenXMLFile(input, "")) << file;
        EXPECT_EQ(TextOf(map), before) << file;
        EXPECT_EQ(std::tuple(map.SizeX(), map.SizeY(), map.NrOfInSens()), std::tuple(2, 2, 1));
    }
    TKohonen map;
    std::istringstream input(text);
    ASSERT_TRUE(map.ReadFromOpenXMLFile(input, ""));
    EXPECT_EQ(TextOf(map), text);
}

TEST(KohonenFile, TakesOnlyTrueForCyclicAndOnlyCellsInsideTheMap) {
    const std::pair<std::string_view, bool> words[] = {
        {"True", true}, {"TRUE", true}, {" TRUE", false}, {"yes", false}, {"", false}};
    for (const auto& [word, cyclic] : words) {
        TKohonen map;
        // Starts from the opposite value, so the reader has to set the flag even for a word it
        // does not know.
        map.SetCyclic(!cyclic);
        ASSERT_TRUE(Read(map, "<cyclic>" + std::string(word) + "</cyclic></kohonen>"));
        EXPECT_EQ(map.Cyclic(), cyclic) << word;
    }

    // A file without sizes changes the cells it holds, on the map as it is.
    TKohonen map;
    SetUpMap(map, 3, 3, TMatrix(4, 1));
    // The cells for input 5 and column 4 lie outside the map. They are skipped, and the read still
    // succeeds.
    ASSERT_TRUE(Read(map, R"(<cell ix="3" iy="3" is="4">7</cell><cell ix="3" iy="3" is="5">9</cell>
        <cell ix="4" iy="1" is="1">9</cell></kohonen>)"));
    EXPECT_EQ(map.GetWeight(3, 3, 4), 7);
    EXPECT_EQ(TextOf(map).find("9.00000000000000E+0000"), std::string::npos);
    // Given sizes need their cells, so this file fails and the map keeps its sizes and weights.
    EXPECT_FALSE(Read(map, R"(<sizex>1</sizex><sizey>2</sizey><nrinsens>2</nrinsens></kohonen>)"));
    EXPECT_EQ(std::tuple(map.SizeX(), map.SizeY(), map.NrOfInSens()), std::tuple(3, 3, 4));
    EXPECT_EQ(map.GetWeight(3, 3, 4), 7);
}

// The second map gets the same data, but its step count, step number and weights come from the
// file. No seed is set before the two continue, so they agree only if the rest of the training
// draws nothing at random.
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
    // The stream stands at its end after writing and must be rewound before reading.
    stream.SetPosition(0);
    ASSERT_TRUE(second.ReadFromXMLStream(stream, ""));
    first.ContinueTraining();
    second.ContinueTraining();
    for (int x = 1; x <= 3; ++x) EXPECT_NEAR(second.GetWeight(x, 2, 1), first.GetWeight(x, 2, 1), 1e-6);
}

TEST(KohonenFile, ABrokenOneFailsAndLeavesAMapThatWorks) {
    // What was read stays, unless the file gave sizes without their cells: then nothing does.
    const std::pair<std::string, int> cases[] = {
        {"<sizex>3</sizex><nrinsens>4</nrinsens>", 200},
        {"<sizex>3</sizex><colour>red</colour></kohonen>", 200},
        {"<sizex>0</sizex></kohonen>", 5},
        {"<colour>red</colour></kohonen>", 5},
        {"<sizex>2000000000</sizex><sizey>9</sizey></kohonen>", 200},
        {R"(<sizex>99999</sizex><sizey>99999</sizey><cell ix="1" iy="1" is="1">1</cell></kohonen>)", 200}};
    // The step count tells what was kept: 5 if the element before the fault stayed, 200 if the map
    // was restored to its defaults. The huge sizes must be refused before memory is taken for
    // them; 99999 * 99999 does not even fit into an int.
    for (const auto& [elements, steps] : cases) {
        TKohonen map;
        EXPECT_FALSE(Read(map, "<maxsteps>5</maxsteps>" + elements)) << elements;
        ASSERT_EQ(map.SizeX(), 1) << elements;
        // Training on the map that is left shows that its sizes and weights still belong together.
        map.Trainit();
        EXPECT_EQ(map.CurrentStep(), steps) << elements;
    }
}

}  // namespace
}  // namespace orv::test
