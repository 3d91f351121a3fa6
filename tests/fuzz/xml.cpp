// Every reader of XML: matrices, integer matrices, 3D arrays, string tables, Kohonen maps, and the
// calibration and landmarks of a map.
#include <orv/charts/geomap.h>
#include <orv/foundation/dstruct.h>
#include <orv/numerics/kohonen.h>
#include <orv/numerics/matrix.h>
#include <orv/runtime/stream.h>

#include <library/samples.h>

#include "xmlformats.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;

// The arrays begin as small as they can be.
struct Matrix : TMatrix {
    Matrix() : TMatrix(1, 1) {}
};
struct IntMatrix : TIntMatrix {
    IntMatrix() : TIntMatrix(1, 1) {}
};
struct Mat3D : TMat3D {
    Mat3D() : TMat3D(1, 1, 1) {}
};
struct StringArray : TStringArray {
    StringArray() : TStringArray(1, 1, 1) {}
};

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        XmlFile<Matrix>("MatrixXml"),
        XmlStream<IntMatrix>("IntMatrixXml"),
        XmlFile<Mat3D>("Mat3DXml"),
        XmlFile<TKohonen>("KohonenXml"),
        XmlStream<TKohonen>("KohonenXmlStream"),
        XmlFile<StringArray>("StringArrayXml"),
        ForObjects<TGeoMap>({
            .name = "MapCalibration",
            .read = [](TGeoMap& m, File f) { return m.LoadCalDataFromXMLFile(f, ""); },
            .write = [](TGeoMap& m, File f) { m.SaveCalDataAsXMLFile(f, kXmlId); },
        }),
        ForObjects<TGeoMap>({
            .name = "MapLandmarks",
            .read = [](TGeoMap& m, File f) { return m.LoadLandMarks(f, ""); },
            .write = [](TGeoMap& m, File f) { m.SaveLandmarks(f, kXmlId); },
        }),
    };
    return readers;
}

}  // namespace orv::fuzz
