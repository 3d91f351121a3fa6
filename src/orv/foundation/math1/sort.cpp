#include <orv/foundation/math1.h>

namespace orv {
namespace {

// Calls `action` with the block as a span of its element type, if that is a number type.
template <class Action>
void WithElements(void* data, int n, VarType type, Action action) {
    if (n < 1) return;
    switch (type) {
        case rnum:
        case dnum: return action(std::span(static_cast<double*>(data), n));
        case snum: return action(std::span(static_cast<float*>(data), n));
        case inum:
        case lnum: return action(std::span(static_cast<int*>(data), n));
        case Bool:
        case strg: return;
    }
}

}  // namespace

void ReportMathPass() {
    // The count is never reset, so it has to be able to wrap around.
    ProcStat = static_cast<int>(static_cast<unsigned>(ProcStat) + 1);
    Fire(MathFeedBackProc, ProcStat);
}

void SortArray(void* data, int n, VarType type, bool ascending) {
    WithElements(data, n, type, [&](auto values) { SortArray(values, ascending); });
}

void InsertIntoArray(void* data, int n, VarType type, const void* value, int pos) {
    WithElements(data, n, type, [&]<class T>(std::span<T> values) {
        InsertIntoArray(values, *static_cast<const T*>(value), pos);
    });
}

int SortIntoArray(void* data, int n, VarType type, const void* value, bool ascending, bool allowEqual) {
    int pos = 0;
    WithElements(data, n, type, [&]<class T>(std::span<T> values) {
        pos = SortIntoArray(values, *static_cast<const T*>(value), ascending, allowEqual);
    });
    return pos;
}

}  // namespace orv
