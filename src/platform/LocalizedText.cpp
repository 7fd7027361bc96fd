/*
 * Rewrites the label only when the stored language differs from the one last written; any name but
 * kTurkish gives the English text.
 */
#include "platform/LocalizedText.h"

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace platform {

void LocalizedText::Refresh() {
    const std::string language = CurrentLanguage(engine().Settings());
    if (written_ == language) {
        return;
    }
    if (Label* label = GetComponent<Label>()) {
        label->SetText(language == kTurkish ? turkish : english);
    }
    written_ = language;
}

}  // namespace platform
