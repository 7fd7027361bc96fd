#pragma once
// The build list: the screens of the game by build index (the 32 of its rules, then the
// records screen), and the setup of each.

#include <vector>

#include "platform/Engine.h"

namespace mathquiz::scenes {

inline constexpr int kMainMenu = 0;
inline constexpr int kRecords = 32;  // after the 32 screens of the game's rules
inline constexpr int kSceneCount = 33;

std::vector<platform::SceneDefinition> BuildList();

// The music object: the menu music and the first start's settings. Every screen holds
// one as its first object, so that a game started on any screen begins as one started on
// the main menu, and the screen's own parts that look the music up find the one that
// stays; the copy of every later screen removes itself while the first plays on.
void MusicObject(platform::Engine& engine);

}  // namespace mathquiz::scenes
