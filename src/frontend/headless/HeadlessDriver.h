#pragma once
// The headless driver: plays the game with no window on a virtual clock, driven by
// one JSON command per line, answering each with exactly one JSON object per line.
//
// Driver answers single commands on an engine it is given (so the whole protocol can
// be exercised in-process); RunHeadless builds the engine with the game's screens and
// feeds it the lines of a stream. The driver draws nothing itself: a screenshot is
// taken by the function it is handed, so it needs no graphics library of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontend/common/Keyboard.h"
#include "frontend/common/PointerLook.h"
#include "frontend/common/StateJson.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "progress/RecordStore.h"

namespace mathquiz::frontend {

// Writes a picture of the engine's current frame, of width x height pixels, to the file
// at path, with the focus ring where the look has it; on failure returns false with the
// reason in error.
using ScreenshotFunction =
    std::function<bool(const platform::Engine&, const std::string& path, std::string& error,
                       const PointerLook& look, int width, int height)>;

// The driver's window: two pixels per CSS pixel, so that at its first size, 1080 x 1920
// pixels (540 x 960 CSS px), a pixel is a unit of the view.
inline constexpr float kDriverPixelsPerCssPixel = 2.0f;
inline constexpr int kDriverWidth = 1080;
inline constexpr int kDriverHeight = 1920;
inline constexpr int kDriverLargestSide = 8192;  // pixels; a larger window is refused

struct Options {
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    std::string settingsPath;           // the settings file; empty: in memory only
    ScreenshotFunction screenshot;      // none: the screenshot command is refused
    std::string practice;               // a practice set's document to start on, or empty
};

// A JSON object read from a command: its keys are looked up by hash, so a line of a
// million keys parses in time proportional to its length.
template <class Key, class Value, class... Unused>
class HashedObject : public std::unordered_map<Key, Value> {
  public:
    using key_compare = std::less<>;  // asked for by the JSON library, never used for lookups
    using std::unordered_map<Key, Value>::unordered_map;
};
using Command = nlohmann::basic_json<HashedObject>;

// The longest command line that is read; a longer one is answered with an error
// without being kept in memory.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;

// How the reading of one line went: a line (in full), a line longer than the limit
// (skipped to its end), or the end of input.
enum class LineRead { Line, TooLong, End };

// Reads one line (without its newline) of at most kMaxLineBytes. A longer one is read
// to its end and dropped, unless it holds only blanks, which counts as a blank line.
LineRead ReadCommandLine(std::istream& in, std::string& line);

// The driver's virtual clock, counted in frames: a stretch of frames at one rate adds
// frames / rate seconds, so 66 frames at 60 fps read 1.1 (adding up their lengths as
// the engine's floats reads 1.1000000573694706).
class FrameClock {
  public:
    FrameClock(std::uint64_t frame, double seconds) : stretches_{{frame, seconds, 60.0}} {}
    // The frames from `frame` on last 1 / rate seconds each.
    void SetRate(std::uint64_t frame, double rate);
    // The seconds since the start once `frame` frames have run.
    double At(std::uint64_t frame) const;

  private:
    struct Stretch {
        std::uint64_t firstFrame;
        double startSeconds;
        double rate;
    };
    std::vector<Stretch> stretches_;  // by first frame; a new one at every change of rate
};

class Driver {
  public:
    explicit Driver(platform::Engine& engine, ScreenshotFunction screenshot = {})
        : engine_(engine),
          screenshot_(std::move(screenshot)),
          clock_(engine.FrameCount(), engine.RealTime()) {
        engine_.SetView(WindowView());
    }

    // Answers one command line: {"ok":true,...} or {"ok":false,"error":"..."}. A bad
    // command leaves the game as it was.
    Json Handle(std::string_view line);

    // The answer to a line longer than kMaxLineBytes.
    static Json LineTooLong();

    // The run is over: a quit command came, or the game itself quit.
    bool finished() const { return quitCommand_ || engine_.quitRequested(); }

    // One advance runs at most this many frames, so a mistyped duration cannot hang the
    // driver (a million frames are over four and a half hours at 60 fps). A run that
    // must answer fast (a fuzzer) may allow fewer.
    static constexpr long long kMaxFramesPerAdvance = 1'000'000;
    void SetMaxFramesPerAdvance(long long frames) { maxFramesPerAdvance_ = frames; }

  private:
    Json Load(const Command& command);
    Json Advance(const Command& command);
    Json Press(const Command& command);
    Json Tap(const Command& command);
    Json Hold(const Command& command);
    Json State();
    Json Get(const Command& command);
    Json Set(const Command& command);
    Json Screenshot(const Command& command);
    Json KeyCommand(const Command& command);
    Json Practice(const Command& command);
    Json Quit();
    Json Resize(const Command& command);
    Json PressAt(platform::Vec2 point);
    platform::View WindowView() const;

    platform::Engine& engine_;
    ScreenshotFunction screenshot_;
    FrameClock clock_;  // the "time" of the answers and of the events
    Keyboard keyboard_;
    bool quitCommand_ = false;
    int windowWidth_ = kDriverWidth;  // pixels
    int windowHeight_ = kDriverHeight;
    long long maxFramesPerAdvance_ = kMaxFramesPerAdvance;
};

// The settings store of a headless run, the one place where it is chosen: the file at
// path, or a store in memory when path is empty.
std::unique_ptr<platform::SettingsStore> MakeSettingsStore(const std::string& path);

// The records of a headless run: "records.json" beside the settings file at
// settingsPath, or records in memory when settingsPath is empty.
std::unique_ptr<mathquiz::RecordStore> MakeRecordStore(const std::string& settingsPath);

// Answers the lines of `in` on `out`, one line each, until the run is finished or the
// input ends. Blank lines are skipped.
void Serve(Driver& driver, std::istream& in, std::ostream& out);

// Plays from the main menu, one command per line of `in`, one answer per line of `out`,
// until a quit command, the game's own quit or the end of input. Returns the exit status.
int RunHeadless(const Options& options, std::istream& in, std::ostream& out);

}  // namespace mathquiz::frontend
