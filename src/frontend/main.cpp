// mathquiz: the game program. With --headless it plays on a virtual clock, driven by
// JSON commands on standard input; otherwise it opens the game window.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "frontend/headless/HeadlessDriver.h"
#include "frontend/sdl/GameWindow.h"
#include "frontend/sdl/Screenshot.h"
#include "menus/ChildNames.h"
#include "platform/AtomicFile.h"
#include "platform/FileSettingsStore.h"
#include "platform/ShortText.h"
#include "practice/PracticeBook.h"
#include "progress/FileRecordStore.h"
#include "progress/Profiles.h"
#include "scenes/SceneList.h"

namespace {

// A practice set from a file (`--practice FILE`); nothing, with the reason, for a file that
// cannot be read, is larger than 64 KiB, or holds a document the game refuses.
std::optional<mathquiz::PracticeSet> ReadPracticeFile(const std::string& path,
                                                      std::string& problem) {
    const platform::FileRead file = platform::ReadSmallFile(path, mathquiz::PracticeBook::kMaxSize);
    switch (file.status) {
        case platform::FileRead::Status::Read:
            return mathquiz::PracticeSetFromText(file.text, problem);
        case platform::FileRead::Status::TooLarge:
            problem = "the file is larger than 64 KiB";
            return std::nullopt;
        case platform::FileRead::Status::Unreadable:
            if (file.error != "not a regular file") {
                problem = "the file cannot be read";
                return std::nullopt;
            }
            break;
        case platform::FileRead::Status::Missing:
            break;
    }
    problem = "no file to read";
    return std::nullopt;
}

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

// A seed: a whole number from 0 to 2^64 - 1 in plain decimal digits, nothing else
// (no sign, no spaces), or nothing when the text is not one.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The playing child's progress, from the stores beside the settings, written without a
// window.
int ExportProgress(std::string settingsPath, const std::string& path) {
    if (settingsPath.empty()) {
        settingsPath = platform::FileSettingsStore::DefaultPath();
    }
    if (settingsPath.empty()) {
        std::cerr << "mathquiz: no home folder, so no progress is kept to export\n";
        return 1;
    }
    platform::FileSettingsStore settings(settingsPath, std::cerr);
    mathquiz::FileRecordStore records(mathquiz::FileRecordStore::BesideSettings(settingsPath),
                                      std::cerr);
    mathquiz::Profiles profiles(records, mathquiz::FilesBesideSettings(settingsPath, std::cerr),
                                mathquiz::FirstChildName(settings));
    const std::string csv = mathquiz::FactBookCsv(profiles.facts(), profiles.current().name);
    if (path == "-") {
        std::cout << csv << std::flush;
        return std::cout ? 0 : 1;
    }
    std::string error;
    if (!platform::WriteFileAtomically(path, csv, error)) {
        std::cerr << "mathquiz: cannot write " << platform::ShortText(path) << " (" << error
                  << ")\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A store that cannot be written past the file-size limit is reported and the game
    // goes on, as with a full disc.
    platform::IgnoreFileSizeSignal();
    // Named here, not after argv[0], so that --help shows "mathquiz" wherever it runs from.
    CLI::App app{"mathquiz: an arithmetic quiz game", "mathquiz"};
    app.set_version_flag("--version", "mathquiz " MATHQUIZ_VERSION, "print the version and exit");
    app.footer(
        "Without --headless the game opens in a window: mouse, touch or keys 1 to 4 "
        "answer (7, 8, 9, 0 for the second player of a duel), P passes, Escape "
        "pauses or goes back, F11 switches full screen.");
    bool headless = false;
    std::string seed;
    std::string settingsPath;
    app.add_flag("--headless", headless, "play without a window, driven by JSON lines on stdin");
    const CLI::Option* seedOption =
        app.add_option("--seed", seed, "seed of the random source (the same seed, the same run)")
            ->type_name("UINT");
    app.add_option("--settings", settingsPath, "settings file to read and write");
    std::string exportPath;
    app.add_option("--export-progress", exportPath,
                   "write the playing child's progress as CSV (a line per day, a line per fact) "
                   "to this file, or to standard output for -, and exit")
        ->type_name("PATH");
    std::string practicePath;
    app.add_option("--practice", practicePath,
                   "play the practice set in this JSON file (see README: practice sets)")
        ->type_name("FILE");
    std::string scene;
    const std::string lastScene = std::to_string(mathquiz::scenes::kSceneCount - 1);
    app.add_option("--scene", scene,
                   "open on this screen (its name, e.g. EasyMathDuel, or build index 0 to " +
                       lastScene + ") instead of the main menu");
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

    if (!exportPath.empty()) {
        return ExportProgress(settingsPath, exportPath);
    }
    mathquiz::frontend::Options options;
    if (seedOption->count() > 0) {
        options.seed = ParseSeed(seed);
        if (!options.seed) {
            std::cerr << "mathquiz: --seed must be a whole number from 0 to "
                         "18446744073709551615, not '"
                      << platform::ShortText(seed) << "'\n";
            return kUsageError;
        }
    }
    options.settingsPath = settingsPath;
    // The driver draws its screenshots as the window draws its frames.
    options.screenshot = [](const platform::Engine& engine, const std::string& path,
                            std::string& error, const mathquiz::frontend::PointerLook& look,
                            int width, int height) {
        return mathquiz::frontend::SaveScreenshotInGameFonts(engine, path, error, look,
                                                             {width, height});
    };
    int firstScene = mathquiz::scenes::kMainMenu;
    if (!scene.empty()) {
        firstScene = SceneIndex(scene);
        if (firstScene < 0 || headless) {
            std::cerr << "mathquiz: "
                      << (headless ? "--scene is for the window; the headless driver loads "
                                     "screens with its load command"
                                   : "no screen is called '" + scene +
                                         "' (give a scene name such as EasyAddition, or a "
                                         "build index from 0 to " +
                                         lastScene + ")")
                      << '\n';
            return kUsageError;
        }
    }
    std::string practice;
    if (!practicePath.empty()) {
        std::string problem;
        const auto set = ReadPracticeFile(practicePath, problem);
        if (!set) {
            std::cerr << "mathquiz: --practice " << platform::ShortText(practicePath) << ": "
                      << problem << "; nothing was started\n";
            return kUsageError;
        }
        practice = mathquiz::PracticeSetToText(*set);
        options.practice = practice;
    }
    if (!headless) {
        mathquiz::frontend::WindowOptions window;
        window.practice = practice;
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
