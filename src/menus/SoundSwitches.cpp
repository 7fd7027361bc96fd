#include "menus/SoundSwitches.h"

namespace mathquiz {

bool IsMusicOn(const platform::SettingsStore& settings) {
    return settings.GetInt(kMusicKey) == 1;
}

bool IsSoundOn(const platform::SettingsStore& settings) {
    return settings.GetInt(kSoundKey) == 1;
}

}  // namespace mathquiz
