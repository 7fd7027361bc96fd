#pragma once
// EasyMultiplication: makes the questions of the easy multiplication progression, the row
// kEasyMultiplication of SceneBands: each call counts the question in MultiplicationCount, draws
// the factors of its band and hands over to GenerateDigits, which writes the question text and the
// product into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class EasyMultiplication : public OperandGenerator<kEasyMultiplication> {
  public:
    // Makes one question; looks both siblings up again first.
    void easyMultiplication();
};

}  // namespace mathquiz
