#pragma once
// MixedSelection: what the three mixed selections share. Every question draws one of
// the four operations afresh, records its code in CheckFunctionNumber and calls that
// operation's generator of the same difficulty once: 2 addition, 3 subtraction, 4
// multiplication, and the draw's own code for division (1 in the easy scenes, 5 in the
// medium and hard ones). A code no operation has calls nothing. Each operation
// advances only its own counter, so each walks its own progression.

#include "generation/Progression.h"
#include "platform/Component.h"

namespace mathquiz {

// What a mixed selection draws: the indices into FunctionNumber it picks from and the
// code that names division among them.
struct MixedDraw {
    DrawRange indices{};
    int divisionCode = 0;
};

// The easy scenes draw the indices 0 to 3 of FunctionNumber, the codes 1 to 4; 1 is
// division.
inline constexpr MixedDraw kEasyDraw{.indices = {0, 4}, .divisionCode = 1};
// The medium and hard scenes draw the indices 1 to 4, the codes 2 to 5; 5 is division.
inline constexpr MixedDraw kMediumAndHardDraw{.indices = {1, 5}, .divisionCode = 5};

// Looks the game state up again and stores it in `state`. With it there, draws an
// index into FunctionNumber from `indices`, records the code found there in
// CheckFunctionNumber and returns it; without it, draws nothing and returns 0, which
// names no operation.
int DrawOperationCode(const platform::Component& selection, TestingQuestions*& state,
                      DrawRange indices);

// Draws the operation of one question and makes it with the selection's four
// generators of its difficulty, looking the five siblings up again first. Each mixed
// selection keeps its own fields under their own names and hands them here.
template <class Add, class Subtract, class Multiply, class Divide>
void MakeMixedQuestion(const platform::Component& selection, TestingQuestions*& state,
                       Add*& addition, Subtract*& subtraction, Multiply*& multiplication,
                       Divide*& division, const MixedDraw& draw) {
    FindSiblings(selection, addition, subtraction, multiplication, division);
    const int drawn = DrawOperationCode(selection, state, draw.indices);
    const auto makeIfDrawn = [drawn](int code, auto* generator) {
        if (drawn == code && generator != nullptr) {
            generator->MakeQuestion();
        }
    };
    makeIfDrawn(2, addition);
    makeIfDrawn(3, subtraction);
    makeIfDrawn(4, multiplication);
    makeIfDrawn(draw.divisionCode, division);
}

}  // namespace mathquiz
