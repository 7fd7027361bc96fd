#pragma once
// HardMultiplication: makes the questions of the hard multiplication progression, the row
// kHardMultiplication of SceneBands: each call counts the question in MultiplicationCount, draws
// the factors of its band and hands over to GenerateDigits, which writes the question text and the
// product into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class HardMultiplication : public OperandGenerator<kHardMultiplication> {
  public:
    // Makes one question; looks both siblings up again first.
    void hardMultiplication();
};

}  // namespace mathquiz
