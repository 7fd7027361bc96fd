// A soak of the game in one process: many questions played to their answer across the
// 21 play scenes, then many screen changes through the headless driver, with the rate
// and the resident memory at the start and the end. Memory that grows with the work
// done (objects left behind by loads, continuations that pile up) shows as a rising
// figure; speed is printed, never judged.
//
// Usage: mathquiz_soak [QUESTIONS, default 10000000] [SCREEN CHANGES, default 10000]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "frontend/headless/HeadlessDriver.h"
#include "frontend/headless/HeadlessHost.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "scenes/SceneList.h"

namespace {

using Clock = std::chrono::steady_clock;

// The resident memory of this process, in MB.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0.0;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Frames of half a second: the game's one-second waits between questions pass in three.
constexpr float kFrame = 0.5f;
// Questions per visit of a scene before the next scene is loaded.
constexpr long long kQuestionsPerVisit = 5000;

// Presses the answer button that shows the right result; false when none is ready.
bool AnswerRight(mathquiz::TestingQuestions& game) {
    platform::Button* buttons[] = {game.Guess1, game.Guess2, game.Guess3, game.Guess4};
    const std::string right = std::to_string(game.result);
    for (int slot = 0; slot < 4; ++slot) {
        if (buttons[slot] != nullptr && buttons[slot]->interactable() &&
            game.Guesses[static_cast<std::size_t>(slot)] != nullptr &&
            game.Guesses[static_cast<std::size_t>(slot)]->text() == right) {
            return buttons[slot]->Press();
        }
    }
    return false;
}

// Plays questions scene after scene, each answered right; returns how many.
long long PlayQuestions(long long wanted) {
    platform::MemorySettingsStore settings;
    mathquiz::frontend::HeadlessHost host;
    platform::Engine engine(mathquiz::scenes::BuildList());
    engine.SetSettings(settings);
    engine.SetHost(&host);
    platform::SeedRandom(20261224);
    long long played = 0;
    for (std::size_t visit = 0; played < wanted; ++visit) {
        const auto& scene = mathquiz::kPlayScenes[visit % mathquiz::kPlayScenes.size()];
        engine.LoadSceneNow(engine.IndexOfScene(scene.name));
        auto* game = engine.Find("Quiz")->GetComponent<mathquiz::TestingQuestions>();
        long long here = 0;
        // A game that ends (the duel's minute) ends the visit: no button comes back.
        for (int idle = 0; idle < 40 && here < kQuestionsPerVisit && played < wanted;) {
            if (AnswerRight(*game)) {
                ++here;
                ++played;
                idle = 0;
            } else {
                ++idle;
            }
            engine.Frame(kFrame);
            engine.TakeEvents();
        }
    }
    return played;
}

// Screen changes through the driver's own commands, as a script sends them.
void ChangeScreens(long long changes) {
    platform::MemorySettingsStore settings;
    mathquiz::frontend::HeadlessHost host;
    platform::Engine engine(mathquiz::scenes::BuildList());
    engine.SetSettings(settings);
    engine.SetHost(&host);
    engine.LoadSceneNow(mathquiz::scenes::kMainMenu);
    mathquiz::frontend::Driver driver(engine);
    const auto objects = [&driver] {
        return driver.Handle(R"({"cmd":"state"})")["objects"].size();
    };
    const std::size_t objectsAtStart = objects();
    const double rssAtStart = ResidentMegabytes();
    const auto start = Clock::now();
    for (long long i = 0; i < changes; ++i) {
        const int index = static_cast<int>(i % engine.SceneCount());
        driver.Handle(R"({"cmd":"load","index":)" + std::to_string(index) + "}");
        driver.Handle(R"({"cmd":"advance","seconds":0.05})");
        if (i % 100 == 0) {
            driver.Handle(R"({"cmd":"state"})");
        }
    }
    driver.Handle(R"({"cmd":"load","index":0})");
    const double elapsed = Seconds(start);
    std::printf("screen changes: %lld in %.1f s (%.0f per second)\n", changes, elapsed,
                static_cast<double>(changes) / elapsed);
    std::printf("screen changes: RSS %.1f MB at start, %.1f MB at the end\n", rssAtStart,
                ResidentMegabytes());
    std::printf("screen changes: %zu objects on the main menu at start, %zu at the end\n",
                objectsAtStart, objects());

    // One command line of 100,000 keys.
    std::string line = "{";
    for (int key = 0; key < 100'000; ++key) {
        line += "\"k" + std::to_string(key) + "\":0,";
    }
    line += R"("cmd":"get","key":"k1"})";
    const auto parse = Clock::now();
    driver.Handle(line);
    std::printf("a command of 100000 keys (%zu bytes) answered in %.3f s\n", line.size(),
                Seconds(parse));
}

}  // namespace

int main(int argc, char** argv) {
    const long long questions = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    const long long changes = argc > 2 ? std::atoll(argv[2]) : 10'000;

    const double rssAtStart = ResidentMegabytes();
    const auto start = Clock::now();
    // Memory is also read after the first tenth, once every scene has been visited.
    const long long warmUp = questions / 10;
    const long long first = PlayQuestions(warmUp);
    const double rssAfterWarmUp = ResidentMegabytes();
    const long long rest = PlayQuestions(questions - first);
    const double elapsed = Seconds(start);
    std::printf("questions: %lld played in %.1f s (%.0f per second)\n", first + rest, elapsed,
                static_cast<double>(first + rest) / elapsed);
    std::printf("questions: RSS %.1f MB at start, %.1f MB after %lld, %.1f MB at the end\n",
                rssAtStart, rssAfterWarmUp, first, ResidentMegabytes());

    ChangeScreens(changes);
    return 0;
}
