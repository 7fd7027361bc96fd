// Outside texts quoted in messages: cut to a readable length, never inside a
// character, and kept on one line.

#include "platform/ShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ShortText, CutsLongTextsAtACharacterAndShowsControlCharacters) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {"", 4, ""},
        {"abcd", 4, "abcd"},
        {"abcde", 4, "abcd... (5 bytes)"},
        // "ç" is two bytes: a cut after its first byte steps back before it.
        {"abcçd", 4, "abc... (6 bytes)"},
        {"abçd", 4, "abç... (5 bytes)"},
        // Not UTF-8: at most three bytes are given back.
        {std::string(8, '\x80'), 4, std::string(1, '\x80') + "... (8 bytes)"},
        {"a\nb\tc\x7f", 10, "a\\x0ab\\x09c\\x7f"},
        {std::string("a\0b", 3), 10, "a\\x00b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortText(c.text, c.limit), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace platform
