#pragma once
// HardDivision: makes the questions of the hard division progression, the row
// kHardDivision of SceneBands, as every division generator does (DivisionGenerator).
// Every band draws a prime dividend again.

#include "generation/DivisionGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class HardDivision : public DivisionGenerator<kHardDivision> {
  public:
    // Makes one question; looks the three siblings up again first.
    void hardDivision();
};

}  // namespace mathquiz
