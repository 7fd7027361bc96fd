/*
 * Compares the stored language with the two spoken names exactly and returns nothing on no match,
 * which leaves the fallback to the caller.
 */
#include "menus/Languages.h"

namespace mathquiz {

std::optional<std::string> TextFor(const platform::SettingsStore& store, std::string turkish,
                                   std::string english) {
    const std::string language = platform::CurrentLanguage(store);
    if (language == kTurkish) {
        return turkish;
    }
    if (language == kEnglish) {
        return english;
    }
    return std::nullopt;
}

}  // namespace mathquiz
