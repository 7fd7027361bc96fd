#pragma once
// The settings screen's language choice: two buttons that store "Turkish" or "English"
// as the player's language. Every frame the button of the current language is white
// and the other dark grey, like the music and sound switches; with a language stored
// by hand that is neither, both stay dark grey.
//
// Touches: the localization facility's language setting; the two buttons' colour
// blocks (the normal colour only).

#include "platform/Component.h"
#include "platform/Controls.h"

namespace mathquiz {

class LanguageChoice : public platform::Component {
  public:
    platform::Button* TurkishButton = nullptr;  // chooses Turkish
    platform::Button* EnglishButton = nullptr;  // chooses English

    void Update(float dt) override;

    void ChooseTurkish();
    void ChooseEnglish();
};

}  // namespace mathquiz
