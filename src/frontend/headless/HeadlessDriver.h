#pragma once
// The headless driver: plays the game with no window on a virtual clock, driven by
// one JSON command per line, answering each with exactly one JSON object per line.
//
// Driver answers single commands on an engine it is given (so the whole protocol can
// be exercised in-process); RunHeadless builds the engine with the game's screens and
// feeds it the lines of a stream. The driver draws nothing itself: a screenshot is
// taken by the function it is handed, so it needs no graphics library of its own.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frontend/common/Keyboard.h"
#include "frontend/common/PointerLook.h"
#include "frontend/headless/StateJson.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace mathquiz::frontend {

// Writes a picture of the engine's current frame to the file at path, with the focus
// ring where the look has it; on failure returns false with the reason in error.
using ScreenshotFunction = std::function<bool(const platform::Engine&, const std::string& path,
                                              std::string& error, const PointerLook& look)>;

struct Options {
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    std::string settingsPath;           // the settings file; empty: in memory only
    ScreenshotFunction screenshot;      // none: the screenshot command is refused
};

class Driver {
  public:
    explicit Driver(platform::Engine& engine, ScreenshotFunction screenshot = {})
        : engine_(engine), screenshot_(std::move(screenshot)) {}

    // Answers one command line: {"ok":true,...} or {"ok":false,"error":"..."}. A bad
    // command leaves the game as it was.
    Json Handle(std::string_view line);

    // The run is over: a quit command came, or the game itself quit.
    bool finished() const { return quitCommand_ || engine_.quitRequested(); }

  private:
    Json Load(const Json& command);
    Json Advance(const Json& command);
    Json Press(const Json& command);
    Json Tap(const Json& command);
    Json State();
    Json Get(const Json& command);
    Json Set(const Json& command);
    Json Screenshot(const Json& command);
    Json KeyCommand(const Json& command);
    Json Quit();
    Json PressAt(platform::Vec2 point);

    platform::Engine& engine_;
    ScreenshotFunction screenshot_;
    Keyboard keyboard_;
    bool quitCommand_ = false;
};

// The settings store of a headless run, the one place where it is chosen: the file at
// path, or a store in memory when path is empty.
std::unique_ptr<platform::SettingsStore> MakeSettingsStore(const std::string& path);

// Plays from the main menu, one command per line of `in`, one answer per line of `out`,
// until a quit command, the game's own quit or the end of input. Returns the exit status.
int RunHeadless(const Options& options, std::istream& in, std::ostream& out);

}  // namespace mathquiz::frontend
