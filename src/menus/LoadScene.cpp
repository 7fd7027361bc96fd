/*
 * Moves between screens by looking up both the trigger and the destination in the table of
 * screens. The press operations only name a screen; Go and Back turn it into a trigger and a build
 * index, and Transit fires the trigger and starts the coroutine that loads the scene.
 * LoadMainScene and ExitGame bypass this path and call the engine directly.
 */
#include "menus/LoadScene.h"

#include <string>

#include "platform/Engine.h"
#include "scenes/SceneList.h"

namespace mathquiz {

using scenes::Screen;

void LoadScene::Start() {
    // Set before the coroutine starts, because WaitHalfSecond compares this name once its wait is
    // over.
    CheckingScene = engine().ActiveSceneName();
    StartCoroutine(WaitHalfSecond());
}

void LoadScene::LoadMainScene() {
    // A load asked for during a press takes effect at the end of this frame: the
    // button that asked must outlive its own press.
    engine().LoadScene(scenes::kMainMenu);
}

void LoadScene::ExitGame() {
    engine().Quit();
}

// The screen being left is taken to be the row above the destination; the active scene is not
// checked. Go(Screen::EasyAddition) fires the leaving trigger of the row above EasyAddition and
// loads EasyAddition's own index, so a button bound to it belongs on that upper screen.
void LoadScene::Go(Screen to) {
    Transit(std::string(scenes::Row(scenes::Row(to).above).leaving), scenes::Index(to));
}

// The mirror of Go: one row gives both values, its own leaving trigger and, as the destination,
// the screen above it.
void LoadScene::Back(Screen from) {
    const scenes::ScreenRow& row = scenes::Row(from);
    Transit(std::string(row.leaving), scenes::Index(row.above));
}

// A screen without an animator still changes; it only skips the trigger.
void LoadScene::Transit(const std::string& trigger, int index) {
    if (transition != nullptr) {
        transition->SetTrigger(trigger);
    }
    StartCoroutine(LoadSceneAnimation(index));
}

// The wait, though zero, suspends the coroutine, and that puts the load after the frame in which
// the trigger fired. The index is taken by value, so it lives in the coroutine's own frame after
// Transit has returned.
platform::Continuation LoadScene::LoadSceneAnimation(int index) {
    co_await platform::WaitForSeconds(0.0f);
    engine().LoadScene(index);
}

platform::Continuation LoadScene::WaitHalfSecond() {
    co_await platform::WaitForSeconds(1.0f);
    if (CheckingScene == "MainMenu" && transition != nullptr) {
        transition->SetTrigger("Start");
    }
}

void LoadScene::LoadSettingToMainMenu() {
    Back(Screen::Settings);
}
void LoadScene::LoadHowToPlayToMainMenu() {
    Back(Screen::HowToPlayScreen);
}
void LoadScene::LoadFourOperationMenuToMainMenu() {
    Back(Screen::FourOperations);
}
// The mixed, ten-second and duel menus share it: each goes back as a difficulty menu
// below the main menu.
void LoadScene::LoadDifficultMenuToMainMenu() {
    // The ten-second and duel menus get the mixed menu's trigger and destination here, so giving
    // either of them its own in the table has no effect on this press.
    Back(Screen::MixedMenu);
}
void LoadScene::MainMenuToLoadFourOperations() {
    Go(Screen::FourOperations);
}
// The four single-operation menus share it: each goes back to the four-operation menu.
void LoadScene::AdditionMenuToLoadFourOperations() {
    // Reads the addition menu's row whichever of the four menus is showing, so the other three
    // rows' leaving triggers play no part here.
    Back(Screen::AdditionMenu);
}
void LoadScene::LoadAdditionMenuScene() {
    Go(Screen::AdditionMenu);
}
void LoadScene::EasyAdditionScene() {
    Go(Screen::EasyAddition);
}
void LoadScene::MediumAdditionScene() {
    Go(Screen::MediumAddition);
}
void LoadScene::HardAdditionScene() {
    Go(Screen::HardAddition);
}
void LoadScene::LoadASubtractionMenuScene() {
    Go(Screen::SubtractionMenu);
}
void LoadScene::EasySubtractionScene() {
    Go(Screen::EasySubtraction);
}
void LoadScene::MediumSubtractionScene() {
    Go(Screen::MediumSubtraction);
}
void LoadScene::HardSubtractionScene() {
    Go(Screen::HardSubtraction);
}
void LoadScene::LoadMultiplicationMenuScene() {
    Go(Screen::MultiplicationMenu);
}
void LoadScene::EasyMultiplicationScene() {
    Go(Screen::EasyMultiplication);
}
void LoadScene::MediumMultiplicationScene() {
    Go(Screen::MediumMultiplication);
}
void LoadScene::HardMultiplicationScene() {
    Go(Screen::HardMultiplication);
}
void LoadScene::LoadDivisionMenuScene() {
    Go(Screen::DivisionMenu);
}
void LoadScene::EasyDivisionScene() {
    Go(Screen::EasyDivision);
}
void LoadScene::MediumDivisionScene() {
    Go(Screen::MediumDivision);
}
void LoadScene::HardDivisionScene() {
    Go(Screen::HardDivision);
}
void LoadScene::LoadMixedMenuScene() {
    Go(Screen::MixedMenu);
}
void LoadScene::EasyMixedScene() {
    Go(Screen::EasyMixed);
}
void LoadScene::MediumMixedScene() {
    Go(Screen::MediumMixed);
}
void LoadScene::HardMixedScene() {
    Go(Screen::HardMixed);
}
void LoadScene::Load10SecondsMenuScene() {
    Go(Screen::TenSecondsMenu);
}
void LoadScene::Easy10SecondsScene() {
    Go(Screen::Easy10Seconds);
}
void LoadScene::Medium10SecondsScene() {
    Go(Screen::Medium10Seconds);
}
void LoadScene::Hard10SecondsScene() {
    Go(Screen::Hard10Seconds);
}
void LoadScene::SettingsScene() {
    Go(Screen::Settings);
}
void LoadScene::HowToPlayScene() {
    Go(Screen::HowToPlayScreen);
}
void LoadScene::LoadMathDuelScene() {
    Go(Screen::DuelMenu);
}
void LoadScene::EasyMathDuelScene() {
    Go(Screen::EasyMathDuel);
}
void LoadScene::MediumMathDuelScene() {
    Go(Screen::MediumMathDuel);
}
void LoadScene::HardMathDuelScene() {
    Go(Screen::HardMathDuel);
}
void LoadScene::RecordsScene() {
    Go(Screen::Records);
}
void LoadScene::LoadRecordsToMainMenu() {
    Back(Screen::Records);
}

void LoadScene::PracticeScene() {
    Go(Screen::PracticeSetup);
}
void LoadScene::LoadPracticeToMainMenu() {
    Back(Screen::PracticeSetup);
}

}  // namespace mathquiz
