#pragma once
// MediumSubtraction: makes the questions of the medium subtraction progression, the row
// kMediumSubtraction of SceneBands: each call counts the question in SubtractionCount, draws the
// minuend and subtrahends of its band and hands over to GenerateDigits, which writes the question
// text and the difference into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class MediumSubtraction : public OperandGenerator<kMediumSubtraction> {
  public:
    // Makes one question; looks both siblings up again first.
    void mediumSubtraction();
};

}  // namespace mathquiz
