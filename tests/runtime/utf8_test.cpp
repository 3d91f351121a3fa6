/*
 * Checks UTF-8 validation, character counting and cutting a text to a number of bytes.
 */
#include <orv/runtime/utf8.h>

#include <gtest/gtest.h>

namespace orv::detail {
namespace {

// The euro sign takes three bytes, so only ab fits within three. A sequence broken off at its end
// counts byte by byte and may be cut between those bytes.
TEST(Utf8, ASequenceIsOneCharacterAndSoIsEveryStrayByte) {
    const struct {
        std::string_view text;
        bool isUtf8;
        int characters;
        std::string_view withinThreeBytes;
    } cases[] = {{"", true, 0, ""},
                 {"abcd", true, 4, "abc"},
                 {"aµb", true, 3, "aµ"},
                 {"ab€", true, 3, "ab"},
                 {"𝛑", true, 1, ""},
                 {"ab\xE4\xB0", false, 4, "ab\xE4"},
                 {"\xB5\xB5\xB5\xB5", false, 4, "\xB5\xB5\xB5"}};
    for (const auto& [text, isUtf8, characters, withinThreeBytes] : cases) {
        EXPECT_EQ(IsUtf8(text), isUtf8) << text;
        EXPECT_EQ(CharacterCount(text), characters) << text;
        EXPECT_EQ(CharactersWithin(text, 3), withinThreeBytes) << text;
    }
}

}  // namespace
}  // namespace orv::detail
