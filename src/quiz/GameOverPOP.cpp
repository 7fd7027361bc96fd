/*
 * Ends a game: a single-player game fills and shows its panel at once, while a duel starts an
 * animation and leaves the later steps to coroutines. Both ways finish by handing the game to the
 * records, while the scores still stand. Awake must have run first, as the methods use the game
 * state without a test.
 */
#include "quiz/GameOverPOP.h"

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "quiz/GameRules.h"
#include "quiz/NewGame.h"
#include "quiz/RecordKeeper.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {
void GameOverPOP::Awake() {
    CheckingScenes = engine().ActiveSceneName();
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
}

void GameOverPOP::gameOverPop() {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    Show(q.GameOverUI, true);
    q.PlayDefeatSound();
    SetText(q.TrueCountingOver, std::to_string(q.TrueCounter));
    SetText(q.WrongCountingOver, std::to_string(q.WrongCounter));
    KeepRecord();
}

void GameOverPOP::KeepRecord() {
    // An object without a RecordKeeper ends its game normally, just unrecorded.
    if (auto* records = GetComponent<RecordKeeper>()) {
        records->GameEnded();
    }
}

void GameOverPOP::playAgainButton() {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    Show(q.GameOverUI, false);
    // The question follows at once, so the clock starts where a question shows.
    ResetForNewGame(q, kTenSecondsClockAtQuestion);
    // Comes after the reset, so that the first question belongs to the new game.
    q.generateQuestions();
}

void GameOverPOP::GameOverDuel() {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    const int first = q.TrueCounter;
    const int second = q.trueCounter2;
    Show(q.OriginalCanvas, false);
    Show(q.mathDuelWinnerAnim, true);

    const platform::SettingsStore& settings = engine().Settings();
    // Empty when the language has neither text; the labels then stay as they are, but the trigger
    // and the effects still run.
    const auto winner = TextFor(settings, "KAZANAN", "WINNER");
    const auto draw = TextFor(settings, "BERABERE", "DRAW");
    if (first > second) {
        transition->SetTrigger("Winner1");
        if (winner) {
            SetText(winnerText1, *winner);
        }
        q.PlayVictorySound();
        StartCoroutine(WaitParticleForWinner1());
    } else if (second > first) {
        transition->SetTrigger("Winner2");
        if (winner) {
            SetText(winnerText2, *winner);
        }
        q.PlayVictorySound();
        StartCoroutine(WaitParticleForWinner2());
    } else {
        transition->SetTrigger("NoWinner");
        if (draw) {
            SetText(winnerText1, *draw);
            SetText(winnerText2, *draw);
        }
        // A draw plays the effects on both sides at the same time, and without the victory sound.
        StartCoroutine(WaitParticleForWinner1());
        StartCoroutine(WaitParticleForWinner2());
    }
    // Starting the coroutine does not hold this method up: the record is kept now, not after the
    // wait.
    StartCoroutine(LoadWinnerAnimation());
    KeepRecord();
}

platform::Continuation GameOverPOP::LoadWinnerAnimation() {
    co_await platform::WaitForSeconds(kDuelResultSeconds);
    Show(TestingQuestions->duelGameOverPanel, true);
    SetText(winnerText1, "");
    SetText(winnerText2, "");
}

platform::Continuation GameOverPOP::PlayParticles(std::size_t first) {
    // A first of 0 plays entries 0 to 5, and 6 plays 6 to 11; a larger one would run past the
    // array's twelve. An empty entry still takes its wait, so the others keep their rhythm.
    for (std::size_t i = first; i < first + 6; ++i) {
        if (particles[i] != nullptr) {
            particles[i]->Play();
        }
        co_await platform::WaitForSeconds(kConfettiSeconds);
    }
}

platform::Continuation GameOverPOP::WaitParticleForWinner1() {
    // No coroutine itself: it passes on the one that PlayParticles makes, for StartCoroutine to
    // run.
    return PlayParticles(0);
}

platform::Continuation GameOverPOP::WaitParticleForWinner2() {
    return PlayParticles(6);
}

}  // namespace mathquiz
