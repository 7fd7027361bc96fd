#pragma once
// The settings screen's music and sound switches. Their press operations store the
// switch (and start or stop the menu music); every frame on the settings screen the
// four buttons take their look from the stored settings: the switch that holds is
// white, the other dark grey.
//
// Touches: the music object found by its tag "Music" (its SoundSource); the settings
// "isMusicOn" and "isSoundOn"; the four buttons' colour blocks.

#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/Media.h"

namespace mathquiz {

// The two looks of a switch: the chosen side and the other one.
inline constexpr platform::Color kSwitchWhite{255, 255, 255, 255};
inline constexpr platform::Color kSwitchDarkGrey{55, 48, 48, 255};

class ManageAudio : public platform::Component {
  public:
    platform::GameObject* MenuMusic = nullptr;  // the music object, found by its tag
    platform::Button* MusicOn = nullptr;        // switches the music on
    platform::Button* MusicOff = nullptr;       // switches the music off
    platform::Button* SoundOn = nullptr;        // switches the sounds on
    platform::Button* SoundOff = nullptr;       // switches the sounds off
    platform::ColorBlock colors;                // working copy for MusicOn and SoundOn
    platform::ColorBlock colors1;               // working copy for MusicOff and SoundOff
    std::string CheckingScenes;                 // the active scene's name, taken at start

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void PlayMenuMusic();
    void StopMenuMusic();
    void PlaySound();
    void StopSound();

  private:
    platform::SoundSource* Music() const;
    // Copies the button's block into the working copy, replaces the normal colour
    // only, and gives the block back.
    static void Recolour(platform::Button* button, platform::ColorBlock& working,
                         platform::Color normal);
};

}  // namespace mathquiz
