/*
 * Stores the music and sound switches and paints their four buttons from what is stored. Awake
 * finds the music object and Start notes the scene's name, which Update needs: under any name but
 * "Settings" it paints nothing. The presses change the settings and the music but no colours, so a
 * later Update shows the result.
 */
#include "menus/ManageAudio.h"

#include "menus/SoundSwitches.h"
#include "platform/Engine.h"
#include "platform/Media.h"

namespace mathquiz {

void ManageAudio::Awake() {
    MenuMusic = engine().FindWithTag("Music");
}

void ManageAudio::Start() {
    CheckingScenes = engine().ActiveSceneName();
}

void ManageAudio::Update(float /*dt*/) {
    if (CheckingScenes != "Settings") {
        return;
    }
    const platform::SettingsStore& settings = engine().Settings();
    if (IsMusicOn(settings)) {
        Recolour(MusicOff, colors1, kSwitchDarkGrey);
        Recolour(MusicOn, colors, kSwitchWhite);
    } else {
        Recolour(MusicOn, colors, kSwitchDarkGrey);
        Recolour(MusicOff, colors1, kSwitchWhite);
    }
    if (IsSoundOn(settings)) {
        Recolour(SoundOff, colors1, kSwitchDarkGrey);
        Recolour(SoundOn, colors, kSwitchWhite);
    } else {
        Recolour(SoundOn, colors, kSwitchDarkGrey);
        Recolour(SoundOff, colors1, kSwitchWhite);
    }
}

void ManageAudio::PlayMenuMusic() {
    platform::SoundSource* music = Music();
    if (music != nullptr && music->IsPlaying()) {
        return;
    }
    if (music != nullptr) {
        music->Play();
    }
    engine().Settings().SetInt(kMusicKey, 1);
}

void ManageAudio::StopMenuMusic() {
    if (platform::SoundSource* music = Music()) {
        music->Stop();
    }
    // The stored 0 also makes DontDestroy stop the music, not play it, when it next starts.
    engine().Settings().SetInt(kMusicKey, 0);
}

void ManageAudio::PlaySound() {
    engine().Settings().SetInt(kSoundKey, 1);
}

void ManageAudio::StopSound() {
    engine().Settings().SetInt(kSoundKey, 0);
}

platform::SoundSource* ManageAudio::Music() const {
    // The music object, once kept, lives until the application ends. A screen opened
    // on its own, without the main menu before it, has none: the switches then only
    // store the setting.
    return MenuMusic != nullptr ? MenuMusic->GetComponent<platform::SoundSource>() : nullptr;
}

void ManageAudio::Recolour(platform::Button* button, platform::ColorBlock& working,
                           platform::Color normal) {
    if (button == nullptr) {
        return;
    }
    // Taken afresh from the button on each call, because two buttons share one working copy:
    // without this, SoundOn would receive the other colours of MusicOn along with its normal
    // colour.
    working = button->colors;
    working.normalColor = normal;
    button->colors = working;
}

}  // namespace mathquiz
