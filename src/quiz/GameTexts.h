#pragma once
// Texts that the quiz writes in the player's language, read at the moment of writing.

#include <optional>
#include <string>

#include "platform/Localization.h"
#include "platform/SettingsStore.h"

namespace mathquiz {

// The Turkish or the English text by the stored language; nothing for any other value,
// an absent one included (the caller then leaves its label as it is).
inline std::optional<std::string> InLanguage(const platform::SettingsStore& settings,
                                             std::string turkish, std::string english) {
    const std::string language = platform::CurrentLanguage(settings);
    if (language == platform::kTurkish) {
        return turkish;
    }
    if (language == platform::kEnglish) {
        return english;
    }
    return std::nullopt;
}

}  // namespace mathquiz
