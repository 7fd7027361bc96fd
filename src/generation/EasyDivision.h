#pragma once
// EasyDivision: makes the questions of the easy division progression, the row
// kEasyDivision of SceneBands, as every division generator does (DivisionGenerator).
// Its first two bands also set FixedVariableFactor and let a prime dividend
// stay; from question 11 on a prime dividend is drawn again.

#include "generation/DivisionGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class EasyDivision : public DivisionGenerator<kEasyDivision> {
  public:
    // Makes one question; looks the three siblings up again first.
    void easyDivision();
};

}  // namespace mathquiz
