#pragma once
// The localization facility: the player's language is kept in the settings store under
// "language", by its name. The game says which languages it speaks (a LanguageList) and
// reads the stored name at the moment it writes a text.

#include <iosfwd>
#include <span>
#include <string>

#include "platform/Environment.h"
#include "platform/SettingsStore.h"

namespace platform {

inline constexpr const char* kLanguageKey = "language";

// One language a game speaks: its name as stored, and how the system locales that ask
// for it begin ("tr" for "tr_TR.UTF-8").
struct Language {
    const char* name;
    const char* localePrefix;
};

// The languages a game speaks, and the one for a system that asks for none of them.
struct LanguageList {
    std::span<const Language> spoken;
    const char* fallback;
};

// The stored language, or the empty string when none is stored.
std::string CurrentLanguage(const SettingsStore& store);
void SetLanguage(SettingsStore& store, const std::string& language);

// The system's language, from the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty: the first spoken language whose locales begin so, otherwise the fallback.
std::string SystemLanguage(const LanguageList& languages,
                           const EnvironmentLookup& environment = SystemEnvironment);

// Whether the game speaks that language: exactly one of the spoken names.
bool IsSpoken(const LanguageList& languages, const std::string& language);

// The language at start, so that every text is written from the first game on: when the
// store holds none yet (the first start), the system's language is stored. A stored value
// that is not a spoken name (a hand-edited "turkish", an empty value) is replaced by the
// system's language too, with one line on the diagnostics stream saying so. Front ends
// call this once at start.
void SettleLanguage(SettingsStore& store, const LanguageList& languages, std::ostream& diagnostics,
                    const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace platform
