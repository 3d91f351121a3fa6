// Small contents for every kind of object, and the work that a host would do with them.
#pragma once

#include <orv/charts/geomap.h>
#include <orv/charts/plot3d.h>
#include <orv/charts/polchart.h>
#include <orv/charts/rot3d.h>
#include <orv/charts/zezave.h>
#include <orv/chemistry/cform.h>
#include <orv/chemistry/chemgrph.h>
#include <orv/controls/fourierholder.h>
#include <orv/controls/kohonenholder.h>
#include <orv/controls/numio.h>
#include <orv/controls/replist.h>
#include <orv/controls/rlencoderholder.h>
#include <orv/controls/zaveza.h>
#include <orv/foundation/dstruct.h>
#include <orv/foundation/stringl.h>
#include <orv/numerics/kohonen.h>
#include <orv/numerics/matrix.h>

#include <functional>

namespace orv::test {

struct SparseMatrix : TIntMatrix {
    SparseMatrix() : TIntMatrix(CreateSparse(4)) {}
};

/// Is shown each ordinary number of a sample, and returns the one to take.
using Numbers = std::function<double(double ordinary)>;

void Fill(TZEzave& chart, const Numbers& n = std::identity());
void Fill(TPolChart& chart, const Numbers& n = std::identity());
void Fill(TPlot3D& plot, const Numbers& n = std::identity());
void Fill(TRot3D& plot, const Numbers& n = std::identity());
void Fill(TGeoMap& map, const Numbers& n = std::identity());
void Fill(TReportListView& list, const Numbers& n = std::identity());
void Fill(TZAveZa& table, const Numbers& n = std::identity());
void Fill(TNumIO& input, const Numbers& n = std::identity());
void Fill(TMolForm& formula, const Numbers& n = std::identity());
void Fill(TChemGraph& graph, const Numbers& n = std::identity());
void Fill(TCTab& structure, const Numbers& n = std::identity());
void Fill(TFastFourierHolder& holder, const Numbers& n = std::identity());
void Fill(TKohonenHolder& holder, const Numbers& n = std::identity());
void Fill(TMatrix& matrix);
void Fill(TIntMatrix& matrix);
void Fill(SparseMatrix& matrix);
void Fill(TMat3D& array);
void Fill(TKohonen& network);
void Fill(TStringArray& table);
void Fill(TBitmap& bitmap);
void Fill(TStringStream& stream);
void Fill(TGrep& grep);
inline void Fill(std::string&) {}

/// Paints, searches and computes. False for an object that is too large to go through: a file may well
/// describe a huge empty one.
bool Use(TZEzave& chart);
bool Use(TPolChart& chart);
bool Use(TRot3D& plot);
bool Use(TGeoMap& map);
bool Use(TReportListView& list);
bool Use(TZAveZa& table);
bool Use(TMolForm& formula);
bool Use(TCTab& structure);
bool Use(TFastFourierHolder& holder);
bool Use(TKohonenHolder& holder);
bool Use(TRLEncoderHolder& holder);
bool Use(TMatrix& matrix);
bool Use(TIntMatrix& matrix);
bool Use(TMat3D& array);
bool Use(TKohonen& network);
bool Use(TStringArray& table);
bool Use(TBitmap& bitmap);

/// Texts and codes have been used once they are read.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, TStringStream> || std::same_as<T, TGrep>
bool Use(T&) {
    return true;
}

}  // namespace orv::test
