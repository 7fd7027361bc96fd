#pragma once
// Texts that come from outside (an address, a settings key, a command line) are cut
// to a readable length before they go into a message: a line of several megabytes on
// standard error helps nobody, nor does a control character that breaks the line.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Longest piece of an outside text that a message quotes.
inline constexpr std::size_t kQuotedTextLimit = 200;

// The text itself when it is at most limit bytes long; otherwise its first bytes, cut
// at the start of a UTF-8 character so no character is split, followed by
// "... (N bytes)" with the whole length. Control characters are written as \xNN.
std::string ShortText(std::string_view text, std::size_t limit = kQuotedTextLimit);

}  // namespace platform
