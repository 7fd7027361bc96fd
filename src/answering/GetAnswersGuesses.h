#pragma once
// GetAnswersGuesses: judges a pressed answer button against the correct result and
// hands the press to the outcome of the scene's way of playing (GetAnswersGuesses1).
//
// Game state: reads Guesses, Guesses2 and result; writes TrueOrFalse.

#include <string>

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class GetAnswersGuesses1;

class GetAnswersGuesses : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;      // taken at creation
    mathquiz::GetAnswersGuesses1* GetAnswersGuesses1 = nullptr;  // taken at creation
    std::string CheckingScenes;  // the scene's name, taken at creation

    void Awake() override;

    // A press of the single player's or duel player 1's button at position 0 to 3.
    void getAnswersGuesses(int condition);
    // A press of duel player 2's button at position 0 to 3.
    void GetAnswersGuesses2(int condition);

  private:
    // Sets TrueOrFalse from the label's text; false when there is no such label.
    bool Judge(int condition, bool secondPlayer);
    void Minimize1();
    void Minimize2();
};

}  // namespace mathquiz
