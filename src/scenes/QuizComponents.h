#pragma once
// The components that every play scene's quiz object carries beside TestingQuestions.

#include "platform/GameObject.h"

namespace mathquiz::scenes {

// The answer choices, the answer checking and display, the buttons, the pass limit,
// the pause panel and the game's end.
void AddQuizComponents(platform::GameObject& quiz);

// The mode dispatch, the mixed, ten-second and duel selections, the twelve operation
// generators, the question composer and the divisor choice.
void AddGenerationComponents(platform::GameObject& quiz);

}  // namespace mathquiz::scenes
