// mathquiz: the game program. With --headless it plays on a virtual clock, driven by
// JSON commands on standard input; otherwise it opens the game window.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

#include "frontend/headless/HeadlessDriver.h"
#include "frontend/sdl/GameWindow.h"
#include "frontend/sdl/Screenshot.h"
#include "scenes/SceneList.h"

namespace {

// A command line that cannot be read: the message goes to stderr, the status is 2.
constexpr int kUsageError = 2;

// The build index of a screen given by its exact name or by its index, or -1.
int SceneIndex(const std::string& wanted) {
    const auto list = mathquiz::scenes::BuildList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == wanted || std::to_string(i) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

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
    std::string scene;
    app.add_option("--scene", scene,
                   "open on this screen (its name, e.g. EasyMathDuel, or build index 0 to 31) "
                   "instead of the main menu");
    bool fullscreen = false;
    bool reportFirstFrame = false;
    bool reportFrameTimes = false;
    app.add_flag("--fullscreen", fullscreen, "start in full screen (F11 switches)");
    app.add_flag("--report-first-frame", reportFirstFrame,
                 "print the monotonic clock at the first frame shown");
    app.add_flag("--report-frame-times", reportFrameTimes,
                 "print how long each shown frame took to make and show, in milliseconds");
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
    // The driver draws its screenshots as the window draws its frames.
    options.screenshot = mathquiz::frontend::SaveScreenshotInGameFonts;
    int firstScene = mathquiz::scenes::kMainMenu;
    if (!scene.empty()) {
        firstScene = SceneIndex(scene);
        if (firstScene < 0 || headless) {
            std::cerr << "mathquiz: "
                      << (headless ? "--scene is for the window; the headless driver loads "
                                     "screens with its load command"
                                   : "no screen is called '" + scene +
                                         "' (give a scene name such as EasyAddition, or a "
                                         "build index from 0 to 31)")
                      << '\n';
            return kUsageError;
        }
    }
    if (!headless) {
        mathquiz::frontend::WindowOptions window;
        window.seed = options.seed;
        window.settingsPath = settingsPath;
        window.fullscreen = fullscreen;
        window.reportFirstFrame = reportFirstFrame;
        window.reportFrameTimes = reportFrameTimes;
        window.firstScene = firstScene;
        return mathquiz::frontend::RunWindow(window);
    }
    return mathquiz::frontend::RunHeadless(options, std::cin, std::cout);
}
