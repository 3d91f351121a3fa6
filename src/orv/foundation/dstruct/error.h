// The exception of the data structures.
#pragma once

#include <orv/runtime/exceptions.h>

namespace orv {

/// Raised for an impossible size, for exhausted memory and for a cell that holds no number.
class EORVDStructError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace orv
