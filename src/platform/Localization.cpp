#include "platform/Localization.h"

namespace platform {

std::string CurrentLanguage(const SettingsStore& store) {
    return store.GetString(kLanguageKey);
}

void SetLanguage(SettingsStore& store, const std::string& language) {
    store.SetString(kLanguageKey, language);
}

const std::string* TextFor(const SettingsStore& store, const std::string& turkish,
                           const std::string& english) {
    const std::string language = CurrentLanguage(store);
    if (language == kTurkish) {
        return &turkish;
    }
    if (language == kEnglish) {
        return &english;
    }
    return nullptr;
}

}  // namespace platform
