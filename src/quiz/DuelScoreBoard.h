#pragma once
// DuelScoreBoard: the final score of both duel players on the duel result panel, in each
// player's copy of it. Sits on the quiz object of a duel and writes each player's score
// into the panel's labels every frame, so the panel shows the count from its first frame,
// once the play area has gone.
//
// Game state: reads TrueCounter (player 1) and trueCounter2 (player 2).

#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"

namespace mathquiz {

class TestingQuestions;

class DuelScoreBoard : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state, wired by the setup
    std::vector<platform::Label*> player1Scores;             // player 1's final score
    std::vector<platform::Label*> player2Scores;             // player 2's final score

    void Update(float dt) override;
};

}  // namespace mathquiz
