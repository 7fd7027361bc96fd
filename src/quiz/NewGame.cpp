/*
 * Puts the scores, counters and clocks in the shared game state back to their starting values.
 */
#include "quiz/NewGame.h"

#include "quiz/GameRules.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {

void ResetForNewGame(TestingQuestions& q, float tenSecondsClock) {
    SetText(q.TrueCounting, "0");
    SetText(q.trueCounting2, "0");
    q.AdditionCount = 0;
    q.SubtractionCount = 0;
    q.MultiplicationCount = 0;
    q.DivisionCount = 0;
    q.TrueCounter = 0;
    q.trueCounter2 = 0;
    // Written in single-player scenes too, where Update() does not run the duel clock.
    q.duelTimeLeft = kDuelClockStart;
    q.duelTimeLeft2 = kDuelClockStart;
    if (!IsDuelScene(q.sceneName())) {
        SetText(q.WrongCounting, "0");
        q.WrongCounter = 0;
        q.PassCounter = 0;
    }
    if (IsTenSecondsScene(q.sceneName())) {
        // From 11.7 a second of start animation leaves 10.7 at the first question.
        q.TimeLeft = tenSecondsClock;
    }
}

}  // namespace mathquiz
