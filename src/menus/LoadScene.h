#pragma once
// Moving between screens. Every menu screen carries one LoadScene; the scene setup
// binds its press operations to the screen's buttons. A press fires the transition
// trigger named after the screen being left on `transition` and loads the destination
// by its build index on a later frame, so the transition has begun when the new screen
// replaces the old one. The triggers and build indices come from the table of screens:
// an operation names only the screen it goes to, or the one it goes back from. On the
// main menu the same component fires the opening trigger "Start" one second after the
// scene starts.
//
// Touches: the engine's scene loading and quitting, the table of screens; no sibling
// components.

#include <string>

#include "platform/Component.h"
#include "platform/Continuation.h"
#include "platform/Media.h"

namespace mathquiz {
namespace scenes {
enum class Screen : int;
}

class LoadScene : public platform::Component {
  public:
    platform::Animator* transition = nullptr;  // the screen's transition animation
    std::string CheckingScene;                 // the active scene's name, taken at start

    void Start() override;

    // Back to the main menu at once: no trigger, no wait.
    void LoadMainScene();
    // Ends the application; the settings are already saved after every change.
    void ExitGame();

    // The transition operations. Back one step up, each from its own screen:
    void LoadSettingToMainMenu();             // settings
    void LoadHowToPlayToMainMenu();           // how to play
    void LoadFourOperationMenuToMainMenu();   // four-operation menu
    void LoadDifficultMenuToMainMenu();       // mixed, ten-second and duel menus
    void AdditionMenuToLoadFourOperations();  // the four single-operation menus
    void LoadRecordsToMainMenu();             // records
    void LoadPracticeToMainMenu();            // practice setup
    // Into a screen, from the one above it:
    void MainMenuToLoadFourOperations();
    void LoadAdditionMenuScene();
    void EasyAdditionScene();
    void MediumAdditionScene();
    void HardAdditionScene();
    void LoadASubtractionMenuScene();
    void EasySubtractionScene();
    void MediumSubtractionScene();
    void HardSubtractionScene();
    void LoadMultiplicationMenuScene();
    void EasyMultiplicationScene();
    void MediumMultiplicationScene();
    void HardMultiplicationScene();
    void LoadDivisionMenuScene();
    void EasyDivisionScene();
    void MediumDivisionScene();
    void HardDivisionScene();
    void LoadMixedMenuScene();
    void EasyMixedScene();
    void MediumMixedScene();
    void HardMixedScene();
    void Load10SecondsMenuScene();
    void Easy10SecondsScene();
    void Medium10SecondsScene();
    void Hard10SecondsScene();
    void SettingsScene();
    void HowToPlayScene();
    void LoadMathDuelScene();
    void EasyMathDuelScene();
    void MediumMathDuelScene();
    void HardMathDuelScene();
    void RecordsScene();
    void PracticeScene();

    // Loads the scene of that build index after a wait of 0 seconds (a later frame).
    platform::Continuation LoadSceneAnimation(int index);
    // One second after the start (not half a second, whatever the name says), the main
    // menu plays its opening animation; other screens do nothing.
    platform::Continuation WaitHalfSecond();

  private:
    // Into a screen: the screen above it plays its leaving trigger.
    void Go(scenes::Screen to);
    // Out of a screen, one step up: the screen plays its own leaving trigger.
    void Back(scenes::Screen from);
    void Transit(const std::string& trigger, int index);
};

}  // namespace mathquiz
