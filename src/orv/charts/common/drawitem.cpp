/*
 * Copies at most 15 bytes without splitting a UTF-8 character; older bytes beyond length_ stay
 * outside the text.
 */
#include <orv/charts/common/drawitem.h>
#include <orv/runtime/utf8.h>

#include <algorithm>

namespace orv {

ItemText& ItemText::operator=(std::string_view text) {
    length_ = detail::CharactersWithin(text, kCapacity).size();
    std::copy_n(text.begin(), length_, bytes_.begin());
    return *this;
}

}  // namespace orv
