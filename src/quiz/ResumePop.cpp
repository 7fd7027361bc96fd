#include "quiz/ResumePop.h"

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "quiz/GameRules.h"
#include "quiz/NewGame.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {
namespace {

constexpr int kMainMenu = 0;  // build index

}  // namespace

void ResumePop::Awake() {
    testingQuestions = GetComponent<mathquiz::TestingQuestions>();
}

void ResumePop::OnFocusLost() {
    // Not while paused already, nor while the start animation or a result panel covers
    // the pause button, nor while it is switched off.
    if (engine().timeScale() == 0.0f || PauseButton == nullptr ||
        !PauseButton->activeInHierarchy() ||
        engine().HitTest(PauseButton->rect.Centre()) != PauseButton) {
        return;
    }
    const auto* button = PauseButton->GetComponent<platform::Button>();
    if (button != nullptr && button->interactable()) {
        ResumeMenu();
    }
}

void ResumePop::ResumeMenu() {
    engine().SetTimeScale(0.0f);
    ResumeBackground->SetActive(true);
}

void ResumePop::ResumeGame() {
    engine().SetTimeScale(1.0f);
    ResumeBackground->SetActive(false);
}

void ResumePop::LoadMainScene() {
    engine().SetTimeScale(1.0f);
    // At the end of this frame: the press that asks for it is still running on this scene.
    engine().LoadScene(kMainMenu);
}

void ResumePop::playAgainButton() {
    TestingQuestions& q = *testingQuestions;
    engine().SetTimeScale(1.0f);
    // A restarted game starts clean: no wrong answers or passes carried over from the
    // interrupted one, and a full clock in the ten-second scenes.
    ResetForNewGame(q, kTenSecondsClockStart);
    if (!IsDuelScene(q.sceneName())) {
        SetText(q.Answers, "");
        SetText(q.PassButtonLimit, "");
    }
    ResumeBackground->SetActive(false);
    if (q.duelGameOverPanel != nullptr && q.duelGameOverPanel->activeInHierarchy()) {
        q.duelGameOverPanel->SetActive(false);
        q.mathDuelWinnerAnim->SetActive(false);
    } else {
        q.OriginalCanvas->SetActive(false);
    }
    q.AnimationCanvas->SetActive(true);
    StartCoroutine(q.AnimationTime());
}

}  // namespace mathquiz
