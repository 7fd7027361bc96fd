#pragma once
// MediumDivision: makes the questions of the medium division progression. Each call counts
// the question in DivisionCount, sets DigitChoices and
// draws the dividend into MaxNumberList[0]; a prime dividend is drawn again from
// the redraw range of the current count. FindingFactors then picks the divisors among
// the dividend's own divisors and GenerateDigits writes the question and its result.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class GenerateDigits;
class FindingFactors;

class MediumDivision : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::GenerateDigits* GenerateDigits = nullptr;      // the question composer
    mathquiz::FindingFactors* FindingFactors = nullptr;      // the divisor choice

    // Makes one question; looks the three siblings up again first.
    void mediumDivision();
    // Draws prime dividends again until one is not prime, then chooses the divisors
    // and composes the question.
    void Minimize();
    // Draws MaxNumberList[0] again from the redraw range of the current DivisionCount.
    void getRandomRange();
};

}  // namespace mathquiz
