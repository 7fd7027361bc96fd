/*
 * Runs the shared division steps; FindingFactors takes its easy path here.
 */
#include "generation/EasyDivision.h"

namespace mathquiz {

void EasyDivision::easyDivision() {
    MakeQuestion();
}

}  // namespace mathquiz
