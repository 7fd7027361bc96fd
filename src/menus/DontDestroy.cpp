#include "menus/DontDestroy.h"

#include "menus/SoundSwitches.h"
#include "platform/Engine.h"
#include "platform/Media.h"

namespace mathquiz {

void DontDestroy::Awake() {
    // This object counts itself: two or more means an older one already plays.
    if (engine().CountComponents<DontDestroy>() >= 2) {
        engine().Destroy(gameObject());
    } else {
        engine().DontDestroyOnLoad(gameObject());
    }
}

void DontDestroy::Start() {
    platform::SettingsStore& settings = engine().Settings();
    platform::SoundSource* music = GetComponent<platform::SoundSource>();
    if (!settings.HasKey(kMusicKey)) {
        settings.SetInt(kMusicKey, 1);
        if (music != nullptr) {
            music->Play();
        }
    } else if (music != nullptr) {
        // A value that is neither switch leaves the music as it is.
        if (IsMusicOn(settings)) {
            music->Play();
        } else if (settings.GetInt(kMusicKey) == 0) {
            music->Stop();
        }
    }
    if (!settings.HasKey(kSoundKey)) {
        settings.SetInt(kSoundKey, 1);
    }
    engine().SetScreenSleepTimeout(platform::kNeverSleep);
}

}  // namespace mathquiz
