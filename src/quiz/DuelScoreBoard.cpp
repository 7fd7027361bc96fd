#include "quiz/DuelScoreBoard.h"

#include <string>

#include "quiz/TestingQuestions.h"

namespace mathquiz {

void DuelScoreBoard::Update(float /*dt*/) {
    if (TestingQuestions == nullptr) {
        return;
    }
    if (player1Score != nullptr) {
        player1Score->SetText(std::to_string(TestingQuestions->TrueCounter));
    }
    if (player2Score != nullptr) {
        player2Score->SetText(std::to_string(TestingQuestions->trueCounter2));
    }
}

}  // namespace mathquiz
