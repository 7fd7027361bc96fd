#pragma once
// A real play scene loaded by its name, with the quiz object's game state and mode
// dispatch at hand, so that questions are made exactly as the game makes them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "generation/CheckingScenes.h"
#include "generation/GenerateDigits.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "quiz/TestingQuestions.h"
#include "scenes/SceneList.h"

namespace mathquiz::test {

struct QuizScene {
    explicit QuizScene(std::string_view name) {
        const int index = engine.IndexOfScene(name);
        EXPECT_GE(index, 0) << name;
        engine.LoadSceneNow(index);
        platform::GameObject* quiz = engine.Find("Quiz");
        EXPECT_NE(quiz, nullptr);
        state = quiz->GetComponent<TestingQuestions>();
        dispatch = quiz->GetComponent<CheckingScenes>();
        composer = quiz->GetComponent<GenerateDigits>();
    }

    void Ask() { dispatch->checkingScenes(); }
    const std::string& question() const { return state->RandomQuestion->text(); }

    platform::Engine engine{scenes::BuildList()};
    TestingQuestions* state = nullptr;
    CheckingScenes* dispatch = nullptr;
    GenerateDigits* composer = nullptr;
};

}  // namespace mathquiz::test
