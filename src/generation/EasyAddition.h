#pragma once
// EasyAddition: makes the questions of the easy addition progression, the row
// kEasyAddition of SceneBands: each call counts the question in AdditionCount, draws the
// addends of its band and hands over to GenerateDigits, which writes the question
// text and the sum into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class EasyAddition : public OperandGenerator<kEasyAddition> {
  public:
    // Makes one question; looks both siblings up again first.
    void easyAddition();
};

}  // namespace mathquiz
