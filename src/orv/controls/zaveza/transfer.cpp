#include <orv/controls/zaveza/transfer.h>
#include <orv/foundation/math1.h>

#include <algorithm>

namespace orv::zaveza {
namespace {

constexpr std::string_view kNumberStarts = "+-.0123456789";

}  // namespace

std::shared_ptr<CopyBuffer> FreshCopyBuffer() {
    static std::weak_ptr<CopyBuffer> shared;
    std::shared_ptr<CopyBuffer> buffer = shared.lock();
    if (!buffer) buffer = std::make_shared<CopyBuffer>();
    shared = buffer;
    buffer->reset();
    return buffer;
}

TPoint ExtractNumbers(std::string_view text, TMatrix& values, TPoint start) {
    TPoint size;
    text.remove_prefix(std::min(text.find_first_of(kNumberStarts), text.size()));
    for (int row = 0; !text.empty(); ++row) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        std::size_t at = line.find_first_of(kNumberStarts);
        for (int column = 0; at != std::string_view::npos; ++column) {
            int position = static_cast<int>(at) + 1;
            values.SetVal(start.X + column, start.Y + row, ScanFPNum(line, true, kDecimalPoint, position));
            size = {std::max(size.X, column + 1), row + 1};
            // Counted from 0, `position` is behind the character that ended the number: "1-2" is 1 and 2.
            at = line.find_first_of(kNumberStarts, position);
        }
    }
    return size;
}

}  // namespace orv::zaveza
