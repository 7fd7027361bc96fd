/*
 * Accepts an address by its scheme, then a first character after it that is not a slash, then a
 * scan of every byte.
 */
#include "frontend/common/BrowserAddress.h"

#include <algorithm>
#include <cstring>

namespace mathquiz::frontend {
namespace {

// The prefix must be given in lower case, since letters of the text alone are folded.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsBrowserAddress(const std::string& url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = std::strlen("https://");
    } else if (StartsWithNoCase(url, "http://")) {
        rest = std::strlen("http://");
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') {
        return false;  // no host
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace mathquiz::frontend
