// Making one question (the mode dispatch and everything it calls, up to the question
// text and result) in each of the 21 play scenes, each its own benchmark. The counters
// go back to 0 every 1024 questions, as at play-again, so each run walks the whole
// progression of every operation, its wraps included, in the proportions of long games.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "generation/CheckingScenes.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "scenes/SceneList.h"

namespace {

constexpr int kQuestionsPerGame = 1024;

void MakeQuestion(benchmark::State& state, std::string_view scene) {
    platform::Engine engine(mathquiz::scenes::BuildList());
    if (!engine.LoadSceneNow(engine.IndexOfScene(scene))) {
        state.SkipWithError("no such scene");
        return;
    }
    platform::GameObject* quiz = engine.Find("Quiz");
    auto* game = quiz->GetComponent<mathquiz::TestingQuestions>();
    auto* dispatch = quiz->GetComponent<mathquiz::CheckingScenes>();
    platform::SeedRandom(20261222);

    int made = 0;
    for (auto _ : state) {
        dispatch->checkingScenes();
        benchmark::DoNotOptimize(game->result);
        if (++made == kQuestionsPerGame) {
            made = 0;
            game->AdditionCount = 0;
            game->SubtractionCount = 0;
            game->MultiplicationCount = 0;
            game->DivisionCount = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

const bool kRegistered = [] {
    for (const mathquiz::PlayScene& scene : mathquiz::kPlayScenes) {
        benchmark::RegisterBenchmark(("Question/" + std::string(scene.name)).c_str(), MakeQuestion,
                                     scene.name);
    }
    return true;
}();

}  // namespace
