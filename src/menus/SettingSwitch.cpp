/*
 * SwitchOn and SwitchOff only store 1 or 0; the colours follow when Refresh next reads the setting
 * back, so a change made elsewhere shows as well.
 */
#include "menus/SettingSwitch.h"

#include "menus/ManageAudio.h"
#include "platform/Engine.h"

namespace mathquiz {

bool SettingSwitch::on() const {
    return engine().Settings().GetInt(key) == 1;
}

void SettingSwitch::Refresh() {
    const bool isOn = on();
    if (OnButton != nullptr) {
        OnButton->colors.normalColor = isOn ? kSwitchWhite : kSwitchDarkGrey;
    }
    if (OffButton != nullptr) {
        OffButton->colors.normalColor = isOn ? kSwitchDarkGrey : kSwitchWhite;
    }
}

void SettingSwitch::SwitchOn() {
    engine().Settings().SetInt(key, 1);
}

void SettingSwitch::SwitchOff() {
    engine().Settings().SetInt(key, 0);
}

}  // namespace mathquiz
