#pragma once
// GenerateDigits: the question composer. A generator has written the operands into
// MaxNumberList and the layout code into DigitChoices; the composer picks the
// operation (by the scene name, or by CheckFunctionNumber in the mixed, ten-second and
// duel scenes), writes the question text into RandomQuestion (and, in a duel, the same
// text into randomQuestion2) and stores the correct answer in result. The shuffled
// layouts reorder TwoNumInOneList, ThreeNumInOneList or FourNumInOneList in place,
// with temp and randomIndex as work cells; the lists are never put back in order.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;

class GenerateDigits : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state

    // Composes the current question; looks the game state up again first.
    void generateDigits();

  private:
    void Minimize();   // shuffles TwoNumInOneList when DigitChoices is 4
    void Minimize1();  // shuffles ThreeNumInOneList when DigitChoices is 5
    void Minimize2();  // shuffles FourNumInOneList when DigitChoices is 6
};

}  // namespace mathquiz
