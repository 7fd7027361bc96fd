/*
 * Keeps the profile chooser and the badge of the current child in step with Profiles. Both compare
 * its version with the last one shown each update and redraw only when they differ. A choice goes
 * the other way, from slot index to profile name to Profiles, and then loads the main menu.
 */
#include "menus/ChildChooser.h"

#include "menus/LoadScene.h"
#include "platform/Engine.h"
#include "scenes/Pictures.h"

namespace mathquiz {

void ChildChooser::Update(float /*dt*/) {
    if (ProfilesOf(engine()).version() != shown_) {
        Refresh();
    }
}

void ChildChooser::Refresh() {
    const Profiles& profiles = ProfilesOf(engine());
    shown_ = profiles.version();
    const auto& list = profiles.list();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.object == nullptr) {
            continue;
        }
        // Slot i shows profile i: with 3 profiles, slots 0 to 2 are active and the others are
        // switched off.
        slot.object->SetActive(i < list.size());
        if (i < list.size()) {
            if (slot.picture != nullptr) {
                scenes::SetPicture(*slot.picture, list[i].picture);
            }
            if (slot.name != nullptr) {
                slot.name->SetText(list[i].name);
            }
        }
    }
}

void ChildChooser::Choose(std::size_t slot) {
    Profiles& profiles = ProfilesOf(engine());
    // An index past the last profile is ignored, so no scene is loaded either.
    if (slot >= profiles.list().size()) {
        return;
    }
    // A copy, so the name does not depend on the list while Choose runs.
    const std::string name = profiles.list()[slot].name;
    profiles.Choose(name);
    if (load != nullptr) {
        load->LoadWhoIsPlayingToMainMenu();
    }
}

void ChildBadge::Update(float /*dt*/) {
    if (ProfilesOf(engine()).version() != shown_) {
        Refresh();
    }
}

void ChildBadge::Refresh() {
    const Profiles& profiles = ProfilesOf(engine());
    // Recorded on each refresh, otherwise Update would redraw every time.
    shown_ = profiles.version();
    if (picture != nullptr) {
        scenes::SetPicture(*picture, profiles.current().picture);
    }
    if (name != nullptr) {
        name->SetText(profiles.current().name);
    }
}

}  // namespace mathquiz
