/*
 * Reads and stores the player's language, and settles it at start. SettleLanguage keeps a stored
 * name that is spoken; otherwise it stores the one SystemLanguage finds in the environment,
 * reporting the change only if a value was already there.
 */
#include "platform/Localization.h"

#include <ostream>

namespace platform {

std::string CurrentLanguage(const SettingsStore& store) {
    return store.GetString(kLanguageKey);
}

void SetLanguage(SettingsStore& store, const std::string& language) {
    store.SetString(kLanguageKey, language);
}

std::string SystemLanguage(const LanguageList& languages, const EnvironmentLookup& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (locale.empty()) {
            continue;
        }
        // The first matching prefix wins, so a longer prefix must be listed before a shorter one
        // that begins it.
        for (const Language& language : languages.spoken) {
            if (locale.starts_with(language.localePrefix)) {
                return language.name;
            }
        }
        // The first variable that is not empty decides alone: if LC_ALL matches no spoken
        // language, LANG is not consulted.
        return languages.fallback;
    }
    return languages.fallback;
}

bool IsSpoken(const LanguageList& languages, const std::string& language) {
    for (const Language& spoken : languages.spoken) {
        if (language == spoken.name) {
            return true;
        }
    }
    return false;
}

void SettleLanguage(SettingsStore& store, const LanguageList& languages, std::ostream& diagnostics,
                    const EnvironmentLookup& environment) {
    if (!store.HasKey(kLanguageKey)) {
        SetLanguage(store, SystemLanguage(languages, environment));
        return;
    }
    const std::string stored = CurrentLanguage(store);
    if (IsSpoken(languages, stored)) {
        return;
    }
    // A hand-edited file may hold anything: show enough of it to be found, cut at a
    // letter's boundary.
    constexpr std::size_t kShown = 40;
    std::string shown = stored;
    if (shown.size() > kShown) {
        std::size_t cut = kShown;
        // UTF-8 continuation bytes have 10 as their top two bits. If a two-byte letter fills bytes
        // 39 and 40, the cut at 40 would split it, so it moves back to 39 and the letter is
        // dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        shown = shown.substr(0, cut) + "...";
    }
    // The spoken names as a reader says them: "A", "B" or "C".
    std::string names;
    for (std::size_t i = 0; i < languages.spoken.size(); ++i) {
        // Two names are joined by "or" alone, and a single name gets no separator.
        names += i == 0 ? "" : (i + 1 == languages.spoken.size() ? " or " : ", ");
        names += std::string("\"") + languages.spoken[i].name + "\"";
    }
    const std::string chosen = SystemLanguage(languages, environment);
    diagnostics << "mathquiz: the stored language \"" << shown << "\" is not one the game speaks ("
                << names << "); using " << chosen << ", from the system's language\n";
    SetLanguage(store, chosen);
}

}  // namespace platform
