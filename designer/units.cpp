#include <orv/controls/gradfl.h>

#include "palette.h"

namespace orv::designer {

void RegisterUnits() {
    gradfl::Register();
}

}  // namespace orv::designer
