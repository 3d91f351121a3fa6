// The blocked matrix product. The operands may be any views, so AddProduct(x.Transposed(), x, sums) forms
// the cross products of the columns of x.
#pragma once

#include <orv/numerics/matrix/view.h>

namespace orv::detail {

/// result += factor * a * b. Every cell takes its terms one by one in ascending order, as the plain triple
/// loop would. `result` must share no cell with `a` or `b`.
void AddProduct(MatrixView<const double> a, MatrixView<const double> b, MatrixView<double> result,
                double factor = 1);

}  // namespace orv::detail
