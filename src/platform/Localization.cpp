#include "platform/Localization.h"

#include <ostream>

namespace platform {

std::string CurrentLanguage(const SettingsStore& store) {
    return store.GetString(kLanguageKey);
}

void SetLanguage(SettingsStore& store, const std::string& language) {
    store.SetString(kLanguageKey, language);
}

std::optional<std::string> TextFor(const SettingsStore& store, std::string turkish,
                                   std::string english) {
    const std::string language = CurrentLanguage(store);
    if (language == kTurkish) {
        return turkish;
    }
    if (language == kEnglish) {
        return english;
    }
    return std::nullopt;
}

std::string SystemLanguage(const EnvironmentLookup& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (!locale.empty()) {
            return locale.starts_with("tr") ? kTurkish : kEnglish;
        }
    }
    return kEnglish;
}

bool IsKnownLanguage(const std::string& language) {
    return language == kTurkish || language == kEnglish;
}

void SettleLanguage(SettingsStore& store, std::ostream& diagnostics,
                    const EnvironmentLookup& environment) {
    if (!store.HasKey(kLanguageKey)) {
        SetLanguage(store, SystemLanguage(environment));
        return;
    }
    const std::string stored = CurrentLanguage(store);
    if (IsKnownLanguage(stored)) {
        return;
    }
    // A hand-edited file may hold anything: show enough of it to be found, cut at a
    // letter's boundary.
    constexpr std::size_t kShown = 40;
    std::string shown = stored;
    if (shown.size() > kShown) {
        std::size_t cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        shown = shown.substr(0, cut) + "...";
    }
    const std::string chosen = SystemLanguage(environment);
    diagnostics << "mathquiz: the stored language \"" << shown
                << "\" is not one the game speaks (\"" << kTurkish << "\" or \"" << kEnglish
                << "\"); using " << chosen << ", from the system's language\n";
    SetLanguage(store, chosen);
}

}  // namespace platform
