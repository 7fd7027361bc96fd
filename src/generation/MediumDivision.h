#pragma once
// MediumDivision: makes the questions of the medium division progression, the row
// kMediumDivision of SceneBands, as every division generator does (DivisionGenerator).
// Every band draws a prime dividend again.

#include "generation/DivisionGenerator.h"
#include "generation/SceneBands.h"

namespace mathquiz {

class MediumDivision : public DivisionGenerator<kMediumDivision> {
  public:
    // Makes one question; looks the three siblings up again first.
    void mediumDivision();
};

}  // namespace mathquiz
