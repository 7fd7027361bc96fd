#include "platform/ShortText.h"

namespace platform {
namespace {

std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string ShortText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return Printable(text);
    }
    std::size_t cut = limit;
    // Continuation bytes of UTF-8 are 10xxxxxx: step back to the first byte of the
    // character that the cut would split (at most three bytes, for text that is not UTF-8).
    for (int step = 0;
         step < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++step) {
        --cut;
    }
    return Printable(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace platform
