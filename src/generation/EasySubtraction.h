#pragma once
// EasySubtraction: makes the questions of the easy subtraction progression. Each call counts
// the question in SubtractionCount, draws the minuend and subtrahends of its band into
// MaxNumberList, sets DigitChoices and hands over to GenerateDigits, which writes the question text
// and the difference into result.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class GenerateDigits;

class EasySubtraction : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::GenerateDigits* GenerateDigits = nullptr;      // the question composer

    // Makes one question; looks both siblings up again first.
    void easySubtraction();
};

}  // namespace mathquiz
