#pragma once
// MediumMultiplication: makes the questions of the medium multiplication progression. Each call
// counts the question in MultiplicationCount, draws the factors of its band into MaxNumberList,
// sets DigitChoices and hands over to GenerateDigits, which writes the question text and the
// product into result.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class GenerateDigits;

class MediumMultiplication : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::GenerateDigits* GenerateDigits = nullptr;      // the question composer

    // Makes one question; looks both siblings up again first.
    void mediumMultiplication();
};

}  // namespace mathquiz
