/*
 * Brings the label and the named button's spoken name into the current language, and remembers
 * that language to skip the work until it changes.
 */
#include "menus/LocalizedText.h"

#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/Engine.h"

namespace mathquiz {

void LocalizedText::Refresh() {
    const std::string language = platform::CurrentLanguage(engine().Settings());
    // An empty optional equals no string, so the first call writes whatever the language is.
    if (written_ == language) {
        return;
    }
    if (platform::Label* label = GetComponent<platform::Label>()) {
        label->SetText(language == kTurkish ? turkish : english);
    }
    if (names != nullptr) {
        names->spokenName = language == kTurkish ? turkish : english;
    }
    written_ = language;
}

}  // namespace mathquiz
