/*
 * Hands each question to the inherited MakeQuestion with the kMediumSubtraction row.
 */
#include "generation/MediumSubtraction.h"

namespace mathquiz {

void MediumSubtraction::mediumSubtraction() {
    MakeQuestion();
}

}  // namespace mathquiz
