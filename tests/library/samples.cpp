/*
 * Gives objects small contents with the Fill overloads and puts them to work with the Use
 * overloads. Many Fill functions pass their ordinary numbers through n, so a caller can slip in
 * others without knowing the object; texts, colours and most settings stay fixed. Where size
 * matters, Use checks it before the costly calls and returns false if there is too much to do.
 * Results are mostly dropped, as the point is that the calls get through. Some overloads work on a
 * copy, others change the object they are given.
 */
#include "samples.h"

#include <orv/gui/metafile.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/format.h>
#include <orv/runtime/random.h>

#include <QPixmap>

#include <support/molecules.h>
#include <support/tempfolder.h>

#include <cmath>

namespace orv::test {
namespace {

// Multiplies as doubles, so huge dimensions cannot overflow an int: 100 by 100 just passes, 100000
// by 100000 gives 1e10 and does not. An empty object passes too.
bool IsSmall(double columns, double rows, double planes = 1) {
    return columns * rows * planes <= 10'000;
}

// Takes a whole number through n as a double and back, so that one callback serves both kinds.
int Whole(const Numbers& n, int ordinary) {
    return Round(n(ordinary));
}

template <class Chart>
void FillChart(Chart& chart, const Numbers& n) {
    chart.SetDataTag(1234);
    // C++ leaves open which argument of a call is evaluated first, so an n that counts its calls
    // cannot tell these two apart by their order.
    chart.MoveTo(n(0.125), n(0.25));
    chart.DrawTo(n(0.5), n(0.75));
    chart.DrawTo(n(0.75), n(0.5));
    chart.MoveToRelPix(Whole(n, 3), Whole(n, -4));
    chart.DrawToRelPix(Whole(n, -20), Whole(n, 5));
    chart.SetLineWid(3);
    chart.Line(n(0.1), n(0.9), n(0.9), n(0.2));
    chart.SetLineWid(1);
    chart.SetPenStyle(psDash);
    chart.Line(n(0.2), n(0.1), n(0.8), n(0.7));
    chart.MarkAt(n(0.3), n(0.3), 7);
    chart.Text(n(0.4), n(0.6), Whole(n, 9), "peak");
    chart.Rectangle(n(0.2), n(0.2), n(0.4), n(0.3));
    chart.RectFrame(n(0.6), n(0.6), n(0.8), n(0.9), rbEmbossed, clGray, clWhite);
    chart.AddTextLabel(n(0.5), n(0.5), clBlack, "label", 0);
    chart.CrossHairSetPos(1, n(0.5), n(0.5));
}

template <class Chart>
void UseChart(Chart& chart) {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    chart.FindMinMax(-1, -1, 1, 1, minX, minY, maxX, maxY);
    chart.Paint();
    TMetafile drawing(chart.Width(), chart.Height());
    chart.ConstructDataBmp(drawing.Canvas(), 0, 0, false, chart.GetFirstItemLL());
}

// Sorts and transposes a copy, so the caller's matrix keeps its order and shape. The size is
// checked first, which spares copying a huge one.
template <class Matrix>
bool UseMatrix(Matrix& matrix) {
    if (!IsSmall(matrix.NrOfColumns(), matrix.NrOfRows())) return false;
    Matrix copy = matrix;
    copy.SortRows(1, true, 1, 1, copy.NrOfColumns(), copy.NrOfRows());
    copy.Percentile(50, 1, 1, copy.NrOfColumns(), copy.NrOfRows());
    copy.Transpose();
    return true;
}

// Writes the picture once, on the first call. The folder is static so that the file outlives the
// maps that refer to it, and it comes first because the name is built from it.
const std::string& MapImage() {
    static const TempFolder folder;
    static const std::string name = [] {
        TBitmap(120, 90).SaveToFile(folder.Path("map.bmp"));
        return folder.Path("map.bmp");
    }();
    return name;
}

}  // namespace

void Fill(TZEzave& chart, const Numbers& n) {
    FillChart(chart, n);
    chart.Ellipse(n(0.5), n(0.5), n(0.2), n(0.1));
    chart.Bar3D(n(0.1), n(0), n(0.2), n(0.4), Whole(n, 6), Whole(n, 45));
    chart.Arrow(n(0.9), n(0.1), n(0.6), n(0.4), Whole(n, 8));
    chart.SetRange(n(0.05), n(0.05), n(1.5), n(1.5));
}

void Fill(TPolChart& chart, const Numbers& n) {
    FillChart(chart, n);
    chart.PoleCircle(n(0.5));
}

void Fill(TPlot3D& plot, const Numbers& n) {
    // The heights run from -40 to 80 and so lie within the last range below, -50 to 100, as long
    // as n leaves them alone.
    plot.GridMat() = TMatrix{{n(1.5), n(20), n(3)}, {n(-40), n(5), n(60)}, {n(7), n(80), n(9)}};
    plot.SetRange(n(0), n(1.5), n(0), n(2.5), n(-50), n(100));
}

void Fill(TRot3D& plot, const Numbers& n) {
    plot.MarkAt(n(1), n(2.5), n(3), 7);
    plot.MarkAt(n(-1), n(0), n(2), 'A');
    plot.Moveto(n(0), n(0), n(0));
    plot.Drawto(n(4), n(-2), n(1));
    plot.Line(n(1), n(1), n(1), n(-3), n(2), n(5));
    plot.MakeVisible();
}

void Fill(TGeoMap& map, const Numbers& n) {
    map.SetMapImgName(MapImage());
    map.SetShowGraticule(sgPointsAndLines);
    // Twelve points: meridians 15.5 and 16.5 at x 20 and 90, parallels 48.5 and 47.5 at y 15 and
    // 70. All fit the picture of 120 by 90, and latitude 48, longitude 16 falls halfway, at about
    // x 55, y 42.5.
    for (const int line : {0, 1}) {
        for (const int along : {10, 45, 80}) {
            map.AddCalibPoint(gtlMeridian, 15.5 + line, Whole(n, 20 + 70 * line), Whole(n, along));
            map.AddCalibPoint(gtlParallel, 48.5 - line, Whole(n, along), Whole(n, 15 + 55 * line));
        }
    }
    // Has to follow the calibration points, from which it works.
    map.CalcExtentsAndResolution();
    for (const TLandMarkElement element : {lmCross, lmTriangle, lmCircle, lmArrowTo}) {
        // The step of 0.125 gives different elements different latitudes, so the marks do not
        // cover each other.
        map.AddLandMark(n(48.25 - 0.125 * int{element}), n(16.125), element, 1, 1234, clRed, clWhite,
                        Whole(n, 7), false, Whole(n, 30), Whole(n, 20));
    }
    map.BringLocationToCenter(n(48), n(16));
}

void Fill(TReportListView& list, const Numbers& n) {
    list.SetNrCols(2);
    list.SetNrRows(3);
    list.SetComment("Wells <north> & south");
    list.SetColName(1, "Depth");
    list.SetColWidths(1, Whole(n, 70));
    list.SetCheckedCol(2, true);
    list.SetElemChecked(2, 1, true);
    list.SetRowSelect(2, true);
    // The column falls from 1233.5 to 1231.5. Numbers above a thousand with a fraction bring out
    // both separators of a locale.
    for (const int row : {1, 2, 3}) list.SetElem(1, row, FloatToStr(n(1234.5 - row)));
    list.Sort(1, true);
}

void Fill(TZAveZa& table, const Numbers& n) {
    table.Redimension(2, 3);
    table.SetColName(1, "Ca \"total\"");
    table.SetRowName(2, "South");
    table.SetRowAttrib(2, 7);
    table.SetColWidths(1, Whole(n, 70));
    table.SetDecPlaces(1, Whole(n, 2));
    for (const int row : {1, 2, 3}) table.SetElem(1, row, n(1234.5 - row));
}

void Fill(TNumIO& input, const Numbers& n) {
    input.SetValue(n(2.5));
}

void Fill(TMolForm& formula, const Numbers& n) {
    formula.SetMolFormula("C6H12O6");
    formula.SetAtNum(1, Whole(n, 6));
}

void Fill(TChemGraph& graph, const Numbers& n) {
    Fill(graph.Structure(), n);
}

void Fill(TCTab& structure, const Numbers& n) {
    // Six atoms with an isotope, a charge, a double bond and two rings, of four and three atoms,
    // that share a bond.
    structure = Molecule("[13C]1=CC2C1[N+]2O");
    structure.SetMolName("sample");
    for (int atom = 1; atom <= structure.NAtoms(); ++atom) {
        // Atoms move right by 250.5 and cycle through the heights 300.5, 601 and 0, so no two
        // meet.
        structure.SetCoords(atom, 1, static_cast<float>(n(250.5 * atom)));
        structure.SetCoords(atom, 2, static_cast<float>(n(300.5 * (atom % 3))));
    }
}

void Fill(TFastFourierHolder& holder, const Numbers& n) {
    TFastFourier& transform = holder.Component();
    transform.SetNumData(16);
    for (int i = 1; i <= transform.SpectrumSize(); ++i) {
        // A period takes about 7.9 points, and the 0.5 keeps the mean away from zero.
        transform.SetRealVal(i, n(std::sin(0.8 * i) + 0.5));
        transform.SetImagVal(i, n(0));
    }
}

void Fill(TKohonenHolder& holder, const Numbers& n) {
    TKohonen& network = holder.Component();
    const TMatrix data{{n(1.5), n(2)}, {n(3), n(1234.5)}, {n(-1), n(0.25)}, {n(0.5), n(-7)}};
    network.SetSizeX(2);
    network.SetSizeY(2);
    network.SetNrOfInSens(2);
    // Training is left to Use, unlike in the overload for a bare TKohonen, which trains here
    // because its Use merely applies the network.
    network.SetNrOfTrnSteps(3);
    network.SetDataMat(data);
}

void Fill(TMatrix& matrix) {
    matrix = TMatrix{{1234.5, 0, -3}, {2.5e-7, 1e30, 4}};
}

void Fill(TIntMatrix& matrix) {
    matrix = TIntMatrix{{1234567, 0, -3}, {2, 1000, 4}};
}

void Fill(SparseMatrix& matrix) {
    // Two distant cells are set one by one. Assigning a list, as for a TIntMatrix, would replace
    // the sparse matrix by another.
    matrix.SetVal(1, 9, 1234567);
    matrix.SetVal(5, 2, -7);
}

void Fill(TMat3D& array) {
    array.Resize(2, 3, 2);
    array.SetVal(1, 1, 1, 1234.5);
    array.SetVal(2, 3, 2, -2.5e-7);
}

void Fill(TKohonen& network) {
    const TMatrix data{{1.5, 2}, {3, 1234.5}, {-1, 0.25}};
    network.SetSizeX(2);
    network.SetSizeY(2);
    network.SetNrOfInSens(2);
    network.SetNrOfTrnSteps(3);
    network.SetDataMat(data);
    network.StandardizeData();
    // Without a fixed seed, whatever Trainit draws could differ from one sample to the next, and
    // the files could not be compared.
    SetRandSeed(1);
    network.Trainit();
}

void Fill(TStringArray& table) {
    table.Resize(2, 3);
    table.SetString(1, 1, "b <&> \"c\"");
    table.SetString(1, 3, "1234.5");
    table.SetRowAttrib(2, 7);
    table.SetColAttrib(2, 9);
    table.Sort(1, true);
}

void Fill(TBitmap& bitmap) {
    bitmap.SetSize(3, 2);
}

void Fill(TStringStream& stream) {
    // The zeros are built by count, since a literal taken as a C string would end at the first of
    // them.
    stream.WriteBuffer(std::string(8, '\0') + "\xFF\xFF\xFF\xFF and some text");
}

void Fill(TGrep& grep) {
    grep.SetRegExp("x[0-9]+");
}

bool Use(TZEzave& chart) {
    double distance = 0;
    UseChart(chart);
    chart.FindNearestItemScreen(0.5, 0.5, zezave::tkEverything, 255, distance);
    chart.AutoRange(5);
    return true;
}

bool Use(TPolChart& chart) {
    UseChart(chart);
    return true;
}

bool Use(TRot3D& plot) {
    double distance = 0;
    plot.FindNearestItemScreen(10, 10, rot3d::tkEverything, distance);
    return true;
}

bool Use(TGeoMap& map) {
    bool valid = false;
    map.SetShowGraticule(sgPointsAndLines);
    // Gives the painting and the removal below a mark to deal with, even if the map held none.
    map.AddLandMark(48, 16);
    map.CalcLatitude(30, 30, valid);
    map.BringLocationToCenter(48, 16);
    map.Paint();
    map.RemoveLandMark(48, 16, geomap::kAnyClass);
    return true;
}

bool Use(TReportListView& list) {
    if (!IsSmall(list.NrOfColumns(), list.NrOfRows())) return false;
    // Makes the widget paint itself into a pixmap without being shown. An empty list gets this far
    // too, and the calls on column 1 are made for it as well.
    list.grab();
    list.AutoColWidth(1, true, 2);
    list.Sort(1, false);
    list.UnSort();
    return true;
}

bool Use(TZAveZa& table) {
    if (!IsSmall(table.NrOfColumns(), table.NrOfRows())) return false;
    table.grab();
    table.AutoColWidth(1, true, 2);
    table.SortRows(1, true, 1, 1, table.NrOfColumns(), table.NrOfRows(), true);
    return true;
}

bool Use(TMolForm& formula) {
    formula.ChemMolWgt();
    formula.NominalMolWgt();
    formula.Paint();
    return true;
}

bool Use(TCTab& structure) {
    TChemGraph graph;
    // Copies the structure into the graph and refers to that copy, so the calls on graph and on
    // copy change the same molecule while the argument stays whole.
    TCTab& copy = graph.Structure() = structure;
    graph.Paint();
    RingListType rings;
    AtomMap atoms;
    copy.FindSSSR(rings);
    copy.CalcAttributes();
    copy.CalcChemMolWeight();
    // Comes before the hydrogens and chains go, while the copy still holds every atom of the
    // structure sought.
    copy.SearchSubStruc(structure, atoms, true);
    copy.RemoveHydrogen();
    copy.RotateWithPCA();
    graph.OptimizeMolShape(100);
    copy.StripfromChains();
    return true;
}

bool Use(TFastFourierHolder& holder) {
    TFastFourier& transform = holder.Component();
    if (transform.SpectrumSize() > 4096) return false;
    transform.Transform();
    for (int line = 0; line <= transform.SpectrumSize() / 2; ++line) {
        transform.GetPowerSpec(line);
        transform.GetPhase(line);
        transform.FreqOfLine(line, 1e-3);
    }
    transform.RMS(0, transform.SpectrumSize() / 2);
    transform.GetMaxMagni();
    transform.InverseTransform();
    return true;
}

bool Use(TKohonenHolder& holder) {
    TKohonen& network = holder.Component();
    // Training time grows with the steps as well as with the network, so both are limited.
    if (!IsSmall(network.SizeX(), network.SizeY(), network.NrOfInSens()) || network.NrOfTrnSteps() > 1000) {
        return false;
    }
    network.StandardizeData();
    SetRandSeed(1);
    network.Trainit();
    return Use(network);
}

bool Use(TRLEncoderHolder& holder) {
    TRLEncoder& encoder = holder.Component();
    if (encoder.BufLeng() > 100'000) return false;
    std::vector<std::uint8_t> block(encoder.BufLeng());
    const std::vector<std::uint8_t> data = {1, 1, 1, 1, 2, 0xA5, 0xA5, 3, 3, 3, 3, 3, 3, 0, 0};
    std::vector<std::uint8_t> code;
    // Hands over the data once, then asks with nothing new until no full block is left. Finish
    // gives the length of the remainder, so just that part of the block is appended.
    for (bool ready = encoder.Encode(data); ready; ready = encoder.Encode({})) {
        encoder.GetResult(block);
        code.insert(code.end(), block.begin(), block.end());
    }
    code.insert(code.end(), block.begin(), block.begin() + encoder.Finish(block));
    // The encoder has to forget the encoding before it takes its own output back, byte by byte.
    encoder.Reset();
    for (const std::uint8_t byte : code) {
        if (encoder.Decode(byte)) encoder.GetResult(block);
    }
    encoder.Finish(block);
    return true;
}

bool Use(TMatrix& matrix) {
    return UseMatrix(matrix);
}

bool Use(TIntMatrix& matrix) {
    // A sparse matrix counts as used at once, whatever its size, and is neither sorted nor copied.
    return matrix.IsSparse() || UseMatrix(matrix);
}

bool Use(TMat3D& array) {
    return IsSmall(array.NrOfColumns(), array.NrOfRows(), array.NrOfPlanes());
}

bool Use(TKohonen& network) {
    if (!IsSmall(network.SizeX(), network.SizeY(), network.NrOfInSens())) return false;
    int x = 0;
    int y = 0;
    double distance = 0;
    // The input must have as many elements as the network has sensors.
    network.ApplyIt(TVector(network.NrOfInSens()), x, y, distance);
    return true;
}

bool Use(TStringArray& table) {
    if (!IsSmall(table.NrCols(), table.NrRows())) return false;
    // Works on the table itself, so a copy written afterwards has the new row.
    table.Sort(1, false);
    table.InsertRow(1);
    table.GarbageCollection();
    return true;
}

bool Use(TBitmap& bitmap) {
    return IsSmall(bitmap.Width(), bitmap.Height());
}

}  // namespace orv::test
