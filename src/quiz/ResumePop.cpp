#include "quiz/ResumePop.h"

#include "platform/Controls.h"
#include "platform/Engine.h"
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
    SetText(q.TrueCounting, "0");
    SetText(q.trueCounting2, "0");
    q.AdditionCount = 0;
    q.SubtractionCount = 0;
    q.MultiplicationCount = 0;
    q.DivisionCount = 0;
    q.TrueCounter = 0;
    q.trueCounter2 = 0;
    q.duelTimeLeft = 64.7f;
    q.duelTimeLeft2 = 64.7f;
    if (!IsDuelScene(q.sceneName())) {
        // A restarted game starts clean: no wrong answers or passes carried over from
        // the interrupted one, and a full clock in the ten-second scenes.
        q.WrongCounter = 0;
        q.PassCounter = 0;
        SetText(q.WrongCounting, "0");
        q.TimeLeft = 11.7f;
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
