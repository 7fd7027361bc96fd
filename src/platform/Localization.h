#pragma once
// The localization facility: the player's language is kept in the settings store
// under "language", exactly "Turkish" or "English". The game reads it at the moment it
// writes a text and writes nothing for any other value.

#include <string>

#include "platform/SettingsStore.h"

namespace platform {

inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kTurkish = "Turkish";
inline constexpr const char* kEnglish = "English";

// The stored language, or the empty string when none is stored.
std::string CurrentLanguage(const SettingsStore& store);
void SetLanguage(SettingsStore& store, const std::string& language);

// The text for the stored language: turkish for "Turkish", english for "English",
// nullptr for any other value (the caller then writes nothing).
const std::string* TextFor(const SettingsStore& store, const std::string& turkish,
                           const std::string& english);

}  // namespace platform
