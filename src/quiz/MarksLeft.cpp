/*
 * Each frame turns the wrong answers and passes used so far into marks left, and recolours both
 * rows to match.
 */
#include "quiz/MarksLeft.h"

#include <algorithm>

#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

void Fill(MarksLeft::Row& row, int filled) {
    for (int i = 0; i < MarksLeft::kMarks; ++i) {
        if (platform::Image* centre = row.centres[static_cast<std::size_t>(i)]) {
            centre->color = i < filled ? row.full : row.empty;
        }
    }
}

}  // namespace

void MarksLeft::Awake() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
}

int MarksLeft::livesLeft() const {
    return std::clamp(kMarks - TestingQuestions->WrongCounter, 0, kMarks);
}

int MarksLeft::passesLeft() const {
    // PassCounter also counts presses past the limit, so after five presses 3 - 5 = -2 is held at
    // 0.
    return std::clamp(kMarks - TestingQuestions->PassCounter, 0, kMarks);
}

void MarksLeft::Update(float /*dt*/) {
    Fill(lives, livesLeft());
    Fill(passes, passesLeft());
}

}  // namespace mathquiz
