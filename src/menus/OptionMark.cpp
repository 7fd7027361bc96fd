/*
 * Reads one answer from the button's normal colour and applies it to ring, check and caption
 * alike; with no button the switch counts as not in effect.
 */
#include "menus/OptionMark.h"

#include "menus/ManageAudio.h"
#include "platform/Controls.h"

namespace mathquiz {

void OptionMark::Refresh() {
    const auto* button = GetComponent<platform::Button>();
    const bool inEffect = button != nullptr && button->colors.normalColor == kSwitchWhite;
    for (platform::GameObject* mark : {ring, check}) {
        if (mark != nullptr) {
            mark->SetActive(inEffect);
        }
    }
    if (caption != nullptr) {
        caption->rect = inEffect ? besideCheck : alone;
    }
}

}  // namespace mathquiz
