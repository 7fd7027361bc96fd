/*
 * Carries out what follows from the verdict in TrueOrFalse: the sound, the counters, the clock and
 * the rewritten question. The verdict must be set beforehand, since both this code and
 * RenderingQuestionAnswers read it. A right answer, or a wrong one from a single player, finishes
 * through EndQuestion. A wrong duel answer does not, so the buttons stay on.
 */
#include "answering/GetAnswersGuesses1.h"

#include <algorithm>

#include "answering/RenderingQuestionAnswers.h"
#include "menus/Languages.h"
#include "platform/Engine.h"
#include "quiz/ButtonActivities.h"
#include "quiz/GameRules.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
void GetAnswersGuesses1::Awake() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    RenderingQuestionAnswers = GetComponent<mathquiz::RenderingQuestionAnswers>();
    ButtonActivities = GetComponent<mathquiz::ButtonActivities>();
    CheckingScenes = engine().ActiveSceneName();
}

void GetAnswersGuesses1::EndQuestion() {
    // The buttons go off before the wait starts, so the same question is not answered again
    // meanwhile.
    ButtonActivities->disableButtons();
    StartCoroutine(TestingQuestions->wait());
}

void GetAnswersGuesses1::getAnswersGuesses1() {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    const bool tenSeconds = IsTenSecondsScene(CheckingScenes);
    if (q.TrueOrFalse == 1) {
        q.PlayTrueSound();
        if (tenSeconds) {
            q.TimeLeft = kTenSecondsClockStart;
        }
        RenderingQuestionAnswers->renderingQuestionAnswers();
        ++q.TrueCounter;
        EndQuestion();
        return;
    }

    q.PlayWrongSound();
    const std::string shown = std::to_string(q.result);
    const auto message = TextFor(engine().Settings(), "Doğru Cevap " + shown + ".",
                                 "The correct answer was " + shown + ".");
    // No message comes back when TextFor has no text for the language; the label then keeps what
    // it shows.
    if (message && q.Answers != nullptr) {
        q.Answers->SetText(*message);
    }
    // Counted before the clock is dealt with, because the test below compares the new total with
    // kWrongAnswersToLose.
    ++q.WrongCounter;
    RenderingQuestionAnswers->renderingQuestionAnswers();
    // The third wrong answer ends the game a second later; its clock is not restarted.
    if (tenSeconds && q.WrongCounter != kWrongAnswersToLose) {
        q.TimeLeft = kTenSecondsClockStart;
    }
    EndQuestion();
}

// The score is a reference to the player's own counter in TestingQuestions, so changes here are
// kept there and one method serves both players.
void GetAnswersGuesses1::DuelAnswer(int& score, bool secondPlayer) {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    const auto render = [this, secondPlayer] {
        if (secondPlayer) {
            RenderingQuestionAnswers->RenderingQuestionAnswers2();
        } else {
            RenderingQuestionAnswers->renderingQuestionAnswers();
        }
    };
    if (q.TrueOrFalse == 1) {
        q.PlayTrueSound();
        render();
        ++score;
        EndQuestion();
        return;
    }
    // A wrong duel answer costs a point and leaves the question open for both players.
    q.PlayWrongSound();
    render();
    // A score of 5 drops to 4 and a score of 0 stays at 0; the upper bound also holds the result
    // to 100.
    score = std::clamp(score - 1, 0, 100);
    if (platform::Label* label = secondPlayer ? q.trueCounting2 : q.TrueCounting) {
        label->SetText(std::to_string(score));
    }
}

void GetAnswersGuesses1::getAnswersGuesses2to1() {
    DuelAnswer(TestingQuestions->TrueCounter, false);
}

void GetAnswersGuesses1::getAnswersGuesses2to2() {
    DuelAnswer(TestingQuestions->trueCounter2, true);
}

}  // namespace mathquiz
