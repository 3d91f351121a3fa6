// Every reader of XML: matrices, integer matrices, 3D arrays, string tables, Kohonen maps, and the
// calibration and landmarks of a map.
#include <orv/charts/geomap.h>
#include <orv/foundation/dstruct.h>
#include <orv/numerics/kohonen.h>
#include <orv/numerics/matrix.h>
#include <orv/runtime/stream.h>

#include <library/samples.h>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;
constexpr std::string_view kId = "sample";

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

void Fill(auto& object) {
    test::Fill(object);
}

template <class T>
Reader XmlFile(std::string name) {
    return ForObjects<T>({
        .name = name,
        .read = [](T& x, File f) { return x.LoadFromXMLFile(f, ""); },
        .write = [](T& x, File f) { x.SaveAsXMLFile(f, kId); },
        .readAbsent = [](T& x, File f, std::string_view id) { return x.LoadFromXMLFile(f, id); },
        .fill = Fill<T>,
    });
}

template <class T>
Reader XmlStream(std::string name) {
    return ForObjects<T>({
        .name = name,
        .read = [](T& x, File f) {
            TFileStream stream(f, fmOpenRead);
            return x.ReadFromXMLStream(stream, "");
        },
        .write = [](T& x, File f) {
            TFileStream stream(f, fmCreate);
            x.WriteToXMLStream(stream, true, kId);
        },
        .readAbsent = [](T& x, File f, std::string_view id) {
            TFileStream stream(f, fmOpenRead);
            return x.ReadFromXMLStream(stream, id);
        },
        .fill = Fill<T>,
    });
}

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
            .write = [](TGeoMap& m, File f) { m.SaveCalDataAsXMLFile(f, kId); },
        }),
        ForObjects<TGeoMap>({
            .name = "MapLandmarks",
            .read = [](TGeoMap& m, File f) { return m.LoadLandMarks(f, ""); },
            .write = [](TGeoMap& m, File f) { m.SaveLandmarks(f, kId); },
        }),
    };
    return readers;
}

}  // namespace orv::fuzz
