// The first start's language from the locale; a stored language the game speaks is left
// alone, any other is replaced.

#include "platform/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "menus/Languages.h"

namespace platform {
namespace {

using mathquiz::kEnglish;
using mathquiz::kLanguages;
using mathquiz::kTurkish;

using Environment = std::map<std::string, std::string>;

// The returned lookup keeps a reference to the map, so the map must outlive every call of it. A
// name missing from the map gives an empty string, the same result as a variable set to nothing.
EnvironmentLookup LookupIn(const Environment& environment) {
    return [&environment](const char* name) {
        const auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    };
}

// The table pins the order LC_ALL, LC_MESSAGES, LANG: with LC_ALL at en_GB the other two may both
// say tr_TR and the answer is still English. A locale in a language the game lacks, such as de_DE,
// falls back to English, and "TR_tr" shows that case counts.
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
        EXPECT_EQ(SystemLanguage(kLanguages, LookupIn(environment)), language)
            << "LANG=" << (environment.count("LANG") ? environment.at("LANG") : "");
    }
}

TEST(SettleLanguage, FirstStartAndUnknownValuesTakeTheSystemsLanguage) {
    const Environment turkish = {{"LANG", "tr_TR.UTF-8"}};
    struct Case {
        std::optional<std::string> stored;  // nothing stored: the first start
        std::string settled;
        bool reported;
    };
    // The locale is Turkish in every row, so a stored English that stays English proves that the
    // stored value was kept and not chosen afresh.
    const Case cases[] = {
        {std::nullopt, kTurkish, false},
        {kEnglish, kEnglish, false},
        {kTurkish, kTurkish, false},
        // Anything else leaves every text unwritten: it is replaced, and said so.
        {"turkish", kTurkish, true},
        {"", kTurkish, true},
        {"German", kTurkish, true},
        {"English ", kTurkish, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? "stored \"" + *c.stored + "\"" : "nothing stored");
        MemorySettingsStore store;
        // Nothing stored and a stored empty text are different cases: the first is settled
        // silently, the second is replaced and reported.
        if (c.stored) {
            SetLanguage(store, *c.stored);
        }
        std::ostringstream log;
        SettleLanguage(store, kLanguages, log, LookupIn(turkish));
        EXPECT_EQ(CurrentLanguage(store), c.settled);
        const std::string said = log.str();
        if (c.reported) {
            // The value is looked for with its quotes around it, which makes the trailing blank of
            // "English " visible in the message.
            EXPECT_NE(said.find("\"" + *c.stored + "\""), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_TRUE(said.ends_with('\n')) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

TEST(SettleLanguage, AHugeStoredValueIsShownCutShort) {
    MemorySettingsStore store;
    SetLanguage(store, std::string(100'000, 'x') + "\xC3\xBC");
    std::ostringstream log;
    // The empty map is a temporary that lives until the end of this statement, long enough for the
    // lookup made from it.
    SettleLanguage(store, kLanguages, log, LookupIn({}));
    EXPECT_EQ(CurrentLanguage(store), kEnglish);
    // The limit holds for the whole message, wording included, and not only for the quoted part of
    // the value.
    EXPECT_LT(log.str().size(), 300u) << log.str();
}

}  // namespace
}  // namespace platform
