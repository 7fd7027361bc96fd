/*
 * Leaves the work to the MakeQuestion inherited for kMediumDivision.
 */
#include "generation/MediumDivision.h"

namespace mathquiz {

void MediumDivision::mediumDivision() {
    MakeQuestion();
}

}  // namespace mathquiz
