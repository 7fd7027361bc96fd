/*
 * Asks MediumMixed for every question; without that sibling none is made.
 */
#include "generation/MediumMathDuel.h"

#include "generation/Progression.h"

namespace mathquiz {

void MediumMathDuel::MediumDuel() {
    CallSibling(*this, MediumMixed, &mathquiz::MediumMixed::mediumMixed);
}

}  // namespace mathquiz
