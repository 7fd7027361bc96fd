#include "quiz/DuelScoreBoard.h"

#include <string>

#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {

void DuelScoreBoard::Update(float /*dt*/) {
    if (TestingQuestions == nullptr) {
        return;
    }
    for (platform::Label* score : player1Scores) {
        SetText(score, std::to_string(TestingQuestions->TrueCounter));
    }
    for (platform::Label* score : player2Scores) {
        SetText(score, std::to_string(TestingQuestions->trueCounter2));
    }
}

}  // namespace mathquiz
