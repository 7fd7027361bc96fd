#pragma once
// OperandGenerator: what the nine addition, subtraction and multiplication generators
// share. Each takes its scene's row of bands (SceneBands) and makes one question of it
// per call: counts the question in the row's counter, sets DigitChoices, draws the
// operands of its band into MaxNumberList, index 0 first, and hands over to
// GenerateDigits, which writes the question text and result.

#include "generation/Progression.h"
#include "platform/Component.h"

namespace mathquiz {

// One question of the row; looks the game state and the composer up again first and
// makes nothing when either is missing.
void MakeOperandQuestion(const platform::Component& generator, TestingQuestions*& state,
                         GenerateDigits*& composer, const Progression<OperandBand>& row);

template <const Progression<OperandBand>& row>
class OperandGenerator : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::GenerateDigits* GenerateDigits = nullptr;      // the question composer

    // Makes one question of the row.
    void MakeQuestion() { MakeOperandQuestion(*this, TestingQuestions, GenerateDigits, row); }
};

}  // namespace mathquiz
