/*
 * Turns a press into a stored setting, and the stored setting into what the screen shows. Choose
 * writes only the setting; Refresh then recolours the buttons and shows or hides the links from
 * it.
 */
#include "menus/LinksChoice.h"

#include "menus/ManageAudio.h"
#include "platform/Engine.h"

namespace mathquiz {

bool LinksChoice::hidden() const {
    return engine().Settings().GetInt(kHideLinksKey) == 1;
}

void LinksChoice::Refresh() {
    const bool hide = hidden();
    if (ShowButton != nullptr) {
        ShowButton->colors.normalColor = hide ? kSwitchDarkGrey : kSwitchWhite;
    }
    if (HideButton != nullptr) {
        HideButton->colors.normalColor = hide ? kSwitchWhite : kSwitchDarkGrey;
    }
    if (links != nullptr) {
        links->SetActive(!hide);
    }
}

void LinksChoice::ShowLinks() {
    Choose(false);
}

void LinksChoice::HideLinks() {
    Choose(true);
}

void LinksChoice::Choose(bool hide) {
    if (hidden() == hide) {
        return;
    }
    // The gate lives on the same screen as this switch, and forgets its errand with it.
    const auto store = [this, hide] { engine().Settings().SetInt(kHideLinksKey, hide ? 1 : 0); };
    // With a gate, nothing is stored until the hold is done, so a cancelled gate leaves the links
    // as they were.
    if (gate != nullptr) {
        gate->Ask(store);
    } else {
        store();
    }
}

}  // namespace mathquiz
