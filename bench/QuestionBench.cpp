// Making one question (the mode dispatch and everything it calls, up to the question
// text and result) in each of the 21 play scenes, each its own benchmark. The counters
// go back to 0 every 1024 questions, as at play-again, so each run walks the whole
// progression of every operation, its wraps included, in the proportions of long games.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "generation/CheckingScenes.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"
#include "scenes/SceneList.h"

namespace {

constexpr std::array<const char*, 21> kPlayScenes{
    "EasyAddition",       "MediumAddition",  "HardAddition",       "EasySubtraction",
    "MediumSubtraction",  "HardSubtraction", "EasyMultiplication", "MediumMultiplication",
    "HardMultiplication", "EasyDivision",    "MediumDivision",     "HardDivision",
    "EasyMixed",          "MediumMixed",     "HardMixed",          "Easy10Seconds",
    "Medium10Seconds",    "Hard10Seconds",   "EasyMathDuel",       "MediumMathDuel",
    "HardMathDuel"};

constexpr int kQuestionsPerGame = 1024;

void MakeQuestion(benchmark::State& state, const char* scene) {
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
    for (const char* scene : kPlayScenes) {
        benchmark::RegisterBenchmark((std::string("Question/") + scene).c_str(), MakeQuestion,
                                     scene);
    }
    return true;
}();

}  // namespace
