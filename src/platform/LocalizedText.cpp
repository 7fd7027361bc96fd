#include "platform/LocalizedText.h"

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace platform {

void LocalizedText::Refresh() {
    const std::string language = CurrentLanguage(engine().Settings());
    if (language == written_) {
        return;
    }
    const auto text = TextFor(engine().Settings(), turkish, english);
    if (!text) {
        return;
    }
    if (Label* label = GetComponent<Label>()) {
        label->SetText(*text);
    }
    written_ = language;
}

}  // namespace platform
