#pragma once
// The localization facility: the player's language is kept in the settings store
// under "language", exactly "Turkish" or "English". The game reads it at the moment it
// writes a text and writes nothing for any other value.

#include <optional>
#include <string>

#include "platform/Environment.h"
#include "platform/SettingsStore.h"

namespace platform {

inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kTurkish = "Turkish";
inline constexpr const char* kEnglish = "English";

// The stored language, or the empty string when none is stored.
std::string CurrentLanguage(const SettingsStore& store);
void SetLanguage(SettingsStore& store, const std::string& language);

// The text for the stored language: turkish for "Turkish", english for "English",
// nothing for any other value, an absent one included (the caller then writes nothing).
std::optional<std::string> TextFor(const SettingsStore& store, std::string turkish,
                                   std::string english);

// The system's language, from the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty: "Turkish" when it begins with "tr", otherwise "English".
std::string SystemLanguage(const EnvironmentLookup& environment = SystemEnvironment);

// The first start: when the store holds no language yet, stores the system's language,
// so that every text is written from the first game on. A language already stored (any
// value) is left as it is. Front ends call this once at start.
void StoreSystemLanguageIfUnset(SettingsStore& store,
                                const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace platform
