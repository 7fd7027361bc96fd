/*
 * Runs the shared division steps; FindingFactors' standard path never lists 1.
 */
#include "generation/HardDivision.h"

namespace mathquiz {

void HardDivision::hardDivision() {
    MakeQuestion();
}

}  // namespace mathquiz
