/*
 * Runs the inherited MakeQuestion, with kEasyMultiplication bound at compile time.
 */
#include "generation/EasyMultiplication.h"

namespace mathquiz {

void EasyMultiplication::easyMultiplication() {
    MakeQuestion();
}

}  // namespace mathquiz
