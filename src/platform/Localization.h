#pragma once
// The localization facility: the player's language is kept in the settings store
// under "language", exactly "Turkish" or "English". The game reads it at the moment it
// writes a text and writes nothing for any other value.

#include <iosfwd>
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

// Whether the game speaks that language: exactly "Turkish" or "English".
bool IsKnownLanguage(const std::string& language);

// The language at start, so that every text is written from the first game on: when the
// store holds none yet (the first start), the system's language is stored. A stored value
// that is neither "Turkish" nor "English" (a hand-edited "turkish", an empty value) is
// replaced by the system's language too, with one line on the diagnostics stream saying
// so. Front ends call this once at start.
void SettleLanguage(SettingsStore& store, std::ostream& diagnostics,
                    const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace platform
