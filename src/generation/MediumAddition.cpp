/*
 * Runs the inherited MakeQuestion, whose template argument fixes the row.
 */
#include "generation/MediumAddition.h"

namespace mathquiz {

void MediumAddition::mediumAddition() {
    MakeQuestion();
}

}  // namespace mathquiz
