#pragma once
// HardSubtraction: makes the questions of the hard subtraction progression, the row
// kHardSubtraction of SceneBands: each call counts the question in SubtractionCount, draws the
// minuend and subtrahends of its band and hands over to GenerateDigits, which writes the question
// text and the difference into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class HardSubtraction : public OperandGenerator<kHardSubtraction> {
  public:
    // Makes one question; looks both siblings up again first.
    void hardSubtraction();
};

}  // namespace mathquiz
