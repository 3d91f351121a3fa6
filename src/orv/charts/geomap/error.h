#pragma once

#include <orv/runtime/exceptions.h>

namespace orv {

/// A calibration file contradicts itself, or an image cannot serve as a map.
class EORVGeoMapError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace orv
