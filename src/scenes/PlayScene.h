#pragma once
// The scene setup of the 21 play scenes. The active scene's name (set before the
// setup runs) decides the layout: single player, ten-second or duel.

#include "platform/Engine.h"

namespace mathquiz::scenes {

void SetupPlayScene(platform::Engine& engine);

}  // namespace mathquiz::scenes
