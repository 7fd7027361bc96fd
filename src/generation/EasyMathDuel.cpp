#include "generation/EasyMathDuel.h"

#include "generation/EasyMixed.h"

namespace mathquiz {

void EasyMathDuel::EasyDuel() {
    easyMixed = GetComponent<mathquiz::EasyMixed>();
    if (easyMixed != nullptr) {
        easyMixed->easyMixed();
    }
}

}  // namespace mathquiz
