#pragma once
// HardAddition: makes the questions of the hard addition progression, the row
// kHardAddition of SceneBands: each call counts the question in AdditionCount, draws the
// addends of its band and hands over to GenerateDigits, which writes the question
// text and the sum into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class HardAddition : public OperandGenerator<kHardAddition> {
  public:
    // Makes one question; looks both siblings up again first.
    void hardAddition();
};

}  // namespace mathquiz
