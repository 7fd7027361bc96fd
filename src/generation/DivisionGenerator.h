#pragma once
// DivisionGenerator: what the three division generators share. Each takes its scene's
// row of bands (SceneBands) and makes one question of it per call: counts the question
// in DivisionCount, sets DigitChoices (and FixedVariableFactor where the band sets it)
// and draws the dividend into MaxNumberList[0]. A band that redraws primes draws a
// prime dividend again from the redraw range of the current count. FindingFactors
// then picks the divisors among the dividend's own divisors and GenerateDigits writes
// the question and its result.

#include "generation/Progression.h"
#include "platform/Component.h"

namespace mathquiz {

// One question of the row; looks the three siblings up again first and makes nothing
// when one is missing. A band without prime rejection lets a prime dividend stay and
// goes straight to the divisor choice and the composer; every other band rejects
// primes first.
void MakeDivisionQuestion(const platform::Component& generator, TestingQuestions*& state,
                          GenerateDigits*& composer, FindingFactors*& factors,
                          const Progression<DivisionBand>& row);

// The prime rejection: draws prime dividends again from the redraw range of the current
// count until one is not prime, then chooses the divisors and composes the question.
void RejectPrimes(TestingQuestions& state, GenerateDigits& composer, FindingFactors& factors,
                  const Progression<DivisionBand>& row);

// Draws MaxNumberList[0] again from the redraw range of the current count.
void RedrawDividend(TestingQuestions& state, const Progression<DivisionBand>& row);

template <const Progression<DivisionBand>& row>
class DivisionGenerator : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::GenerateDigits* GenerateDigits = nullptr;      // the question composer
    mathquiz::FindingFactors* FindingFactors = nullptr;      // the divisor choice

    // Makes one question of the row.
    void MakeQuestion() {
        MakeDivisionQuestion(*this, TestingQuestions, GenerateDigits, FindingFactors, row);
    }
    // Draws prime dividends again until one is not prime, then chooses the divisors
    // and composes the question.
    void Minimize() { RejectPrimes(*TestingQuestions, *GenerateDigits, *FindingFactors, row); }
    // Draws MaxNumberList[0] again from the redraw range of the current DivisionCount.
    void getRandomRange() { RedrawDividend(*TestingQuestions, row); }
};

}  // namespace mathquiz
