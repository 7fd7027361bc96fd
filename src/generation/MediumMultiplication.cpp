/*
 * Calls the inherited MakeQuestion, which walks the kMediumMultiplication row.
 */
#include "generation/MediumMultiplication.h"

namespace mathquiz {

void MediumMultiplication::mediumMultiplication() {
    MakeQuestion();
}

}  // namespace mathquiz
