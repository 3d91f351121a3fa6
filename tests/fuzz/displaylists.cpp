// The display lists that the two 2D charts write and read back.
#include <orv/charts/polchart.h>
#include <orv/charts/zezave.h>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;

template <class Chart>
Reader DisplayList(std::string name) {
    return ForObjects<Chart>({
        .name = name,
        .read = [](Chart& c, File f) { return c.LoadLinkedList(f, false); },
        .write = [](Chart& c, File f) { Check(c.SaveLinkedList(f), "a display list was not written"); },
    });
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        DisplayList<TZEzave>("ChartItems"),
        DisplayList<TPolChart>("PolarItems"),
    };
    return readers;
}

}  // namespace orv::fuzz
