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
    engine().Settings().SetInt(kHideLinksKey, 0);
}

void LinksChoice::HideLinks() {
    engine().Settings().SetInt(kHideLinksKey, 1);
}

}  // namespace mathquiz
