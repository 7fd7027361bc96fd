#include "menus/LoadScene.h"

#include "platform/Engine.h"

namespace mathquiz {

void LoadScene::Start() {
    CheckingScene = engine().ActiveSceneName();
    StartCoroutine(WaitHalfSecond());
}

void LoadScene::LoadMainScene() {
    // A load asked for during a press takes effect at the end of this frame: the
    // button that asked must outlive its own press.
    engine().LoadScene(0);
}

void LoadScene::ExitGame() {
    engine().Quit();
}

void LoadScene::Transit(const char* trigger, int index) {
    if (transition != nullptr) {
        transition->SetTrigger(trigger);
    }
    StartCoroutine(LoadSceneAnimation(index));
}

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
    Transit("SettingsMenu", 0);
}
void LoadScene::LoadHowToPlayToMainMenu() {
    Transit("HowToPlay", 0);
}
void LoadScene::LoadFourOperationMenuToMainMenu() {
    Transit("FourOperationMenu", 0);
}
void LoadScene::LoadDifficultMenuToMainMenu() {
    Transit("DifficultMenu", 0);
}
void LoadScene::MainMenuToLoadFourOperations() {
    Transit("MainMenu", 1);
}
void LoadScene::AdditionMenuToLoadFourOperations() {
    Transit("DifficultMenu", 1);
}
void LoadScene::LoadAdditionMenuScene() {
    Transit("FourOperationMenu", 2);
}
void LoadScene::EasyAdditionScene() {
    Transit("DifficultMenu", 3);
}
void LoadScene::MediumAdditionScene() {
    Transit("DifficultMenu", 4);
}
void LoadScene::HardAdditionScene() {
    Transit("DifficultMenu", 5);
}
void LoadScene::LoadASubtractionMenuScene() {
    Transit("FourOperationMenu", 6);
}
void LoadScene::EasySubtractionScene() {
    Transit("DifficultMenu", 7);
}
void LoadScene::MediumSubtractionScene() {
    Transit("DifficultMenu", 8);
}
void LoadScene::HardSubtractionScene() {
    Transit("DifficultMenu", 9);
}
void LoadScene::LoadMultiplicationMenuScene() {
    Transit("FourOperationMenu", 10);
}
void LoadScene::EasyMultiplicationScene() {
    Transit("DifficultMenu", 11);
}
void LoadScene::MediumMultiplicationScene() {
    Transit("DifficultMenu", 12);
}
void LoadScene::HardMultiplicationScene() {
    Transit("DifficultMenu", 13);
}
void LoadScene::LoadDivisionMenuScene() {
    Transit("FourOperationMenu", 14);
}
void LoadScene::EasyDivisionScene() {
    Transit("DifficultMenu", 15);
}
void LoadScene::MediumDivisionScene() {
    Transit("DifficultMenu", 16);
}
void LoadScene::HardDivisionScene() {
    Transit("DifficultMenu", 17);
}
void LoadScene::LoadMixedMenuScene() {
    Transit("MainMenu", 18);
}
void LoadScene::EasyMixedScene() {
    Transit("DifficultMenu", 19);
}
void LoadScene::MediumMixedScene() {
    Transit("DifficultMenu", 20);
}
void LoadScene::HardMixedScene() {
    Transit("DifficultMenu", 21);
}
void LoadScene::Load10SecondsMenuScene() {
    Transit("MainMenu", 22);
}
void LoadScene::Easy10SecondsScene() {
    Transit("DifficultMenu", 23);
}
void LoadScene::Medium10SecondsScene() {
    Transit("DifficultMenu", 24);
}
void LoadScene::Hard10SecondsScene() {
    Transit("DifficultMenu", 25);
}
void LoadScene::SettingsScene() {
    Transit("MainMenu", 26);
}
void LoadScene::HowToPlayScene() {
    Transit("MainMenu", 27);
}
void LoadScene::LoadMathDuelScene() {
    Transit("MainMenu", 28);
}
void LoadScene::EasyMathDuelScene() {
    Transit("DifficultMenu", 29);
}
void LoadScene::MediumMathDuelScene() {
    Transit("DifficultMenu", 30);
}
void LoadScene::HardMathDuelScene() {
    Transit("DifficultMenu", 31);
}
void LoadScene::RecordsScene() {
    Transit("MainMenu", 32);
}
void LoadScene::LoadRecordsToMainMenu() {
    Transit("Records", 0);
}

}  // namespace mathquiz
