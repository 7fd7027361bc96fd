#pragma once
// Moving between screens. Every menu screen carries one LoadScene; the scene setup
// binds its press operations to the screen's buttons. A press fires the transition
// trigger named after the screen being left on `transition` and loads the destination
// by its build index on a later frame, so the transition has begun when the new screen
// replaces the old one. On the main menu the same component fires the opening trigger
// "Start" one second after the scene starts.
//
// Touches: the engine's scene loading and quitting; no sibling components.

#include <string>

#include "platform/Component.h"
#include "platform/Continuation.h"
#include "platform/Media.h"

namespace mathquiz {

class LoadScene : public platform::Component {
  public:
    platform::Animator* transition = nullptr;  // the screen's transition animation
    std::string CheckingScene;                 // the active scene's name, taken at start

    void Start() override;

    // Back to the main menu at once: no trigger, no wait.
    void LoadMainScene();
    // Ends the application; the settings are already saved after every change.
    void ExitGame();

    // The transition operations: trigger fired, then the build index loaded.
    void LoadSettingToMainMenu();             // "SettingsMenu", index 0: main menu
    void LoadHowToPlayToMainMenu();           // "HowToPlay", index 0: main menu
    void LoadFourOperationMenuToMainMenu();   // "FourOperationMenu", index 0: main menu
    void LoadDifficultMenuToMainMenu();       // "DifficultMenu", index 0: main menu
    void MainMenuToLoadFourOperations();      // "MainMenu", index 1: four-operation menu
    void AdditionMenuToLoadFourOperations();  // "DifficultMenu", index 1: four-operation menu
    void LoadAdditionMenuScene();      // "FourOperationMenu", index 2: addition difficulty menu
    void EasyAdditionScene();          // "DifficultMenu", index 3: EasyAddition
    void MediumAdditionScene();        // "DifficultMenu", index 4: MediumAddition
    void HardAdditionScene();          // "DifficultMenu", index 5: HardAddition
    void LoadASubtractionMenuScene();  // "FourOperationMenu", index 6: subtraction difficulty menu
    void EasySubtractionScene();       // "DifficultMenu", index 7: EasySubtraction
    void MediumSubtractionScene();     // "DifficultMenu", index 8: MediumSubtraction
    void HardSubtractionScene();       // "DifficultMenu", index 9: HardSubtraction
    void
    LoadMultiplicationMenuScene();  // "FourOperationMenu", index 10: multiplication difficulty menu
    void EasyMultiplicationScene();    // "DifficultMenu", index 11: EasyMultiplication
    void MediumMultiplicationScene();  // "DifficultMenu", index 12: MediumMultiplication
    void HardMultiplicationScene();    // "DifficultMenu", index 13: HardMultiplication
    void LoadDivisionMenuScene();      // "FourOperationMenu", index 14: division difficulty menu
    void EasyDivisionScene();          // "DifficultMenu", index 15: EasyDivision
    void MediumDivisionScene();        // "DifficultMenu", index 16: MediumDivision
    void HardDivisionScene();          // "DifficultMenu", index 17: HardDivision
    void LoadMixedMenuScene();         // "MainMenu", index 18: mixed difficulty menu
    void EasyMixedScene();             // "DifficultMenu", index 19: EasyMixed
    void MediumMixedScene();           // "DifficultMenu", index 20: MediumMixed
    void HardMixedScene();             // "DifficultMenu", index 21: HardMixed
    void Load10SecondsMenuScene();     // "MainMenu", index 22: ten-second difficulty menu
    void Easy10SecondsScene();         // "DifficultMenu", index 23: Easy10Seconds
    void Medium10SecondsScene();       // "DifficultMenu", index 24: Medium10Seconds
    void Hard10SecondsScene();         // "DifficultMenu", index 25: Hard10Seconds
    void SettingsScene();              // "MainMenu", index 26: settings screen
    void HowToPlayScene();             // "MainMenu", index 27: how-to-play screen
    void LoadMathDuelScene();          // "MainMenu", index 28: duel difficulty menu
    void EasyMathDuelScene();          // "DifficultMenu", index 29: EasyMathDuel
    void MediumMathDuelScene();        // "DifficultMenu", index 30: MediumMathDuel
    void HardMathDuelScene();          // "DifficultMenu", index 31: HardMathDuel
    // The records screen comes after the 32 screens of the game's rules.
    void RecordsScene();           // "MainMenu", index 32: records screen
    void LoadRecordsToMainMenu();  // "Records", index 0: main menu

    // Loads the scene of that build index after a wait of 0 seconds (a later frame).
    platform::Continuation LoadSceneAnimation(int index);
    // One second after the start (not half a second, whatever the name says), the main
    // menu plays its opening animation; other screens do nothing.
    platform::Continuation WaitHalfSecond();

  private:
    void Transit(const char* trigger, int index);
};

}  // namespace mathquiz
