#pragma once
// EasyAddition: makes the questions of the easy addition progression. Each call counts
// the question in AdditionCount, draws the addends of its band into MaxNumberList, sets
// DigitChoices and hands over to GenerateDigits, which writes the question text and
// the sum into result.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class GenerateDigits;

class EasyAddition : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::GenerateDigits* GenerateDigits = nullptr;      // the question composer

    // Makes one question; looks both siblings up again first.
    void easyAddition();
};

}  // namespace mathquiz
