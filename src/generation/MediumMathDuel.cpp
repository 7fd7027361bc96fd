#include "generation/MediumMathDuel.h"

#include "generation/MediumMixed.h"

namespace mathquiz {

void MediumMathDuel::MediumDuel() {
    MediumMixed = GetComponent<mathquiz::MediumMixed>();
    if (MediumMixed != nullptr) {
        MediumMixed->mediumMixed();
    }
}

}  // namespace mathquiz
