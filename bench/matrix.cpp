/*
 * Times matrix product, inversion, quartiles and loading from XML, on seeded noise. Every measured
 * call reports success, and Require turns a failure into an exception, so that a failed operation
 * never yields a time.
 */
#include <orv/numerics/matrix.h>
#include <orv/runtime/stream.h>

#include <algorithm>
#include <stdexcept>

#include "harness.h"

namespace orv::bench {
namespace {

TMatrix RandomMatrix(int columns, int rows, unsigned seed = 1) {
    // The sizes are swapped here because the transposition swaps them back.
    TMatrix matrix(rows, columns);
    std::ranges::copy(Noise(matrix.Cells().size(), seed), matrix.MutableCells().begin());
    matrix.Transpose();
    return matrix;
}

void Require(bool success) {
    if (!success) throw std::runtime_error("the measured operation failed");
}

double XmlLoad(int columns, int rows) {
    TMemoryStream stream;
    RandomMatrix(columns, rows).WriteToXMLStream(stream, true, "noise");
    // Starts as a single cell and is reused, so only the first run meets it at that size.
    TMatrix loaded(1, 1);
    return BestTime([&] { stream.SetPosition(0); }, [&] { Require(loaded.ReadFromXMLStream(stream, "")); });
}

const Case product("product_500", [] {
    TMatrix a = RandomMatrix(500, 500);
    // Seed 2 keeps the factors different; with the default seed this would be the square of `a`.
    const TMatrix b = RandomMatrix(500, 500, 2);
    TMatrix c(500, 500);
    return BestTime([&] { Require(a.Multiply(b, c)); });
});

const Case inverse("inverse_500", [] {
    const TMatrix a = RandomMatrix(500, 500);
    TMatrix work = a;
    // Invert works on `work` itself, so it is restored first; otherwise every second run would
    // invert the inverse.
    return BestTime([&] { work = a; }, [&] { Require(work.Invert()); });
});

const Case quartiles("quartiles_1M", [] {
    const TVector values(Noise(1'000'000));
    double q1 = 0;
    double q2 = 0;
    double q3 = 0;
    return BestTime([&] { Require(values.Quartiles(1, values.NrOfElem(), q1, q2, q3)); });
});

const Case xmlLoadSmall("matrix_xml_load_100k", [] { return XmlLoad(100, 1000); });
const Case xmlLoadLarge("matrix_xml_load_1M", [] { return XmlLoad(1000, 1000); });

}  // namespace
}  // namespace orv::bench
