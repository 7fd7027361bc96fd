// mathquiz: the game program. With --headless it plays on a virtual clock, driven by
// JSON commands on standard input; otherwise it opens the game window.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

#include "frontend/headless/HeadlessDriver.h"
#include "frontend/sdl/GameWindow.h"

namespace {

// A command line that cannot be read: the message goes to stderr, the status is 2.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"mathquiz: an arithmetic quiz game"};
    bool headless = false;
    std::uint64_t seed = 0;
    std::string settingsPath;
    app.add_flag("--headless", headless, "play without a window, driven by JSON lines on stdin");
    const CLI::Option* seedOption =
        app.add_option("--seed", seed, "seed of the random source (the same seed, the same run)");
    app.add_option("--settings", settingsPath, "settings file to read and write");
    bool fullscreen = false;
    bool reportFirstFrame = false;
    app.add_flag("--fullscreen", fullscreen, "start in full screen (F11 switches)");
    app.add_flag("--report-first-frame", reportFirstFrame,
                 "print the monotonic clock at the first frame shown");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);  // prints help, or the message to stderr
        return status == 0 ? 0 : kUsageError;
    }

    mathquiz::frontend::Options options;
    if (seedOption->count() > 0) {
        options.seed = seed;
    }
    options.settingsPath = settingsPath;
    if (!headless) {
        mathquiz::frontend::WindowOptions window;
        window.seed = options.seed;
        window.settingsPath = settingsPath;
        window.fullscreen = fullscreen;
        window.reportFirstFrame = reportFirstFrame;
        return mathquiz::frontend::RunWindow(window);
    }
    return mathquiz::frontend::RunHeadless(options, std::cin, std::cout);
}
