/*
 * Stores a language on a press and leaves the display to Update, which reads the setting back each
 * frame and colours both buttons from it. The presses touch no colours, so a language changed
 * elsewhere shows here too.
 */
#include "menus/LanguageChoice.h"

#include "menus/Languages.h"
#include "menus/ManageAudio.h"
#include "platform/Engine.h"

namespace mathquiz {

void LanguageChoice::Update(float /*dt*/) {
    const std::string language = platform::CurrentLanguage(engine().Settings());
    if (TurkishButton != nullptr) {
        TurkishButton->colors.normalColor = language == kTurkish ? kSwitchWhite : kSwitchDarkGrey;
    }
    if (EnglishButton != nullptr) {
        EnglishButton->colors.normalColor = language == kEnglish ? kSwitchWhite : kSwitchDarkGrey;
    }
}

void LanguageChoice::ChooseTurkish() {
    platform::SetLanguage(engine().Settings(), kTurkish);
}

void LanguageChoice::ChooseEnglish() {
    platform::SetLanguage(engine().Settings(), kEnglish);
}

}  // namespace mathquiz
