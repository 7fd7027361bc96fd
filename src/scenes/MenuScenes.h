#pragma once
// The scene setup of the twelve menu screens: main menu, four-operation menu, the
// seven difficulty menus, settings, how to play and the records.

#include "platform/Engine.h"

namespace mathquiz::scenes {

void SetupMainMenu(platform::Engine& engine);
void SetupFourOperationsMenu(platform::Engine& engine);
// A difficulty menu; the scene's build index tells which of the seven it is.
void SetupDifficultyMenu(platform::Engine& engine);
void SetupSettings(platform::Engine& engine);
void SetupHowToPlay(platform::Engine& engine);
void SetupRecords(platform::Engine& engine);
void SetupWhoIsPlaying(platform::Engine& engine);
void SetupProfiles(platform::Engine& engine);
void SetupProgress(platform::Engine& engine);

}  // namespace mathquiz::scenes
