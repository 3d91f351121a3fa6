#include <orv/charts/common/labelformat.h>
#include <orv/foundation/math1.h>

namespace orv {

std::string RCSpecStrf(double x, int width, int decimals) {
    return decimals == kExponentForm ? detail::ShortExponentForm(x, width) : StrReal(x, width, decimals);
}

std::string ExtractUserText(std::string_view text, int number) {
    if (number < 1) return {};
    std::size_t bar = text.find('|');
    for (; number > 1 && bar != std::string_view::npos; --number) {
        text.remove_prefix(bar + 1);
        bar = text.find('|');
    }
    return std::string(text.substr(0, bar));
}

}  // namespace orv
