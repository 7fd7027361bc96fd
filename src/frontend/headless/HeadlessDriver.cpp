#include "frontend/headless/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "frontend/headless/HeadlessHost.h"
#include "platform/FileSettingsStore.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

// A command that cannot run as given; its message is the answer's "error".
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One advance runs at most this many frames, so a mistyped duration cannot hang the
// driver (a million frames are over four and a half hours at 60 fps).
constexpr long long kMaxFramesPerAdvance = 1'000'000;

std::string Quoted(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Argument(const Json& command, const char* key) {
    const auto it = command.find(key);
    if (it == command.end()) {
        throw CommandError(std::string("missing \"") + key + "\"");
    }
    return *it;
}

double NumberArgument(const Json& command, const char* key) {
    const Json& value = Argument(command, key);
    if (!value.is_number()) {
        throw CommandError(std::string("\"") + key + "\" must be a number");
    }
    return value.get<double>();
}

int IntArgument(const Json& command, const char* key) {
    const Json& value = Argument(command, key);
    constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                          : value.is_number_integer() && value.get<std::int64_t>() >= kMin &&
                                value.get<std::int64_t>() <= kMax;
    if (!fits) {
        throw CommandError(std::string("\"") + key + "\" must be a 32-bit integer");
    }
    return value.get<int>();
}

std::string StringArgument(const Json& command, const char* key) {
    const Json& value = Argument(command, key);
    if (!value.is_string()) {
        throw CommandError(std::string("\"") + key + "\" must be a string");
    }
    return value.get<std::string>();
}

Json Ok() {
    return Json{{"ok", true}};
}

Json Error(const std::string& message) {
    return Json{{"ok", false}, {"error", message}};
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

Json Driver::Handle(std::string_view line) {
    Json command;
    try {
        command = Json::parse(line);
    } catch (const Json::parse_error& error) {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, ...".
        const std::string detail = error.what();
        const auto start = detail.find("] ");
        return Error("malformed JSON: " +
                     (start == std::string::npos ? detail : detail.substr(start + 2)));
    }
    if (!command.is_object()) {
        return Error("a command must be a JSON object");
    }
    try {
        const std::string name = StringArgument(command, "cmd");
        if (name == "load") {
            return Load(command);
        }
        if (name == "advance") {
            return Advance(command);
        }
        if (name == "press") {
            return Press(command);
        }
        if (name == "tap") {
            return Tap(command);
        }
        if (name == "state") {
            return State();
        }
        if (name == "get") {
            return Get(command);
        }
        if (name == "set") {
            return Set(command);
        }
        if (name == "screenshot") {
            return Screenshot(command);
        }
        if (name == "key") {
            return KeyCommand(command);
        }
        if (name == "quit") {
            return Quit();
        }
        throw CommandError("unknown command " + Quoted(name));
    } catch (const CommandError& error) {
        return Error(error.what());
    } catch (const std::exception& error) {
        return Error(std::string("command failed: ") + error.what());
    }
}

Json Driver::Load(const Json& command) {
    const bool byName = command.contains("scene");
    const bool byIndex = command.contains("index");
    if (byName == byIndex) {
        throw CommandError("load needs either \"scene\" or \"index\"");
    }
    int index = -1;
    if (byName) {
        const std::string name = StringArgument(command, "scene");
        index = engine_.IndexOfScene(name);
        if (index < 0) {
            throw CommandError("unknown scene " + Quoted(name));
        }
    } else {
        index = IntArgument(command, "index");
        if (index < 0 || index >= engine_.SceneCount()) {
            throw CommandError("no scene at index " + std::to_string(index) + " (0 to " +
                               std::to_string(engine_.SceneCount() - 1) + ")");
        }
    }
    engine_.LoadSceneNow(index);
    return Json{{"ok", true}, {"scene", engine_.ActiveSceneName()}, {"index", index}};
}

Json Driver::Advance(const Json& command) {
    const double seconds = NumberArgument(command, "seconds");
    const double fps = command.contains("fps") ? NumberArgument(command, "fps") : 60.0;
    if (!std::isfinite(seconds) || seconds < 0.0) {
        throw CommandError("\"seconds\" must not be negative");
    }
    if (!std::isfinite(fps) || fps <= 0.0) {
        throw CommandError("\"fps\" must be above 0");
    }
    // Rounded, so that 1 s at 60 fps is exactly 60 frames.
    const double frames = std::round(seconds * fps);
    if (frames > static_cast<double>(kMaxFramesPerAdvance)) {
        throw CommandError("advance of " + std::to_string(static_cast<long long>(frames)) +
                           " frames is more than " + std::to_string(kMaxFramesPerAdvance));
    }
    const float frameSeconds = static_cast<float>(1.0 / fps);
    for (long long i = 0; i < static_cast<long long>(frames) && !engine_.quitRequested(); ++i) {
        engine_.Frame(frameSeconds);
    }
    return Json{{"ok", true}, {"time", engine_.RealTime()}};
}

Json Driver::Screenshot(const Json& command) {
    const std::string path = StringArgument(command, "path");
    if (!screenshot_) {
        throw CommandError("this driver cannot take screenshots");
    }
    std::string error;
    PointerLook look;
    look.focused = keyboard_.Ring(engine_);
    if (!screenshot_(engine_, path, error, look)) {
        throw CommandError(error);
    }
    return Json{{"ok", true}, {"path", path}};
}

Json Driver::KeyCommand(const Json& command) {
    const std::string name = StringArgument(command, "key");
    const std::optional<Key> key = KeyNamed(name);
    if (!key) {
        throw CommandError("unknown key " + Quoted(name) +
                           " (1 to 4, 7 to 0, P, Escape, Enter, Space, Tab, Shift+Tab, Up, Down, "
                           "Left, Right)");
    }
    const std::optional<std::string> pressed = keyboard_.Press(engine_, *key);
    const platform::GameObject* ring = keyboard_.Ring(engine_);
    return Json{{"ok", true},
                {"pressed", pressed ? Json(*pressed) : Json(nullptr)},
                {"focus", ring != nullptr ? Json(ring->name) : Json(nullptr)}};
}

Json Driver::PressAt(platform::Vec2 point) {
    // A press of the pointer's kind: the focus ring goes.
    keyboard_.PointerPressed();
    const platform::PressResult result = engine_.Press(point);
    return Json{{"ok", true},
                {"hit", result.hit != nullptr ? Json(result.hit->name) : Json(nullptr)},
                {"pressed", result.pressed}};
}

Json Driver::Press(const Json& command) {
    const std::string name = StringArgument(command, "object");
    const platform::GameObject* object = engine_.Find(name);
    if (object == nullptr) {
        throw CommandError("no shown object named " + Quoted(name));
    }
    return PressAt(object->rect.Centre());
}

Json Driver::Tap(const Json& command) {
    const double x = NumberArgument(command, "x");
    const double y = NumberArgument(command, "y");
    return PressAt({static_cast<float>(x), static_cast<float>(y)});
}

Json Driver::State() {
    Json answer{{"ok", true},
                {"scene", engine_.ActiveSceneName()},
                {"index", engine_.ActiveSceneIndex()},
                {"timeScale", ShortestDecimal(engine_.timeScale())},
                {"time", engine_.RealTime()},
                {"objects", ObjectsJson(engine_)}};
    Json game = GameJson(engine_);
    if (!game.is_null()) {
        answer["game"] = std::move(game);
    }
    answer["events"] = EventsJson(engine_.TakeEvents());
    return answer;
}

Json Driver::Get(const Json& command) {
    const std::string key = StringArgument(command, "key");
    const auto value = engine_.Settings().Get(key);
    Json answer = Ok();
    if (!value) {
        answer["value"] = nullptr;
    } else if (const int* number = std::get_if<int>(&*value)) {
        answer["value"] = *number;
    } else {
        answer["value"] = std::get<std::string>(*value);
    }
    return answer;
}

Json Driver::Set(const Json& command) {
    const std::string key = StringArgument(command, "key");
    const bool isInt = command.contains("int");
    const bool isString = command.contains("string");
    if (isInt == isString) {
        throw CommandError("set needs either \"int\" or \"string\"");
    }
    if (isInt) {
        engine_.Settings().SetInt(key, IntArgument(command, "int"));
    } else {
        engine_.Settings().SetString(key, StringArgument(command, "string"));
    }
    return Ok();
}

Json Driver::Quit() {
    quitCommand_ = true;
    return Ok();
}

std::unique_ptr<platform::SettingsStore> MakeSettingsStore(const std::string& path) {
    // Without a file a run starts from empty settings and leaves the player's own alone.
    // The store's diagnostics go to stderr: stdout carries the answers only.
    if (path.empty()) {
        return std::make_unique<platform::MemorySettingsStore>();
    }
    return std::make_unique<platform::FileSettingsStore>(path, std::cerr);
}

int RunHeadless(const Options& options, std::istream& in, std::ostream& out) {
    platform::SeedRandom(options.seed ? *options.seed : ClockSeed());
    const std::unique_ptr<platform::SettingsStore> settings =
        MakeSettingsStore(options.settingsPath);
    HeadlessHost host;
    platform::Engine engine(scenes::BuildList());
    engine.SetSettings(*settings);
    engine.SetHost(&host);
    // The first start speaks the system's language, and so does a start with a stored
    // language the game does not speak.
    platform::SettleLanguage(*settings, std::cerr);
    engine.LoadSceneNow(scenes::kMainMenu);

    Driver driver(engine, options.screenshot);
    std::string line;
    while (!driver.finished() && std::getline(in, line)) {
        if (Blank(line)) {
            continue;
        }
        out << driver.Handle(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
            << std::flush;
    }
    return 0;
}

}  // namespace mathquiz::frontend
