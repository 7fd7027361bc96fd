#include "menus/LanguageChoice.h"

#include "menus/ManageAudio.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace mathquiz {

void LanguageChoice::Update(float /*dt*/) {
    const std::string language = platform::CurrentLanguage(engine().Settings());
    if (TurkishButton != nullptr) {
        TurkishButton->colors.normalColor =
            language == platform::kTurkish ? kSwitchWhite : kSwitchDarkGrey;
    }
    if (EnglishButton != nullptr) {
        EnglishButton->colors.normalColor =
            language == platform::kEnglish ? kSwitchWhite : kSwitchDarkGrey;
    }
}

void LanguageChoice::ChooseTurkish() {
    platform::SetLanguage(engine().Settings(), platform::kTurkish);
}

void LanguageChoice::ChooseEnglish() {
    platform::SetLanguage(engine().Settings(), platform::kEnglish);
}

}  // namespace mathquiz
