// The text and binary files of matrices and integer matrices, sparse integer matrices, and the tables
// that a table control imports.
#include <orv/controls/zaveza.h>
#include <orv/numerics/matrix.h>
#include <orv/runtime/stream.h>

#include <library/samples.h>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;
constexpr int kAll = 1'000'000;  // a bound that a matrix cuts to its size

// CheckFormat declares its objects without arguments, so a type needs a default constructor; the
// size of 1 by 1 is only a start.
struct Matrix : TMatrix {
    Matrix() : TMatrix(1, 1) {}
};
struct IntMatrix : TIntMatrix {
    IntMatrix() : TIntMatrix(1, 1) {}
};

template <class T>
Reader Text(std::string name) {
    // StoreOnFile reports failure by its result, which a writer returning nothing would lose, so
    // Check ends the run. An exception of the library still counts as a refusal to write.
    return ForObjects<T>({
        .name = name,
        .read = [](T& m, File f) { return m.LoadFromFile(f, true); },
        .write = [](T& m, File f) { Check(m.StoreOnFile(1, 1, kAll, kAll, f), "a matrix was not stored"); },
    });
}

template <class T>
Reader Binary(std::string name) {
    return ForObjects<T>({
        .name = name,
        .read = [](T& m, File f) {
            TFileStream stream(f, fmOpenRead);
            return m.LoadFromStream(stream, true);
        },
        .write = [](T& m, File f) {
            // The stream is closed when the lambda returns, and only then are the bytes of the
            // file read for the comparison.
            TFileStream stream(f, fmCreate);
            m.SaveToStream(stream, 1, 1, kAll, kAll);
        },
    });
}

// Both table formats write through this function, so their files have the same layout.
void ExportTable(TZAveZa& t, File f) {
    t.ExportASCFile(f, 3);
}

}  // namespace

const std::vector<Reader>& Readers() {
    // The first byte of an input picks the reader, so a change of this list sends stored inputs to
    // other readers.
    static const std::vector<Reader> readers{
        Text<Matrix>("MatrixText"),
        Text<IntMatrix>("IntMatrixText"),
        Binary<Matrix>("MatrixBinary"),
        Binary<IntMatrix>("IntMatrixBinary"),
        ForObjects<test::SparseMatrix>({
            .name = "SparseMatrix",
            .read = [](auto& m, File f) { return m.LoadSparseMat(f); },
            .write = [](auto& m, File f) { Check(m.StoreSparseMat(f), "a sparse matrix was not stored"); },
        }),
        ForObjects<TZAveZa>({
            .name = "TableText",
            .read = [](TZAveZa& t, File f) { return t.ImportASCFile(f) == 0; },
            .write = ExportTable,
        }),
        ForObjects<TZAveZa>({
            .name = "TableTextInPlace",
            .read = [](TZAveZa& t, File f) {
                TFileStream stream(f, fmOpenRead);
                // Zero means success here, so returning the code itself would turn the meaning
                // round. What is written is read back with ImportASCFile instead, as in the format
                // above.
                return t.ReadFromASCStream(stream, 2, 2, true) == 0;
            },
            .write = ExportTable,
            .readBack = [](TZAveZa& t, File f) { return t.ImportASCFile(f) == 0; },
        }),
    };
    return readers;
}

}  // namespace orv::fuzz
