// The first start's language from the locale, and a stored language left alone.

#include "platform/Localization.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup LookupIn(const Environment& environment) {
    return [&environment](const char* name) {
        const auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    };
}

TEST(SystemLanguage, FirstSetLocaleVariableDecides) {
    const std::pair<Environment, std::string> cases[] = {
        {{{"LANG", "tr_TR.UTF-8"}}, kTurkish},
        {{{"LANG", "en_US.UTF-8"}}, kEnglish},
        {{{"LANG", "de_DE.UTF-8"}}, kEnglish},
        {{}, kEnglish},
        {{{"LANG", "C"}}, kEnglish},
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LC_MESSAGES", "en_GB"}, {"LANG", "en_GB"}}, kTurkish},
        {{{"LC_ALL", "en_GB"}, {"LC_MESSAGES", "tr_TR"}, {"LANG", "tr_TR"}}, kEnglish},
        {{{"LC_MESSAGES", "tr_TR"}, {"LANG", "en_GB"}}, kTurkish},
        // An empty variable counts as unset.
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "tr"}}, kTurkish},
        {{{"LANG", "TR_tr"}}, kEnglish},
    };
    for (const auto& [environment, language] : cases) {
        EXPECT_EQ(SystemLanguage(LookupIn(environment)), language)
            << "LANG=" << (environment.count("LANG") ? environment.at("LANG") : "");
    }
}

TEST(SystemLanguage, StoredOnlyOnTheFirstStart) {
    const Environment turkish = {{"LANG", "tr_TR.UTF-8"}};
    MemorySettingsStore fresh;
    StoreSystemLanguageIfUnset(fresh, LookupIn(turkish));
    EXPECT_EQ(CurrentLanguage(fresh), kTurkish);

    MemorySettingsStore chosen;
    SetLanguage(chosen, kEnglish);
    StoreSystemLanguageIfUnset(chosen, LookupIn(turkish));
    EXPECT_EQ(CurrentLanguage(chosen), kEnglish);

    // A value changed by hand stays, and the game then writes no texts.
    MemorySettingsStore edited;
    SetLanguage(edited, "Klingon");
    StoreSystemLanguageIfUnset(edited, LookupIn(turkish));
    EXPECT_EQ(CurrentLanguage(edited), "Klingon");
}

}  // namespace
}  // namespace platform
