#pragma once
// MediumMultiplication: makes the questions of the medium multiplication progression, the row
// kMediumMultiplication of SceneBands: each call counts the question in MultiplicationCount, draws
// the factors of its band and hands over to GenerateDigits, which writes the question text and the
// product into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class MediumMultiplication : public OperandGenerator<kMediumMultiplication> {
  public:
    // Makes one question; looks both siblings up again first.
    void mediumMultiplication();
};

}  // namespace mathquiz
