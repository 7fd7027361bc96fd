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

}  // namespace mathquiz::scenes
