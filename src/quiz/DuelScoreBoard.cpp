#include "quiz/DuelScoreBoard.h"

#include <string>

#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {

void DuelScoreBoard::Update(float /*dt*/) {
    if (TestingQuestions == nullptr) {
        return;
    }
    SetText(player1Score, std::to_string(TestingQuestions->TrueCounter));
    SetText(player2Score, std::to_string(TestingQuestions->trueCounter2));
}

}  // namespace mathquiz
