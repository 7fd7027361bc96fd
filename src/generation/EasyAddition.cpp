/*
 * Runs the shared operand steps on the row fixed by the template argument.
 */
#include "generation/EasyAddition.h"

namespace mathquiz {

void EasyAddition::easyAddition() {
    MakeQuestion();
}

}  // namespace mathquiz
