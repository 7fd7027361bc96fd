#include "scenes/PlayScene.h"

#include "quiz/TestingQuestions.h"

namespace mathquiz::scenes {

void SetupPlayScene(platform::Engine& engine) {
    platform::GameObject& quiz = engine.CreateObject("Quiz");
    quiz.AddComponent<TestingQuestions>();
}

}  // namespace mathquiz::scenes
