/*
 * Reads the music and sound settings as yes or no, and brings the source tagged "Music" into line
 * with the music setting, looking it up afresh on each call.
 */
#include "menus/SoundSwitches.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Media.h"

namespace mathquiz {

bool IsMusicOn(const platform::SettingsStore& settings) {
    return settings.GetInt(kMusicKey) == 1;
}

bool IsSoundOn(const platform::SettingsStore& settings) {
    return settings.GetInt(kSoundKey) == 1;
}

void MusicFollowsSwitch(platform::Engine& engine) {
    platform::GameObject* holder = engine.FindWithTag("Music");
    platform::SoundSource* music =
        holder != nullptr ? holder->GetComponent<platform::SoundSource>() : nullptr;
    if (music == nullptr) {
        return;
    }
    if (IsMusicOn(engine.Settings())) {
        if (!music->IsPlaying()) {
            music->Play();
        }
    } else if (engine.Settings().GetInt(kMusicKey) == 0) {
        // Needs exactly 0: a stored 2 fails both tests, so playing music plays on.
        music->Stop();
    }
}

}  // namespace mathquiz
