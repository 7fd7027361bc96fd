#pragma once
// GameOverPOP: the end of a game. A single-player game ends with the game-over panel,
// its right and wrong counts and the defeat sound; its play-again starts the next game
// at once. A duel ends with the winner or draw announcement: the result trigger, the
// text on the winner's side, the victory sound and six particle effects a side, and
// three seconds later the duel result panel. Either way the ended game goes to the
// screen's records (RecordKeeper).
//
// Game state: shows GameOverUI, mathDuelWinnerAnim and duelGameOverPanel, hides
// OriginalCanvas; reads TrueCounter, trueCounter2 and WrongCounter; writes
// TrueCountingOver and WrongCountingOver; its play-again resets the new game's list
// (NewGame.h) with the ten-second clock where a question shows.

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Media.h"

namespace mathquiz {

class TestingQuestions;

class GameOverPOP : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // taken at creation
    std::string CheckingScenes;                              // the scene's name, taken at creation
    platform::Animator* transition = nullptr;  // duel-result animator: the result trigger
    platform::Label* winnerText1 = nullptr;    // result text on player 1's side
    platform::Label* winnerText2 = nullptr;    // result text on player 2's side
    // Entries 0 to 5 sit on player 1's side, 6 to 11 on player 2's; duel scenes fill them.
    std::array<platform::ParticleEffect*, 12> particles{};

    void Awake() override;

    // Ends a single-player game.
    void gameOverPop();
    // Starts the next single-player game at once.
    void playAgainButton();
    // Ends a duel when its clock runs out.
    void GameOverDuel();

    // Three seconds after the result: the duel result panel, the result texts cleared.
    platform::Continuation LoadWinnerAnimation();
    // Six effects on player 1's side, one every half second.
    platform::Continuation WaitParticleForWinner1();
    // Six effects on player 2's side, one every half second.
    platform::Continuation WaitParticleForWinner2();

  private:
    // Hands the ended game to the screen's records.
    void KeepRecord();
    platform::Continuation PlayParticles(std::size_t first);
};

}  // namespace mathquiz
