#pragma once
// The languages the game speaks: every text it writes exists in Turkish and English, for
// exactly the stored names "Turkish" and "English"; a system whose locale asks for
// neither gets English.

#include <optional>
#include <string>

#include "platform/Localization.h"
#include "platform/SettingsStore.h"

namespace mathquiz {

inline constexpr const char* kTurkish = "Turkish";
inline constexpr const char* kEnglish = "English";

inline constexpr platform::Language kSpokenLanguages[] = {{kTurkish, "tr"}, {kEnglish, "en"}};
inline constexpr platform::LanguageList kLanguages{kSpokenLanguages, kEnglish};

// The text for the stored language: turkish for "Turkish", english for "English",
// nothing for any other value, an absent one included (the caller then writes nothing).
std::optional<std::string> TextFor(const platform::SettingsStore& store, std::string turkish,
                                   std::string english);

}  // namespace mathquiz
