// The files of a connection table.
#include <orv/foundation/stringl.h>
#include <orv/runtime/random.h>
#include <orv/runtime/textfile.h>

#include <gmock/gmock.h>

#include <charconv>
#include <functional>
#include <sstream>
#include <vector>

#include "support/molecules.h"
#include "support/tempfolder.h"

namespace orv {
namespace {

using test::Molecule;
using testing::HasSubstr;

// The three lines before the counts line: the name, then the program line and the remark, both
// blank here.
const std::string kHeader = "methoxide\n\n\n";
// Counts stand in columns of three: 2 atoms and 1 bond. In a bare table the stamp at the end
// decides whether the charge field holds a code or the charge itself, and whether property lines
// count.
const std::string kStamped = "  2  1  0  0  0  0  0  0  0  0999 V2000\n";
const std::string kUnstamped = "  2  1\n";
// Behind the symbol come the mass difference, where 1 makes the carbon 13C, and the charge code,
// where 5 stands for 4 - 5 = -1 on the oxygen. Read as a plain charge, the same 5 is +5.
const std::string kAtoms =
    "    0.0000    0.0000    0.0000 C   1  0  0\n"
    "    2.0000    0.0000    0.0000 O   0  5  0\n";
const std::string kBond = "  1  2  1\n";
const std::string kEnd = "M  END\n";
// Built from the strings above at start-up, so it must stay below them: objects at this level are
// initialised in the order of their definitions. The blocks and records further down depend on it
// in the same way.
const std::string kBlock = kStamped + kAtoms + kBond + kEnd;

// Replaces every occurrence, which the cases with several hydrogen lines rely on. The searched
// text therefore has to be wide enough, such as both counts with the 0 behind them, to hit just
// the line that is meant.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    return ReplaceStringInString(text, from, to, false);
}

bool Read(TCTab& table, bool (TCTab::*reader)(std::istream&), const std::string& text) {
    std::istringstream file(text);
    return (table.*reader)(file);
}

TEST(Molfiles, TheStampDecidesHowChargesAndIsotopesAreRead) {
    // A property line replaces what the atom lines say of its kind for the whole table: with M CHG
    // on atom 1 the oxygen loses its -1, and with M ISO on atom 2 the carbon is plain again while
    // the charge stays. A second CHG line adds to the first. In the bare table without a stamp the
    // CHG line has no effect, and 5 is read as five positive charges.
    const struct {
        std::string block;
        const char* structure;
    } cases[] = {{kBlock, "[13C][O-]"},
                 {kStamped + kAtoms + "  1  2  1", "[13C][O-]"},
                 {kUnstamped + kAtoms + kBond + "M  CHG  1   1   1\n", "[13C][O+++++]"},
                 {kStamped + kAtoms + kBond + "M  CHG  1   1   1\n" + kEnd, "[13C+]O"},
                 {kStamped + kAtoms + kBond + "M  CHG  1   1   1\nM  CHG  1   2  -2\n" + kEnd, "[13C+][O--]"},
                 {kStamped + kAtoms + kBond + "M  ISO  1   2  18\n" + kEnd, "C[18O-]"},
                 {Replaced(kBlock, "O   0  5  0", "D"), "[13C][2H]"},
                 {Replaced(kBlock, "O   0  5", "R#  0  0"), "[13C]*"},
                 {Replaced(kBlock, "\n", "\r\n"), "[13C][O-]"}};
    for (const auto& [block, structure] : cases) {
        // Reading scales the drawing: the 2.0000 between the atoms becomes 800.
        const TCTab expected = Molecule(structure, {{0, 0}, {800, 0}});
        TCTab table;
        EXPECT_TRUE(Read(table, &TCTab::ReadFromMDLCTabFile, block));
        EXPECT_EQ(table.CompareWith(expected), 0) << block;
        TStringStream stream(block);
        EXPECT_TRUE(table.ReadFromMDLCTabStream(stream));
        EXPECT_EQ(table.CompareWith(expected), 0) << block;
    }
}

// Blocks that must be refused: cut short, with an unknown stamp, with counts of 0, -1, 64 or 999,
// with coordinates that are no usable number, with charge code 9, with bonds to atom 0, to atom 3
// of 2 or from an atom to itself, and with property lines that list fewer pairs than they announce
// or name a missing atom. The SD file test puts the same blocks into records.
const std::string kDamagedBlocks[] = {"",
                                      kStamped,
                                      kStamped + kAtoms,
                                      kUnstamped + kAtoms,
                                      kStamped + kAtoms + kEnd,
                                      Replaced(kBlock, "V2000", "V3000"),
                                      Replaced(kBlock, "  2  1  0", "  0  0  0"),
                                      Replaced(kBlock, "  2  1  0", " 64  1  0"),
                                      Replaced(kBlock, "  2  1  0", "  2 -1  0"),
                                      Replaced(kBlock, "  2  1  0", "  2999  0"),
                                      Replaced(kBlock, "2.0000", "2.00x0"),
                                      Replaced(kBlock, "2.0000", "   nan"),
                                      Replaced(kBlock, "2.0000", " 1e300"),
                                      Replaced(kBlock, "0  5", "0  9"),
                                      Replaced(kBlock, kBond, "  1  3  1\n"),
                                      Replaced(kBlock, kBond, "  0  2  1\n"),
                                      Replaced(kBlock, kBond, "  2  2  1\n"),
                                      Replaced(kBlock, kBond, "  1  2\n"),
                                      Replaced(kBlock, kEnd, "M  CHG  2   1   1\n" + kEnd),
                                      Replaced(kBlock, kEnd, "M  ISO  1   3  13\n" + kEnd)};

TEST(Molfiles, ADamagedBlockLeavesTheTableAsItWas) {
    for (const std::string& block : kDamagedBlocks) {
        // Starts from a filled table, so that a reader which cleared it before finding the fault
        // would be noticed.
        TCTab table = Molecule("N");
        EXPECT_FALSE(Read(table, &TCTab::ReadFromMDLCTabFile, block)) << block;
        EXPECT_EQ(table.CompareWith(Molecule("N")), 0) << block;
    }
    // Twelve atoms from six copies of the pair, and bonds 2-1 to 12-1, so the counts line is
    // right. The block is refused all the same: atom 1 would have eleven partners.
    std::string crowded = " 12 11\n";
    for (int i = 0; i < 6; ++i) crowded += kAtoms;
    for (int i = 2; i <= 12; ++i) crowded += strff(i, 3, 0) + "  1  1\n";
    TCTab table;
    EXPECT_FALSE(Read(table, &TCTab::ReadFromMDLCTabFile, crowded));
}

TEST(Molfiles, AQueryBondIsReadAsASingleOneAndReported) {
    TCTab table;
    // False does not mean untouched here, unlike for a damaged block: type 8 is replaced by a
    // single bond, which the table then holds.
    EXPECT_FALSE(Read(table, &TCTab::ReadFromMDLCTabFile, Replaced(kBlock, kBond, "  1  2  8\n")));
    EXPECT_EQ(table.CheckConnect(2, 1), 1);
}

TEST(Molfiles, CoordinatesAreScaledToCoverTheFrame) {
    // The scale is the larger of 800 / width and 600 / height, so the drawing covers a frame of
    // 800 by 600. For 4000 by 1000 that is max(0.2, 0.6), which gives 2400 by 600. For 10 by 10000
    // the factor 80 would lead to 800000, so the height is held at 32767 and the width becomes 10
    // * 3.2767, rounded to 33.
    const struct {
        float x, y, scaledX, scaledY;
    } cases[] = {{1000, 10000, 800, 8000}, {4000, 1000, 2400, 600}, {10, 10000, 33, 32767}, {0, 0, 0, 0}};
    for (const auto& [x, y, scaledX, scaledY] : cases) {
        TMemoryStream stream;
        Molecule("CC", {{-500, 700}, {x - 500, y + 700}}).WriteToMDLCTabStream(stream);
        stream.SetPosition(0);
        TCTab table;
        table.ReadFromMDLCTabStream(stream);
        EXPECT_EQ(table.CompareWith(Molecule("CC", {{0, 0}, {scaledX, scaledY}})), 0) << x << ' ' << y;
    }
}

TEST(Molfiles, AreWrittenInThePublishedFormatAndBareTablesWithPlainCharges) {
    TCTab table = Molecule("[13C]=[O-]", {{0, 0}, {1500, -20}});
    table.SetMolName(std::string(100, 'n'));
    std::ostringstream bare;
    // The bare form holds the charge itself, -1, and leaves the mass field at 0 although the
    // carbon is 13C. The molfile below has a mass difference of 1, charge code 5 and the property
    // lines as well.
    table.WriteToMDLCTabFile(bare);
    EXPECT_EQ(bare.str(),
              "  2  1  0  0  0  0  0  0  0  0  0     \r\n"
              "    0.0000    0.0000    0.0000 C   0  0  0\r\n"
              "    1.5000   -0.0200    0.0000 O   0 -1  0\r\n"
              "  1  2  2\r\n");

    std::ostringstream molfile;
    // The name and the remark fill 80 columns: the name keeps 77 of its 100 letters behind the
    // three characters put in front, and the remark is 9 + 71, its line break turned into a blank.
    // The program name is cut to 8 characters behind two columns for the initials; ten digits of
    // date and time follow.
    table.WriteToMDLMolFile(molfile, "A", "Laboratory", 42, "two\nlines");
    EXPECT_THAT(molfile.str(),
                testing::MatchesRegex("\\.!/n{77}\r\n"
                                      "A Laborato[01][0-9]{9}2D 1   1.00000     0.00000    42\r\n"
                                      "two lines {71}\r\n"
                                      "  2  1  0  0  0  0  0  0  0  0999 V2000\r\n"
                                      "    0.0000    0.0000    0.0000 C   1  0  0\r\n"
                                      "    1.5000   -0.0200    0.0000 O   0  5  0\r\n"
                                      "  1  2  2\r\n"
                                      "M  CHG  1   2  -1\r\n"
                                      "M  ISO  1   1  13\r\n"
                                      "M  END\r\n"));
}

// Ethanol from a modelling program, in three dimensions, with a C-C bond of 1.5405 A.
const std::string kEthanol =
    "ethanol\n  XYModel 05122410303D\n\n"
    "  9  8  0  0  0  0  0  0  0  0999 V2000\n"
    "   -0.7702    0.0105   -0.0123 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.7703    0.0105   -0.0123 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2408    1.3355    0.1221 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "   -1.1350   -1.0230    0.0410 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "   -1.1420    0.5250    0.8860 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "   -1.1380    0.4900   -0.9020 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.1340   -0.5430   -0.8830 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.1390   -0.5160    0.8950 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    2.2150    1.3210    0.0980 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0\n  2  3  1  0\n  1  4  1  0\n  1  5  1  0\n  1  6  1  0\n  2  7  1  0\n  2  8  1  0\n"
    "  3  9  1  0\nM  END\n";

using Positions = std::vector<std::array<double, 3>>;

// The coordinates in the atom lines of a molfile, or of a bare table when it has no header.
Positions AtomPositions(const std::string& text, bool header) {
    std::istringstream lines(text);
    std::string line;
    // With a header the counts line is the fourth line, without one the first.
    for (int i = 0; i < (header ? 4 : 1); ++i) std::getline(lines, line);
    const int atoms = std::stoi(line.substr(0, 3));
    Positions positions;
    for (int i = 0; i < atoms && std::getline(lines, line); ++i) {
        std::array<double, 3> position{};
        for (int axis = 0; axis < 3; ++axis) {
            // Coordinates fill three fields of ten columns. from_chars accepts no leading blanks,
            // hence the stripping, and leaves the value at 0 when the field holds no number.
            const std::string field = StripLTBlanks(line.substr(10 * axis, 10));
            std::from_chars(field.data(), field.data() + field.size(), position[axis]);
        }
        positions.push_back(position);
    }
    return positions;
}

void ExpectPositions(const Positions& written, const Positions& expected, double tolerance) {
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t atom = 0; atom < written.size(); ++atom) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(written[atom][axis], expected[atom][axis], tolerance) << atom + 1 << ' ' << axis;
        }
    }
}

std::string Written(const TCTab& table, bool header) {
    std::ostringstream file;
    if (header) {
        table.WriteToMDLMolFile(file, "", "", 0, "");
    } else {
        table.WriteToMDLCTabFile(file);
    }
    return file.str();
}

TEST(Molfiles, ReadAndWrittenAgainKeepTheirCoordinatesAndDimensions) {
    const Positions read = AtomPositions(kEthanol, true);
    const auto readAsMolfile = [](const std::string& text) {
        TCTab table;
        EXPECT_TRUE(Read(table, &TCTab::ReadFromMDLMolFile, text));
        return table;
    };
    const auto readAsRecord = [](const std::string& text) {
        std::istringstream file(text + "> <MELTP>\n-114\n\n$$$$\n");
        TCTab table;
        TPropRec props;
        EXPECT_TRUE(table.ReadFromMDLSDFile(file, props));
        return table;
    };
    const auto readFromStream = [](const std::string& text) {
        TStringStream stream(text);
        TCTab table;
        EXPECT_TRUE(table.ReadFromMDLMolStream(stream));
        return table;
    };
    const auto readAsBareTable = [](const std::string& text) {
        TCTab table;
        // Cuts the header off by searching for the counts. Text written as a bare table begins
        // with them, so it passes through whole.
        EXPECT_TRUE(Read(table, &TCTab::ReadFromMDLCTabFile, text.substr(text.find("  9  8"))));
        return table;
    };
    const std::function<TCTab(const std::string&)> readers[] = {readAsMolfile, readAsRecord, readFromStream,
                                                                readAsBareTable};
    for (const auto& reader : readers) {
        // Recognises the bare table reader by its address, which works because the loop variable
        // is a reference into the array.
        const bool header = &reader != &readers[3];
        const TCTab table = reader(kEthanol);
        const std::string once = Written(table, header);
        SCOPED_TRACE(once);
        ExpectPositions(AtomPositions(once, header), read, 0.0005);
        if (header) {
            // The dimension code follows 2 + 8 + 10 columns of initials, program and date, so it
            // lies 21 characters after the line feed of the first line.
            EXPECT_EQ(once.substr(once.find('\n') + 21, 2), "3D");
        }

        // What the drawing and the rest of the library see has not changed.
        TCTab again = reader(once);
        EXPECT_EQ(again.CompareWith(table), 0);
        // The held drawing is fitted to the frame: atom 5 has the smallest x and atom 4 the
        // smallest y, so both are 0, and atom 3, the highest at 1.3355, comes to 600.
        EXPECT_EQ(table.GetCoords(5, 1), 0);
        EXPECT_EQ(table.GetCoords(4, 2), 0);
        EXPECT_EQ(table.GetCoords(3, 2), 600);
        ExpectPositions(AtomPositions(Written(again, header), header), read, 0.0005);

        // Atoms renumbered, or moved, stay in the coordinates of the file. The last atom takes the number of
        // a deleted one, so the oxygen ends as atom 1.
        again.DeleteAtom(1);
        // Atoms 2 to 8 keep their places, and the position of atom 9 goes to the front, where atom
        // 1 was.
        Positions renumbered(read.begin() + 1, read.end() - 1);
        renumbered.insert(renumbered.begin(), read[8]);
        ExpectPositions(AtomPositions(Written(again, header), header), renumbered, 0.0005);
        again.RemoveHydrogen();
        ExpectPositions(AtomPositions(Written(again, header), header), {read[2], read[1]}, 0.0005);
        // Puts atom 2 on atom 1 in the held coordinates. On writing, that place has to be turned
        // back into the coordinates of the file, where both are then the oxygen's; the wider
        // tolerance leaves room for this conversion.
        for (int axis = 1; axis <= 3; ++axis) again.SetCoords(2, axis, again.GetCoords(1, axis));
        ExpectPositions(AtomPositions(Written(again, header), header), {read[2], read[2]}, 0.01);
        again.SetCoordsPresent(false);
        ExpectPositions(AtomPositions(Written(again, header), header), Positions(2), 0);
    }

    // A coordinate that would not fit its columns again leaves the structure to be written as it is held.
    const TCTab far = readAsMolfile(Replaced(kEthanol, "    2.2150", "     1.0e6"));
    const std::string written = Written(far, true);
    EXPECT_NEAR(AtomPositions(written, true)[8][0], far.GetCoords(9, 1) / 1000, 1e-4);
    EXPECT_EQ(written.substr(written.find('\n') + 21, 2), "3D");
    // CompareWith returns a bit for each kind of difference. The coordinates may differ here, as
    // reading scales them again, but nothing else may.
    EXPECT_EQ(readAsMolfile(written).CompareWith(far) & ~(cdX | cdY | cdZ), 0);
}

TEST(Molfiles, FollowOneAnotherInAStreamAndAnnounceTheFinishedTable) {
    // Nine atoms carry a charge, more than the eight that fit into one CHG line, and the +4 of
    // cerium has no charge code, since 4 - code runs from +3 to -3.
    TCTab written = Molecule("[Ce++++].[131I-].[F-].[F-].[F-].[F-].[F-].[F-].[N+]*.Fm");
    written.SetMolName("ions");
    TMemoryStream stream;
    for (int i = 0; i < 2; ++i) written.WriteToMDLMolStream(stream, "", "", 0, "");
    stream.SetPosition(0);
    TCTab table;
    int finished = 0;
    // Counts a call only when the table already equals the written one, so a notification in the
    // middle of the first read would add nothing. Two in the end mean one notification with the
    // finished table for each successful read, and none for the read that fails at the end of the
    // stream.
    table.OnChange = [&](TObject&) { finished += table.CompareWith(written) == 0; };
    EXPECT_TRUE(table.ReadFromMDLMolStream(stream));
    EXPECT_TRUE(table.ReadFromMDLMolStream(stream));
    EXPECT_FALSE(table.ReadFromMDLMolStream(stream));
    EXPECT_EQ(finished, 2);
}

TEST(SDFiles, GiveTheKnownItemsUnderTheirHeaders) {
    // Of these headers MELTP, CAS_RN, CASREGNR and DHF0 are known. Lower case, missing angle
    // brackets or a missing leading > make an item unknown. The first CAS number stands although
    // CASREGNR gives another, and the C behind 123.5 does no harm.
    const std::string items =
        "> <MELTP>\n123.5 C\n\n> <boilp>\n1\n\n> DENSI\n2\n\n<DIPOL>\n3\n\n"
        "> <CAS_RN>\n64-17-5\n\n> <CASREGNR>\n64-17-6\n\n> <DHF0>\n-3e2\n\n$$$$\n";
    // Fields parted by blanks instead of columns are read too when the stamp is missing, here with
    // the plain charge -1.
    const std::string inWords = kUnstamped + "0 0 0 C 1 0\n2 0 0 O 0 -1\n1 2 1\n";
    for (const std::string& block : {kBlock, kStamped + kAtoms + kBond, inWords}) {
        std::istringstream file(kHeader + block + items + kHeader + kUnstamped + kAtoms + kBond);
        TCTab table;
        TPropRec props;
        ASSERT_TRUE(table.ReadFromMDLSDFile(file, props)) << block;
        // The expected molecule has neither name nor CAS number, so precisely those two bits must
        // be set.
        EXPECT_EQ(table.CompareWith(Molecule("[13C][O-]", {{0, 0}, {800, 0}})), cdMolName | cdCASNumber);
        EXPECT_EQ(table.MolName() + ' ' + table.CASNr(), "methoxide 64-17-5");
        EXPECT_EQ(props[0].Name + props[1].Name + props[2].Name, "MELTPDHF0");
        EXPECT_EQ(std::pair(props[0].Value, props[1].Value), std::pair(123.5, -300.0));

        // The same table and props are used again: the CAS number and the properties of the first
        // record must be gone, not carried over to a record without items.
        EXPECT_TRUE(table.ReadFromMDLSDFile(file, props));  // ends right after its bond
        EXPECT_EQ(table.CheckConnect(2, 1), 1);
        EXPECT_EQ(table.GetCoords(2, 1), 800);
        EXPECT_EQ(table.CASNumber(), 0);
        EXPECT_EQ(props[0].Name, "");
        EXPECT_FALSE(table.ReadFromMDLSDFile(file, props));
    }
}

TEST(SDFiles, ARefusedRecordChangesNothingAndTheNextIsRead) {
    // Each refused record is followed by a good one. Reading that one at the end shows that the
    // reader went on past the end line even when it gave up early or threw.
    const auto expectRefused = [](const std::string& record, bool raises) {
        SCOPED_TRACE(record);
        std::istringstream file(kHeader + record + "$$$$\n" + kHeader + kBlock + "$$$$\n");
        TCTab table = Molecule("N");
        TPropRec props;
        if (raises) {
            EXPECT_THROW(table.ReadFromMDLSDFile(file, props), EInOutError);
        } else {
            EXPECT_FALSE(table.ReadFromMDLSDFile(file, props));
        }
        EXPECT_EQ(table.CompareWith(Molecule("N")), 0);
        EXPECT_TRUE(table.ReadFromMDLSDFile(file, props));
    };
    for (const std::string& block : kDamagedBlocks) expectRefused(block, false);
    // The CAS number behind a refused block must not reach the table either. A query bond, which
    // the bare table reader replaces by a single one, makes the whole record refused here.
    expectRefused(Replaced(kBlock, "  2  1  0", " 70  1  0") + "> <CAS_RN>\n64-17-5\n\n", false);
    expectRefused(Replaced(kBlock, kBond, "  1  2  8\n") + "> <CAS_RN>\n64-17-5\n\n", false);
    // A word in place of a coordinate raises an exception here instead of returning false.
    expectRefused(kUnstamped + "0 zero 0 C 0 0\n", true);
}

// Some programs put a blank or a remark behind the end line of a record.
TEST(SDFiles, AnEndLineWithTextBehindItEndsItsRecord) {
    const struct {
        std::string name, end;
        double meltingPoint;
    } records[] = {{"ethanol", "$$$$ ", -114},
                   {"methanol", "$$$$ end of record", -97},
                   {"propanol", "$$$$\t", -126},
                   {"butanol", "$$$$", -89}};
    std::string text;
    for (const auto& [name, end, meltingPoint] : records) {
        text += name + "\r\n\r\n\r\n" + kBlock + "> <MELTP>\r\n" + strff(meltingPoint, 0, 0) + "\r\n\r\n" +
                end + "\r\n";
    }
    const test::TempFolder folder;
    std::ifstream file = OpenFile(folder.Write("alcohols.sdf", text));
    for (const auto& [name, end, meltingPoint] : records) {
        TCTab table;
        TPropRec props;
        ASSERT_TRUE(table.ReadFromMDLSDFile(file, props)) << name;
        EXPECT_EQ(table.MolName(), name);
        // The blank at the end stands before an empty second name: each record has a single
        // property and takes none from the next.
        EXPECT_EQ(props[0].Name + '=' + std::to_string(props[0].Value) + ' ' + props[1].Name,
                  "MELTP=" + std::to_string(meltingPoint) + ' ');
    }
    TCTab table;
    TPropRec props;
    EXPECT_FALSE(table.ReadFromMDLSDFile(file, props));
}

// Catalogues number their items, or add a record number or their own code to the header.
TEST(SDFiles, AHeaderMayHoldMoreThanTheNameInAngleBrackets) {
    const struct {
        std::string_view header;
        bool known;
    } cases[] = {{"> <MELTP>", true},         {"> 1 <MELTP>", true},
                 {">  <MELTP>", true},        {"> <MELTP> (1)", true},
                 {"> DT12 <MELTP>", true},    {"> <MELTP> ", true},
                 {">  <MELTP>  (12) ", true}, {">25<MELTP>(MD-0897)", true},
                 {"> <meltp>", false},        {"> MELTP", false},
                 {" > <MELTP>", false},       {"<MELTP>", false},
                 {"> <MELTP", false},         {"> <>", false}};
    for (const auto& [header, known] : cases) {
        SCOPED_TRACE(header);
        // The same form of header is tried for the melting point and, with the name exchanged, for
        // the CAS number. Where MELTP does not occur in it, as in <meltp> or <>, both items get
        // the same header and stay unknown.
        const std::string items =
            std::string(header) + "\n-97\n\n" + Replaced(header, "MELTP", "CAS_RN") + "\n64-17-5\n\n";
        std::istringstream file(kHeader + kBlock + items + "$$$$\n" + kHeader + kBlock + "$$$$\n");
        TCTab table;
        TPropRec props;
        ASSERT_TRUE(table.ReadFromMDLSDFile(file, props));
        EXPECT_EQ(props[0].Name, known ? "MELTP" : "");
        EXPECT_EQ(props[0].Value, known ? -97 : 0);
        EXPECT_EQ(table.CASNr(), known ? "64-17-5" : "0-00-0");
        EXPECT_TRUE(table.ReadFromMDLSDFile(file, props));
    }
}

// Catalogues give a melting range, a bound, a remark or nothing where a number is expected.
TEST(SDFiles, AnItemThatIsNoNumberIsAbsentAndTheRestIsRead) {
    for (const std::string_view value : {"123-125", ">300", "dec.", "", "  ", "high"}) {
        SCOPED_TRACE(value);
        // The value is tried in the first item and in the last, right before the end line. A range
        // such as 123-125 is not taken as 123, although a number with a unit behind it, 123.5 C,
        // is read elsewhere.
        const std::string items = "> <MELTP>\n" + std::string(value) + "\n\n> <BOILP>\n78.4\n\n" +
                                  "> <CAS_RN>\n64-17-5\n\n> <DENSI>\n" + std::string(value) + "\n";
        std::istringstream file(kHeader + kBlock + items + "$$$$\n" + kHeader + kBlock + "> <MELTP>\n-97\n");
        TCTab table;
        TPropRec props;
        ASSERT_NO_THROW(EXPECT_TRUE(table.ReadFromMDLSDFile(file, props)));
        EXPECT_EQ(table.CompareWith(Molecule("[13C][O-]", {{0, 0}, {800, 0}})), cdMolName | cdCASNumber);
        EXPECT_EQ(table.CASNr(), "64-17-5");
        EXPECT_EQ(props[0].Name + '=' + std::to_string(props[0].Value) + ' ' + props[1].Name,
                  "BOILP=78.400000 ");

        ASSERT_TRUE(table.ReadFromMDLSDFile(file, props));
        EXPECT_EQ(props[0].Name + '=' + std::to_string(props[0].Value), "MELTP=-97.000000");
    }
}

// A header straight after another, whose value line is missing, is read as a header all the same.
TEST(SDFiles, AnItemWithoutItsValueLineLeavesTheNextWhole) {
    // In the first case the next header must not be taken for the CAS number, which the later
    // CASREGNR then supplies. In the last, the end line follows at once; were it taken for the
    // value, the next record would be lost.
    const struct {
        std::string items, casNumber, name;
        double value;
    } cases[] = {{"> <CAS_RN>\n> <MELTP>\n-97\n\n> <CASREGNR>\n64-17-5\n\n", "64-17-5", "MELTP", -97},
                 {"> <MELTP>\n> <CAS_RN>\n64-17-5\n\n> <BOILP>\n78.4\n\n", "64-17-5", "BOILP", 78.4},
                 {"> <CAS_RN>\n", "0-00-0", "", 0}};
    for (const auto& [items, casNumber, name, value] : cases) {
        SCOPED_TRACE(items);
        std::istringstream file(kHeader + kBlock + items + "$$$$\n" + kHeader + kBlock + "$$$$\n");
        TCTab table;
        TPropRec props;
        ASSERT_TRUE(table.ReadFromMDLSDFile(file, props));
        EXPECT_EQ(table.CASNr(), casNumber);
        EXPECT_EQ(props[0].Name, name);
        EXPECT_EQ(props[0].Value, value);
        EXPECT_TRUE(table.ReadFromMDLSDFile(file, props));
    }
}

// Labelled compounds as drawing programs write them: the isotopes in property lines.
TEST(Molfiles, IsotopesCountInTheFormulaAndTheWeight) {
    // M  ISO gives the number of pairs and then atom and mass: atoms 2 and 3 have mass 2.
    const std::string heavyWater =
        "heavy water\n  XY  Sketch  0512241030 2D\n\n"
        "  3  2  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    0.9572    0.0000    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "   -0.2400    0.9266    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "  1  2  1  0\n  1  3  1  0\nM  ISO  2   2   2   3   2\nM  END\n";
    // No hydrogens are drawn. The four in the formula follow from the bonds: three on the methyl
    // carbon and one on the oxygen with the single bond.
    const std::string aceticAcid =
        "acetic acid-1-13C\n  XY  Sketch  0512241030 2D\n\n"
        "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
        "   -1.2990   -0.7500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    0.0000    1.5000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    1.2990   -0.7500    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "  1  2  1  0\n  2  3  2  0\n  2  4  1  0\nM  ISO  1   2  13\nM  END\n";
    // 2H weighs 2.01410178 u and 13C 13.00335484 u.
    const struct {
        std::string file, formula;
        double weight;
    } cases[] = {{heavyWater, "2D2 16O ", 2 * 2.01410178 + 15.9994},
                 {Replaced(heavyWater, "M  ISO  2   2   2   3   2\n", ""), "1H2 16O ", 2 * 1.00797 + 15.9994},
                 {Replaced(Replaced(heavyWater, " H   0", " D   0"), "M  ISO  2   2   2   3   2\n", ""),
                  "2D2 16O ", 2 * 2.01410178 + 15.9994},
                 {aceticAcid, "12C 13C 1H4 16O2 ", 12.01115 + 13.00335484 + 4 * 1.00797 + 2 * 15.9994}};
    for (const auto& [file, formula, weight] : cases) {
        TCTab table;
        ASSERT_TRUE(Read(table, &TCTab::ReadFromMDLMolFile, file)) << file;
        TFormulaRec read;
        ASSERT_TRUE(table.CalcMolecularFormula(read));
        EXPECT_EQ(AsString(read, 1), formula) << table.MolName();
        // A 12C or 16O in the formula still weighs as the natural element, 12.01115 or 15.9994;
        // the labelled atoms, 2H and 13C, weigh as their isotope.
        EXPECT_DOUBLE_EQ(table.CalcChemMolWeight(), weight) << table.MolName();
    }
}

// Triplet oxygen, drawn as two atoms with a single bond or with none, and the methyl radical, with its
// state in a property line or in the atom line's charge field.
TEST(Molfiles, RadicalsCarryFewerHydrogensAndAreWrittenBack) {
    const std::string dioxygen =
        "dioxygen\n  XY  Sketch  0512241030 2D\n\n"
        "  2  1  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    1.2100    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "  1  2  1  0\nM  RAD  2   1   3   2   3\nM  END\n";
    const std::string methyl =
        "methyl\n  XY  Sketch  0512241030 2D\n\n"
        "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "M  RAD  1   1   2\nM  END\n";
    // Hydrogens fill what bonds and unpaired electrons leave of the valence, one electron for
    // state 2 and two for state 3. Bonded oxygen in state 3 has 2 - 1 - 2, below zero, so none;
    // without the RAD line it has 2 - 1 = 1, which gives H2O2. Methyl has 4 - 1 = 3, and 2 as a
    // cation. Charge code 4 means state 2.
    const struct {
        std::string file, formula;
        std::vector<int> radicals;
    } cases[] = {
        {dioxygen, "16O2 ", {3, 3}},
        {Replaced(Replaced(dioxygen, "  2  1  0  0", "  2  0  0  0"), "  1  2  1  0\n", ""), "16O2 ", {3, 3}},
        {Replaced(dioxygen, "   1   3   2   3", "   1   2   2   2"), "16O2 ", {2, 2}},
        {Replaced(dioxygen, "M  RAD  2   1   3   2   3\n", ""), "1H2 16O2 ", {0, 0}},
        {methyl, "12C 1H3 ", {2}},
        {Replaced(Replaced(methyl, "C   0  0", "C   0  4"), "M  RAD  1   1   2\n", ""), "12C 1H3 ", {2}},
        {Replaced(methyl, "M  RAD", "M  CHG  1   1   1\nM  RAD"), "12C 1H2 ", {2}}};
    for (const auto& [file, formula, radicals] : cases) {
        SCOPED_TRACE(file);
        TCTab table;
        ASSERT_TRUE(Read(table, &TCTab::ReadFromMDLMolFile, file));
        // Writes the table and reads it once more, so a state that came from the charge field has
        // to survive as well; both tables then go through the same checks.
        std::ostringstream written;
        table.WriteToMDLMolFile(written, "", "", 0, "");
        TCTab again;
        ASSERT_TRUE(Read(again, &TCTab::ReadFromMDLMolFile, written.str()));
        EXPECT_EQ(again.CompareWith(table), 0) << written.str();
        for (const TCTab* read : {&table, &again}) {
            TFormulaRec composition;
            ASSERT_TRUE(read->CalcMolecularFormula(composition));
            EXPECT_EQ(AsString(composition, 1), formula);
            std::vector<int> states;
            for (int atom = 1; atom <= read->NAtoms(); ++atom) states.push_back(read->GetRadical(atom));
            EXPECT_EQ(states, radicals);
        }
    }
}

// Indole as programs write it that keep aromatic rings as they perceive them: all ring bonds of type 4.
TEST(Molfiles, AromaticBondsKeepTheHydrogenOfAPyrroleNitrogen) {
    // Atoms 4 and 9 join the two rings and have no hydrogen; the other six carbons and the
    // nitrogen have one each, 7 in all. The bond types do not tell which nitrogen has one, so it
    // must be worked out from the whole ring.
    const std::string indole =
        "indole\n  XY  Sketch  0512241030 2D\n\n"
        "  9 10  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.7100    0.0000 N   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "   -0.6800    1.8000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    0.0000    2.9000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    1.2500    2.4500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    2.5000    3.1700    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    3.7500    2.4500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    3.7500    1.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    2.5000    0.2800    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    1.2500    1.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "  1  2  4  0\n  2  3  4  0\n  3  4  4  0\n  4  5  4  0\n  5  6  4  0\n"
        "  6  7  4  0\n  7  8  4  0\n  8  9  4  0\n  9  4  4  0\n  9  1  4  0\n"
        "M  END\n";
    TCTab table;
    ASSERT_TRUE(Read(table, &TCTab::ReadFromMDLMolFile, indole));
    TFormulaRec read;
    ASSERT_TRUE(table.CalcMolecularFormula(read));
    EXPECT_EQ(AsString(read, 0), "C8 H7 N ");
    EXPECT_EQ(table.NrHAtoms(1), 1);
    EXPECT_NEAR(table.CalcChemMolWeight(), 8 * 12.01115 + 7 * 1.00797 + 14.0067, 1e-9);
    std::ostringstream connX;
    table.WriteToMolConnXFile(1, connX);
    // Number, hydrogens, symbol, partners: atom 1 has one hydrogen and is bound to atoms 2 and 9.
    EXPECT_THAT(connX.str(), HasSubstr("\r\n1,1,N,2,9\r\n")) << connX.str();
}

// Records as drawing programs write them: all the columns of an atom line, stereo fields in the bond lines,
// charges in codes and in property lines, and data headers with a record number.
const std::string kDrawnRecords =
    "sodium acetate\n"
    "  XY  Sketch  0512241030 2D\n"
    "\n"
    "  5  3  0  0  0  0  0  0  0  0999 V2000\n"
    "   -1.2990   -0.7500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000    1.5000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2990   -0.7500    0.0000 O   0  5  0  0  0  0  0  0  0  0  0  0\n"
    "    3.0000    0.0000    0.0000 Na  0  3  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0\n"
    "  2  3  2  0\n"
    "  2  4  1  0\n"
    "M  CHG  2   4  -1   5   1\n"
    "M  END\n"
    ">  <NAME>  (1) \n"
    "sodium acetate\n"
    "\n"
    "> <CAS_RN>\n"
    "127-09-3\n"
    "\n"
    "$$$$\n"
    "nitromethane-13C\n"
    "  XY  Sketch  0512241031 2D\n"
    "\n"
    "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
    "    0.0000    0.0000    0.0000 C   1  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.5000    0.0000    0.0000 N   0  3  0  0  0  0  0  0  0  0  0  0\n"
    "    2.2500    1.2990    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    2.2500   -1.2990    0.0000 O   0  5  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0  0  0  0\n"
    "  2  3  2  0  0  0  0\n"
    "  2  4  1  6  0  0  0\n"
    "M  CHG  2   2   1   4  -1\n"
    "M  ISO  1   1  13\n"
    "M  END\n"
    ">  <AMW>  (2) \n"
    "62.03\n"
    "\n"
    "$$$$\n";

TEST(SDFiles, RecordsOfDrawingProgramsGiveTheirFormulasAndGroups) {
    const struct {
        std::string name, formula, casNr;
        std::vector<int> charges;
        int nitroGroups;
    } expected[] = {{"sodium acetate", "12C2 1H3 16O2 23Na ", "127-09-3", {0, 0, 0, -1, 1}, 0},
                    {"nitromethane-13C", "13C 1H3 14N 16O2 ", "0-00-0", {0, 1, 0, -1}, 1}};
    std::istringstream file(kDrawnRecords);
    for (const auto& [name, formula, casNr, charges, nitroGroups] : expected) {
        TCTab table;
        TPropRec props;
        ASSERT_TRUE(table.ReadFromMDLSDFile(file, props)) << name;
        TFormulaRec read;
        ASSERT_TRUE(table.CalcMolecularFormula(read));
        EXPECT_EQ(table.MolName() + ' ' + AsString(read, 1) + table.CASNr(), name + ' ' + formula + casNr);
        // The CHG lines repeat the charges that the codes in the atom lines already give. They
        // must replace them, not add to them: -1 and 1, not -2 and 2.
        std::vector<int> readCharges;
        for (int atom = 1; atom <= table.NAtoms(); ++atom) readCharges.push_back(table.GetCharge(atom));
        EXPECT_EQ(readCharges, charges) << name;
        EXPECT_EQ(table.FragmentCount(NO2), nitroGroups) << name;
        EXPECT_EQ(props[0].Name, "") << name;
    }
    // The last read took the end line whole, so nothing is left in the stream.
    EXPECT_EQ(file.peek(), EOF);
}

// Glycine as a zwitterion, and a record of ions with every charge code, as programs wrote them before the
// counts line had its version stamp.
const std::string kZwitterion =
    "glycine zwitterion\n  XY  Sketch  0512241030 2D\n\n"
    "  5  4  0  0  0  0  0  0  0  0  1\n"
    "   -1.2990   -0.7500    0.0000 N   0  3  0  0  0  0\n"
    "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0\n"
    "    1.2990   -0.7500    0.0000 C   0  0  0  0  0  0\n"
    "    2.5981    0.0000    0.0000 O   0  5  0  0  0  0\n"
    "    1.2990   -2.2500    0.0000 O   0  0  0  0  0  0\n"
    "  1  2  1  0\n  2  3  1  0\n  3  4  1  0\n  3  5  2  0\nM  END\n";
// Codes 1 to 7 in order: 4 - code gives +3, +2 and +1, then -1, -2 and -3, while code 4 in between
// is a radical without charge. Bromine holds a plain -1, which is accepted here, where the stamp
// is missing.
const std::string kIons =
    "ions\n\n\n"
    "  8  0  0  0  0  0  0  0  0  0  1\n"
    "    0.0000    0.0000    0.0000 Fe  0  1  0\n"
    "    1.0000    0.0000    0.0000 Cu  0  2  0\n"
    "    2.0000    0.0000    0.0000 Na  0  3  0\n"
    "    3.0000    0.0000    0.0000 C   0  4  0\n"
    "    4.0000    0.0000    0.0000 Cl  0  5  0\n"
    "    5.0000    0.0000    0.0000 O   0  6  0\n"
    "    6.0000    0.0000    0.0000 N   0  7  0\n"
    "    7.0000    0.0000    0.0000 Br  0 -1  0\n"
    "M  END\n";

TEST(Molfiles, ChargeCodesMeanTheSameWithoutTheVersionStamp) {
    const std::string inWords =
        "glycine zwitterion\n\n\n  5  4\n-1.299 -0.75 0 N 0 3\n0 0 0 C 0 0\n1.299 -0.75 0 C 0 0\n"
        "2.5981 0 0 O 0 5\n1.299 -2.25 0 O 0 0\n1 2 1\n2 3 1\n3 4 1\n3 5 2\n";
    const std::string stamped = Replaced(kZwitterion, "  0  0  1\n", "  0999 V2000\n");
    const struct {
        std::string file;
        std::vector<int> charges, radicals;
        std::string formula;
    } cases[] = {{kZwitterion, {1, 0, 0, -1, 0}, {0, 0, 0, 0, 0}, "C2 H5 N O2 "},
                 {inWords, {1, 0, 0, -1, 0}, {0, 0, 0, 0, 0}, "C2 H5 N O2 "},
                 {stamped, {1, 0, 0, -1, 0}, {0, 0, 0, 0, 0}, "C2 H5 N O2 "},
                 {kIons, {3, 2, 1, 0, -1, -2, -3, -1}, {0, 0, 0, 2, 0, 0, 0, 0}, ""}};
    for (const auto& [file, charges, radicals, formula] : cases) {
        SCOPED_TRACE(file);
        TCTab molfile;
        TCTab record;
        TPropRec props;
        std::istringstream sdFile(file + "$$$$\n");
        // The form with fields parted by blanks is tried with the record reader alone; molfile
        // then stays empty and is passed over below.
        if (file != inWords) {
            ASSERT_TRUE(Read(molfile, &TCTab::ReadFromMDLMolFile, file));
        }
        ASSERT_TRUE(record.ReadFromMDLSDFile(sdFile, props));
        for (const TCTab* table : {&molfile, &record}) {
            if (table->NAtoms() == 0) continue;
            std::vector<int> readCharges;
            std::vector<int> readRadicals;
            for (int atom = 1; atom <= table->NAtoms(); ++atom) {
                readCharges.push_back(table->GetCharge(atom));
                readRadicals.push_back(table->GetRadical(atom));
            }
            EXPECT_EQ(readCharges, charges);
            EXPECT_EQ(readRadicals, radicals);
            TFormulaRec composition;
            ASSERT_TRUE(table->CalcMolecularFormula(composition));
            if (!formula.empty()) {
                EXPECT_EQ(AsString(composition, 0), formula);
            }
        }
    }

    // The bare table, which has no stamp, keeps the charges themselves, as it always has.
    const TCTab ions = Molecule("[Fe+++].[Cu++].[Na+].[Cl-].[O--].[N---].[Ce++++]");
    // A bare table holds 3 for Fe+++, which a molfile would give as code 1, and code 3 would mean
    // +1. Ce++++ shows that a charge beyond the codes fits too.
    std::stringstream bare;
    ions.WriteToMDLCTabFile(bare);
    TCTab table;
    EXPECT_TRUE(table.ReadFromMDLCTabFile(bare));
    EXPECT_EQ(table.CompareWith(ions), 0) << bare.str();
}

// Programs that wrote no version stamp listed charges, radicals and isotopes in property lines too, some of
// them there alone.
TEST(Molfiles, PropertyLinesCountWithoutTheVersionStamp) {
    const std::string molfile =
        "glycine zwitterion, labelled\n  XY  Sketch  0512241030 2D\n\n"
        "  5  4  0  0  0  0  0  0  0  0  3\n"
        "   -1.2990   -0.7500    0.0000 N   0  0  0  0  0  0\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0\n"
        "    1.2990   -0.7500    0.0000 C   0  0  0  0  0  0\n"
        "    2.5981    0.0000    0.0000 O   0  0  0  0  0  0\n"
        "    1.2990   -2.2500    0.0000 O   0  0  0  0  0  0\n"
        "  1  2  1  0\n  2  3  1  0\n  3  4  1  0\n  3  5  2  0\n"
        "M  CHG  2   1   1   4  -1\nM  ISO  1   3  13\nM  RAD  1   2   2\nM  END\n";
    const std::vector<int> charges{1, 0, 0, -1, 0};
    const std::vector<int> radicals{0, 2, 0, 0, 0};
    const std::vector<int> masses{14, 12, 13, 16, 16};
    TCTab molfileTable;
    ASSERT_TRUE(Read(molfileTable, &TCTab::ReadFromMDLMolFile, molfile));
    TCTab record;
    TCTab next;
    TPropRec props;
    std::istringstream sdFile(molfile + "> <MELTP>\n232\n\n$$$$\n" + molfile + "$$$$\n");
    ASSERT_TRUE(record.ReadFromMDLSDFile(sdFile, props));
    EXPECT_EQ(props[0].Name, "MELTP");
    EXPECT_EQ(props[0].Value, 232);
    ASSERT_TRUE(next.ReadFromMDLSDFile(sdFile, props));
    for (const TCTab* table : {&molfileTable, &record, &next}) {
        std::vector<int> readCharges, readRadicals, readMasses;
        for (int atom = 1; atom <= table->NAtoms(); ++atom) {
            readCharges.push_back(table->GetCharge(atom));
            readRadicals.push_back(table->GetRadical(atom));
            readMasses.push_back(table->GetAtWeight(atom));
        }
        EXPECT_EQ(readCharges, charges);
        EXPECT_EQ(readRadicals, radicals);
        EXPECT_EQ(readMasses, masses);
        TFormulaRec composition;
        ASSERT_TRUE(table->CalcMolecularFormula(composition));
        // Four hydrogens: three on the charged nitrogen and one on carbon 2, whose unpaired
        // electron takes the place of the other.
        EXPECT_EQ(AsString(composition, 1), "12C 13C 1H4 14N 16O2 ");
    }

    // The block ends with its property lines, so that the next molfile of a stream reads whole.
    std::istringstream two(molfile + molfile);
    TCTab second;
    ASSERT_TRUE(second.ReadFromMDLMolFile(two));
    ASSERT_TRUE(second.ReadFromMDLMolFile(two));
    EXPECT_EQ(second.CompareWith(molfileTable), 0);
}

// Each atom has a line of its own and one for its partners: "1  2 1" is one partner, atom 2, with
// bond order 1. The bond therefore stands under both atoms.
const std::string kClearText =
    "/CONTAB    5    2\r\n"
    " methoxide\r\n"
    "   1   6  13   0  0  0.00000E+00  0.00000E+00  0.00000E+00\r\n"
    "  1  2 1\r\n"
    "   2   8  16   0 -1  0.15000E+03 -0.25000E+00  0.00000E+00\r\n"
    "  1  1 1\r\n";

// Clear text keeps the coordinates as they are held, unscaled: 150 is written as 0.15000E+03 and
// read back as 150.
TCTab Methoxide() {
    TCTab table = Molecule("[13C][O-]", {{0, 0}, {150, -0.25}});
    table.SetMolName("methoxide");
    return table;
}

TEST(ClearText, IsFoundInOtherTextAndReadsBack) {
    std::stringstream file;
    TCTab().WriteToClearTextFile(file);
    Methoxide().WriteToClearTextFile(file);
    EXPECT_EQ(file.str(), kClearText);

    TCTab second = Molecule("C1=CC1.[Fm+]");
    second.SetMolName(std::string(69, 'a') + "  / " + std::string(77, 'b'));
    second.CalcAttributes();
    // A line that resembles the start of a table must be passed over to reach the real one behind
    // it.
    file << "/contab 1 0 mg/l\n";
    second.WriteToClearTextFile(file);

    TCTab table;
    for (const TCTab& expected : {Methoxide(), second}) {
        EXPECT_TRUE(table.ReadFromClearTextFile(file));
        EXPECT_EQ(table.CompareWith(expected), 0);
    }
    EXPECT_FALSE(table.ReadFromClearTextFile(file));

    // This reader passes over the /CONTAB table in front and takes /CTABG. The bond stands in the
    // row of atom 1 alone, with partner 2, yet the table read must have it at both atoms to equal
    // the expected one.
    EXPECT_TRUE(Read(table, &TCTab::ReadFromClearTextFileCTABG,
                     kClearText + "/CTABG 3 2\n methoxide\n"
                                  "6 13 0 0 0 0 0 2 0 0 0 0 0 0 0 1 0 0 0 0 0 0\n"
                                  "8 16 0 -1 150 -0.25 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(table.CompareWith(Methoxide()), 0);
}

TEST(ClearText, ADamagedTableChangesNothing) {
    TCTab table = Molecule("N");
    // Counts out of range, a missing or huge field, a partner that does not exist or is the atom
    // itself, a coordinate too large and an unknown element all make the reader return false; a
    // coordinate of NAN raises an exception instead.
    const std::pair<const char*, const char*> faults[] = {
        {"5    2", "0    2"},     {"5    2", "128 64"},  {"5    2", "5 -1"},    {"5    2", "2000000000 2"},
        {"  1  1 1", "  1  1"},   {"  1  2 1", "1 3 1"}, {"  1  2 1", "1 1 1"}, {"  1  2 1", "2000000000"},
        {"0.15000E+03", "1e300"}, {"  6  13", "600 13"}};
    for (const auto& [from, to] : faults) {
        EXPECT_FALSE(Read(table, &TCTab::ReadFromClearTextFile, Replaced(kClearText, from, to))) << to;
    }
    EXPECT_THROW(Read(table, &TCTab::ReadFromClearTextFile, Replaced(kClearText, "0.15000E+03", "NAN")),
                 EInOutError);
    // One comparison covers all the faults, since the same table went through every read.
    EXPECT_EQ(table.CompareWith(Molecule("N")), 0);
}

TEST(MolConnX, ListsHydrogensAndPartners) {
    std::ostringstream file;
    Molecule("CN#C").WriteToMolConnXFile(7, file);
    // Number, hydrogens, symbol, partners. The nitrogen has four bonds against a valence of three,
    // so its hydrogens are given as 3 - 4 = -1. The -1 on a line of its own closes the list.
    EXPECT_EQ(file.str(), "7,NoName\r\n1,3,C,2\r\n2,-1,N,1,3\r\n3,1,C,2\r\n-1\r\n");
    Methoxide().WriteToMolConnXFile(8, file);
    EXPECT_THAT(file.str(), HasSubstr("8,methoxide" + std::string(51, ' ') + "\r\n"));
}

TEST(StructureFiles, AFullDiskIsReported) {
    const auto full = [] { return CreateFile(test::kFullDisk); };
    // Each writer gets a stream of its own: once failed, a stream keeps its error state, and the
    // next check could pass for the wrong reason.
    std::ofstream files[] = {full(), full(), full()};
    EXPECT_THROW(Methoxide().WriteToMDLMolFile(files[0], "", "", 0, ""), EInOutError);
    EXPECT_THROW(Methoxide().WriteToClearTextFile(files[1]), EInOutError);
    EXPECT_THROW(Methoxide().WriteToMolConnXFile(1, files[2]), EInOutError);
}

TEST(StructureFiles, WhateverIsAcceptedOfAGarbledFileIsASoundTable) {
    constexpr std::string_view kNoise = "0123456789 -.e\n$>M/";
    const std::string texts[] = {kHeader + Replaced(kBlock, kEnd, "M  CHG  1   1   1\n" + kEnd),
                                 kHeader + kUnstamped + kAtoms + kBond, kClearText};
    UniformGenerator random;
    for (int run = 0; run < 3000; ++run) {
        std::string text = texts[run % 3];
        // Overwrites two characters, or one when both draws hit the same place. The length stays
        // the same, but a line break in the noise can split a line.
        for (int i = 0; i < 2; ++i) text[random.Next(text.size())] = kNoise[random.Next(kNoise.size())];
        std::istringstream file(text);
        TCTab table;
        TPropRec props;
        try {
            // The third text is clear text, so the reader is chosen by the same remainder as the
            // text. False and EInOutError are both accepted; what counts is the table left behind.
            run % 3 == 2 ? table.ReadFromClearTextFile(file) : table.ReadFromMDLSDFile(file, props);
        } catch (const EInOutError&) {
        }
        for (int atom = 1; atom <= table.NAtoms(); ++atom) {
            // Zero means no partner. Otherwise the partner must be another atom and have a bond
            // itself, so no bond hangs on one side.
            const int partner = table.GetConnTo(atom, 1);
            EXPECT_TRUE(partner == 0 || (partner != atom && table.GetNBonds(partner) > 0)) << text;
        }
    }
}

}  // namespace
}  // namespace orv
