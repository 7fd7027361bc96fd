#pragma once
// The scene setup of the two practice screens: the setup, where a grown-up chooses a
// practice set, and the round that plays it.

#include "platform/Engine.h"

namespace mathquiz::scenes {

void SetupPracticeSetup(platform::Engine& engine);
void SetupPracticeRound(platform::Engine& engine);

}  // namespace mathquiz::scenes
