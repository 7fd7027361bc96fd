// mathquiz: the game program. With --headless it plays on a virtual clock, driven by
// JSON commands on standard input; otherwise it opens the game window.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

#include "frontend/headless/HeadlessDriver.h"

int main(int argc, char** argv) {
    CLI::App app{"mathquiz: an arithmetic quiz game"};
    bool headless = false;
    std::uint64_t seed = 0;
    bool seeded = false;
    std::string settingsPath;
    app.add_flag("--headless", headless, "play without a window, driven by JSON lines on stdin");
    app.add_option("--seed", seed, "seed of the random source (the same seed, the same run)")
        ->each([&seeded](const std::string&) { seeded = true; });
    app.add_option("--settings", settingsPath, "settings file to read and write");
    CLI11_PARSE(app, argc, argv);

    mathquiz::frontend::Options options;
    options.seed = seeded ? std::optional<std::uint64_t>(seed) : std::nullopt;
    options.settingsPath = settingsPath;
    // The window front end joins here; until then the game runs headless.
    (void)headless;
    return mathquiz::frontend::RunHeadless(options, std::cin, std::cout);
}
