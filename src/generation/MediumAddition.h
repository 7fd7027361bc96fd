#pragma once
// MediumAddition: makes the questions of the medium addition progression, the row
// kMediumAddition of SceneBands: each call counts the question in AdditionCount, draws the
// addends of its band and hands over to GenerateDigits, which writes the question
// text and the sum into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class MediumAddition : public OperandGenerator<kMediumAddition> {
  public:
    // Makes one question; looks both siblings up again first.
    void mediumAddition();
};

}  // namespace mathquiz
