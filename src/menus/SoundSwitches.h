#pragma once
// The music and sound switches as the settings keep them: whole numbers under "isMusicOn"
// and "isSoundOn", 1 on and 0 off, both written as 1 on the first start. A switch is on
// only when it reads exactly 1, so a missing or hand-edited value keeps the game quiet.
// Every part of the game that asks whether to play asks here.

#include "platform/SettingsStore.h"

namespace platform {
class Engine;
}

namespace mathquiz {

inline constexpr const char* kMusicKey = "isMusicOn";
inline constexpr const char* kSoundKey = "isSoundOn";

// The menu music plays.
bool IsMusicOn(const platform::SettingsStore& settings);
// Clicks and the game's sounds play.
bool IsSoundOn(const platform::SettingsStore& settings);

// The menu music plays or stops as the music switch now says, after another game
// sharing the settings switched it; a value that is neither switch leaves it as it is.
void MusicFollowsSwitch(platform::Engine& engine);

}  // namespace mathquiz
