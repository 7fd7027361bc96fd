#include "menus/DontDestroy.h"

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
    if (!settings.HasKey("isMusicOn")) {
        settings.SetInt("isMusicOn", 1);
        if (music != nullptr) {
            music->Play();
        }
    } else if (music != nullptr) {
        const int musicOn = settings.GetInt("isMusicOn");
        if (musicOn == 0) {
            music->Stop();
        } else if (musicOn == 1) {
            music->Play();
        }
    }
    if (!settings.HasKey("isSoundOn")) {
        settings.SetInt("isSoundOn", 1);
    }
    engine().SetScreenSleepTimeout(platform::kNeverSleep);
}

}  // namespace mathquiz
