#include "platform/Localization.h"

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

void StoreSystemLanguageIfUnset(SettingsStore& store, const EnvironmentLookup& environment) {
    if (!store.HasKey(kLanguageKey)) {
        SetLanguage(store, SystemLanguage(environment));
    }
}

}  // namespace platform
