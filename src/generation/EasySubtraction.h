#pragma once
// EasySubtraction: makes the questions of the easy subtraction progression, the row
// kEasySubtraction of SceneBands: each call counts the question in SubtractionCount, draws the
// minuend and subtrahends of its band and hands over to GenerateDigits, which writes the question
// text and the difference into result.

#include "generation/OperandGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class EasySubtraction : public OperandGenerator<kEasySubtraction> {
  public:
    // Makes one question; looks both siblings up again first.
    void easySubtraction();
};

}  // namespace mathquiz
