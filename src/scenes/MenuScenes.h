#pragma once
// The scene setup of the twelve menu screens: main menu, four-operation menu, the
// seven difficulty menus, settings, how to play and the records.

#include <string>

#include "platform/Engine.h"

namespace mathquiz {
class LoadScene;
class ClickSoundFixed;
class ClickSound;
}  // namespace mathquiz

namespace mathquiz::scenes {

void SetupMainMenu(platform::Engine& engine);
void SetupFourOperationsMenu(platform::Engine& engine);
// A difficulty menu; the scene's build index tells which of the seven it is.
void SetupDifficultyMenu(platform::Engine& engine);
void SetupSettings(platform::Engine& engine);
void SetupHowToPlay(platform::Engine& engine);
void SetupRecords(platform::Engine& engine);

// What every menu screen is made of, for the screens built beside these: the pale
// background, the content with its transition and its title, the navigation, and the
// clicks of the buttons that leave the screen and of those that stay on it.
struct MenuParts {
    platform::GameObject& root;
    LoadScene& load;
    ClickSoundFixed& leavingClick;
    ClickSound& stayingClick;
};
MenuParts OpenMenuScreen(platform::Engine& engine, const std::string& turkishTitle,
                         const std::string& englishTitle);

}  // namespace mathquiz::scenes
