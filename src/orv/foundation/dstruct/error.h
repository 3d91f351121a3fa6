// The exception of the data structures.
#pragma once

#include <orv/runtime/exceptions.h>

#include <new>

namespace orv {

/// Raised for an impossible size, for exhausted memory and for a cell that holds no number.
class EORVDStructError : public Exception {
public:
    using Exception::Exception;
};

namespace dstruct {

/// Runs `allocate` and reports exhausted memory as an EORVDStructError with `message`.
template <class Allocate>
void AllocateOrRaise(const char* message, Allocate allocate) {
    try {
        allocate();
    } catch (const std::bad_alloc&) {
        throw EORVDStructError(message);
    }
}

}  // namespace dstruct
}  // namespace orv
