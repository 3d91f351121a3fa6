// How the data analysis reports arguments that it cannot use.
#pragma once

#include <orv/runtime/exceptions.h>

namespace orv {

/// Raised for a smoothing window that does not fit and for a spline whose knots coincide.
class EORVMath2Error : public Exception {
public:
    using Exception::Exception;
};

}  // namespace orv
