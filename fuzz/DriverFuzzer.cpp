// The headless driver's input as any bytes at all, on the game's own screens: every
// line that is not blank gets exactly one answer, one JSON object with "ok" on a line of
// its own, until the run is over; nothing crashes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "frontend/headless/HeadlessDriver.h"
#include "frontend/headless/HeadlessHost.h"
#include "platform/Random.h"
#include "scenes/SceneList.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "driver fuzzer: %s: %.200s\n", what, line.c_str());
    std::abort();
}

// Lines as the protocol counts them: split at newlines, those of blanks only skipped.
std::size_t CommandLines(std::string_view input) {
    std::size_t count = 0;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            ++count;
        }
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mathquiz;
    const std::string input(reinterpret_cast<const char*>(data), size);
    platform::SeedRandom(1);
    platform::MemorySettingsStore settings;
    frontend::HeadlessHost host;
    platform::Engine engine(scenes::BuildList());
    engine.SetSettings(settings);
    engine.SetHost(&host);
    engine.LoadSceneNow(scenes::kMainMenu);
    frontend::Driver driver(engine);  // no screenshot function: nothing is written
    // Long advances are refused sooner, so that one input never takes long.
    driver.SetMaxFramesPerAdvance(2000);

    std::istringstream in(input);
    std::ostringstream out;
    frontend::Serve(driver, in, out);

    std::size_t answers = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        ++answers;
        const auto answer = nlohmann::json::parse(line, nullptr, false);
        if (answer.is_discarded() || !answer.is_object() || !answer.contains("ok") ||
            !answer["ok"].is_boolean()) {
            Fail("an answer is not a JSON object with \"ok\"", line);
        }
        if (answer["ok"] == false && !(answer.contains("error") && answer["error"].is_string())) {
            Fail("an error answer names no error", line);
        }
    }
    const std::size_t expected = CommandLines(input);
    if (driver.finished() ? (answers == 0 || answers > expected) : answers != expected) {
        Fail("the answers do not match the lines one for one", out.str());
    }
    return 0;
}
