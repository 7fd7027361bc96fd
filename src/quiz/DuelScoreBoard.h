#pragma once
// DuelScoreBoard: what the end of a duel says, in each player's copy, read from that
// player's side. The duel result panel shows both final scores, and its heading names
// the winner or says that it is a draw; during the result animation each half says,
// beneath its banner, whose win it was: the winner's half names its player under
// "WINNER", the other half names the winner, and a draw says the points are equal. Sits
// on the quiz object of a duel and writes its labels every frame from the scores, so
// they are right from the first frame they show, once the play area has gone.
//
// Game state: reads TrueCounter (player 1) and trueCounter2 (player 2); the "language"
// setting (the texts exist in Turkish and English, and are left as they are otherwise).

#include <array>
#include <optional>
#include <string>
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
    std::vector<platform::Label*> outcomeTitles;  // the result panel's heading, each copy
    std::array<platform::Label*, 2> sideLines{};  // beneath each half's banner, by player

    void Update(float dt) override;

    // 1 or 2 for the player ahead, 0 for a draw.
    int Winner() const;
    // The result panel's heading in the current language.
    std::optional<std::string> OutcomeTitle() const;
    // What player's half says beneath its banner, in the current language.
    std::optional<std::string> SideLine(int player) const;
};

}  // namespace mathquiz
