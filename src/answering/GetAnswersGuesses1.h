#pragma once
// GetAnswersGuesses1: the consequences of a judged answer. Plays the right or wrong
// sound, counts the answer, shows the correct answer after a wrong single-player
// answer, restarts the ten-second clock, has the answered question shown with its
// mark, and, when the answer ends the question, switches the buttons off and starts
// the next-question continuation. A wrong duel answer costs a point, never below 0,
// and leaves the question open.
//
// Game state: reads TrueOrFalse and result; writes TrueCounter, trueCounter2,
// WrongCounter, TimeLeft, Answers, TrueCounting and trueCounting2.

#include <string>

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class RenderingQuestionAnswers;
class ButtonActivities;

class GetAnswersGuesses1 : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;                  // taken at creation
    mathquiz::RenderingQuestionAnswers* RenderingQuestionAnswers = nullptr;  // taken at creation
    mathquiz::ButtonActivities* ButtonActivities = nullptr;                  // taken at creation
    std::string CheckingScenes;  // the scene's name, taken at creation

    void Awake() override;

    // The single player's answer.
    void getAnswersGuesses1();
    // Duel player 1's answer.
    void getAnswersGuesses2to1();
    // Duel player 2's answer.
    void getAnswersGuesses2to2();

  private:
    // A duel player's answer: the score, its label and the question label of that player.
    void DuelAnswer(int& score, bool secondPlayer);
    // Buttons off, and the next question in a second.
    void EndQuestion();
};

}  // namespace mathquiz
