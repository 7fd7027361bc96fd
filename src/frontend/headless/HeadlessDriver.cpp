/*
 * Plays the game from a stream of JSON commands, with time moving only when a command runs frames.
 * RunHeadless sets up the stores, the engine and the first scene, then Serve reads line by line
 * and passes each to Driver::Handle, which picks the command's method and turns whatever it throws
 * into an error answer. The methods check their arguments first and act on the shared engine
 * afterwards. Frames are counted by the engine, and FrameClock turns those counts into the seconds
 * that answers and events report.
 */
#include "frontend/headless/HeadlessDriver.h"

#include <algorithm>
#include <charconv>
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
#include "menus/Languages.h"
#include "platform/FileSettingsStore.h"
#include "platform/Random.h"
#include "platform/ShortText.h"
#include "practice/PracticeBook.h"
#include "progress/FileRecordStore.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

// A command that cannot run as given; its message is the answer's "error".
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The highest frame rate an advance takes; a frame is never shorter than 1/kMaxFps s.
constexpr double kMaxFps = 10'000;
// The longest advance asked for at once, about 31 years.
constexpr double kMaxSeconds = 1e9;
// Taps land within this distance of the view on either axis.
constexpr double kTapReach = 100'000;

// Dumping as JSON adds the quotes and escapes control characters. With the replace handler, bytes
// that are not valid UTF-8 become a replacement character; the default handler would throw while
// an error is being worded.
std::string Quoted(std::string_view text) {
    return Json(platform::ShortText(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A number as a whole number when it is one (1000000), else its shortest decimal
// form (0.5, 1e+300).
std::string Decimal(double value) {
    // Below 1e15 a whole double converts to long long exactly. NaN and the infinities fail this
    // test and go to to_chars.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough.
    // to_chars writes no terminating NUL, hence the explicit end.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The reference points into the command and is good only as long as the command is.
const Command& Argument(const Command& command, const char* key) {
    const auto it = command.find(key);
    if (it == command.end()) {
        throw CommandError(std::string("missing \"") + key + "\"");
    }
    return *it;
}

// A number argument; every number the JSON reader yields is finite, but the bounds are
// checked before any conversion.
double NumberArgument(const Command& command, const char* key, double low, double high) {
    const Command& value = Argument(command, key);
    if (!value.is_number()) {
        throw CommandError(std::string("\"") + key + "\" must be a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < low || number > high) {
        throw CommandError(std::string("\"") + key + "\" must be a number from " + Decimal(low) +
                           " to " + Decimal(high));
    }
    return number;
}

// Accepts only JSON integers, so 5.0 is refused. Values read as unsigned are compared as unsigned:
// 18446744073709551615 taken as a signed 64-bit number would be -1 and pass the range check.
int IntArgument(const Command& command, const char* key) {
    const Command& value = Argument(command, key);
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

std::string StringArgument(const Command& command, const char* key) {
    const Command& value = Argument(command, key);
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

// Takes the same characters for blank as ReadCommandLine does. The carriage return is among them,
// so an empty line ending in "\r\n" is skipped too.
bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

// Frames must be given in rising order, since At searches the stretches from the back. The new
// stretch starts at the time the old rate gives: after 60 frames at 60 fps, a change to 30 adds
// {60, 1.0, 30}, and frame 90 then reads 2.0.
void FrameClock::SetRate(std::uint64_t frame, double rate) {
    Stretch& last = stretches_.back();
    if (rate == last.rate) {
        return;
    }
    if (frame == last.firstFrame) {
        last.rate = rate;  // no frame ran at the old rate since it was set
        return;
    }
    stretches_.push_back({frame, At(frame), rate});
}

double FrameClock::At(std::uint64_t frame) const {
    // Nearly always the last stretch: the events asked about are the latest ones.
    for (auto it = stretches_.rbegin(); it != stretches_.rend(); ++it) {
        if (it->firstFrame <= frame) {
            return it->startSeconds + static_cast<double>(frame - it->firstFrame) / it->rate;
        }
    }
    // A frame before the first stretch reads as the time the clock started with.
    return stretches_.front().startSeconds;
}

// Parsing has a try block of its own, so that bad JSON is reported apart from a command that
// fails. Commands report refusal by throwing CommandError, so a method that returns has succeeded.
Json Driver::Handle(std::string_view line) {
    Command command;
    try {
        command = Command::parse(line);
    } catch (const Command::exception& error) {
        // A syntax error, or a number too large for a double (which the JSON library
        // reports as out of range). what() reads "[json.exception.parse_error.101] parse
        // error at line 1, ...".
        const std::string detail = error.what();
        const auto start = detail.find("] ");
        return Error("malformed JSON: " + platform::ShortText(start == std::string::npos
                                                                  ? detail
                                                                  : detail.substr(start + 2)));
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
        if (name == "hold") {
            return Hold(command);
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
        if (name == "practice") {
            return Practice(command);
        }
        if (name == "resize") {
            return Resize(command);
        }
        if (name == "quit") {
            return Quit();
        }
        throw CommandError("unknown command " + Quoted(name));
    } catch (const CommandError& error) {
        // This handler has to stand before the one for std::exception, a base of CommandError, or
        // each refusal would read "command failed: ...".
        return Error(error.what());
    } catch (const Command::exception& error) {
        // A value of a type the command did not check; never expected, never fatal.
        return Error(error.what());
    } catch (const std::exception& error) {
        return Error(std::string("command failed: ") + error.what());
    }
}

Json Driver::LineTooLong() {
    return Error("line longer than " + std::to_string(kMaxLineBytes) + " bytes (1 MiB), not read");
}

Json Driver::Load(const Command& command) {
    const bool byName = command.contains("scene");
    const bool byIndex = command.contains("index");
    // Equal means that both were given or neither, and each is refused.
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
    // Reached only with a valid index, so a refused load leaves the current scene running.
    engine_.LoadSceneNow(index);
    return Json{{"ok", true}, {"scene", engine_.ActiveSceneName()}, {"index", index}};
}

Json Driver::Practice(const Command& command) {
    const Command& document = Argument(command, "set");
    std::string problem;
    const std::optional<mathquiz::PracticeSet> set =
        mathquiz::PracticeSetFromText(document.dump(), problem);
    if (!set) {
        throw CommandError("practice set refused: " + problem);
    }
    mathquiz::StartPractice(engine_, {*set, {}}, true);
    return Json{
        {"ok", true}, {"scene", engine_.ActiveSceneName()}, {"index", engine_.ActiveSceneIndex()}};
}

// Also runs the time of a "hold" command, which passes its own command on, so "seconds" and "fps"
// mean the same there.
Json Driver::Advance(const Command& command) {
    const double seconds = NumberArgument(command, "seconds", 0.0, kMaxSeconds);
    const double fps =
        command.contains("fps") ? NumberArgument(command, "fps", 0.0, kMaxFps) : 60.0;
    // The bounds of NumberArgument include both ends, so zero passes them and is refused here,
    // ahead of the division by fps.
    if (fps <= 0.0) {
        throw CommandError("\"fps\" must be above 0");
    }
    // Rounded, so that 1 s at 60 fps is exactly 60 frames. Both factors are bounded,
    // so the product is a finite number, converted only once it is known to be small.
    const double frames = std::round(seconds * fps);
    if (frames > static_cast<double>(maxFramesPerAdvance_)) {
        throw CommandError("advance of " + Decimal(frames) + " frames is more than " +
                           Decimal(static_cast<double>(maxFramesPerAdvance_)));
    }
    // A frame is never longer than the window ever runs one.
    const float frameSeconds = std::min(static_cast<float>(1.0 / fps), platform::kLongestFrame);
    // The clock gets the rate that matches the capped frame length, so its seconds agree with what
    // the engine is told. It is set before the frames run, because the new rate counts from the
    // current frame on.
    clock_.SetRate(engine_.FrameCount(),
                   std::max(fps, 1.0 / static_cast<double>(platform::kLongestFrame)));
    const auto count = static_cast<long long>(frames);
    // The game may quit partway. The time answered comes from the engine's frame count, so it
    // covers the frames that ran and not those asked for.
    for (long long i = 0; i < count && !engine_.quitRequested(); ++i) {
        engine_.Frame(frameSeconds);
    }
    return Json{{"ok", true}, {"time", clock_.At(engine_.FrameCount())}};
}

Json Driver::Screenshot(const Command& command) {
    const std::string path = StringArgument(command, "path");
    if (path.find('\0') != std::string::npos) {
        // The file system would cut the name short at the first NUL.
        throw CommandError("\"path\" must not hold a NUL character");
    }
    if (!screenshot_) {
        throw CommandError("this driver cannot take screenshots");
    }
    std::string error;
    PointerLook look;
    // The picture shows the focus ring where the keyboard has it now, the same object that the
    // "key" command reports as "focus".
    look.focused = keyboard_.Ring(engine_);
    if (!screenshot_(engine_, path, error, look, windowWidth_, windowHeight_)) {
        throw CommandError(error);
    }
    return Json{{"ok", true}, {"path", path}};
}

Json Driver::KeyCommand(const Command& command) {
    const std::string name = StringArgument(command, "key");
    const std::optional<Key> key = KeyNamed(name);
    if (!key) {
        throw CommandError("unknown key " + Quoted(name) +
                           " (0 to 9, Backspace, P, Escape, Enter, Space, Tab, Shift+Tab, Up, "
                           "Down, Left, Right)");
    }
    // A key is pressed and let go at once: a hold is the "hold" command's.
    const std::optional<std::string> pressed = keyboard_.Press(engine_, *key);
    keyboard_.Release(engine_, *key);
    // Read after the press, so the answer tells where the focus is once the key has done its work.
    const platform::GameObject* ring = keyboard_.Ring(engine_);
    return Json{{"ok", true},
                {"pressed", pressed ? Json(*pressed) : Json(nullptr)},
                {"focus", ring != nullptr ? Json(ring->name) : Json(nullptr)}};
}

// Shared by "press" and "tap", so both answer alike. "hit" is null when nothing lies under the
// point.
Json Driver::PressAt(platform::Vec2 point) {
    // A press of the pointer's kind: the focus ring goes.
    keyboard_.PointerPressed();
    const platform::PressResult result = engine_.Press(point);
    return Json{{"ok", true},
                {"hit", result.hit != nullptr ? Json(result.hit->name) : Json(nullptr)},
                {"pressed", result.pressed}};
}

// The name only finds the point; the press itself goes by position. "hit" names what took it,
// which need not be the object asked for if something else lies over its centre.
Json Driver::Press(const Command& command) {
    const std::string name = StringArgument(command, "object");
    const platform::GameObject* object = engine_.Find(name);
    if (object == nullptr) {
        throw CommandError("no shown object named " + Quoted(name));
    }
    return PressAt(object->rect.Centre());
}

// Checked as doubles and then narrowed; within kTapReach the conversion to float cannot overflow.
Json Driver::Tap(const Command& command) {
    const double x = NumberArgument(command, "x", -kTapReach, kTapReach);
    const double y = NumberArgument(command, "y", -kTapReach, kTapReach);
    return PressAt({static_cast<float>(x), static_cast<float>(y)});
}

// Presses, advances and releases within one command. The answer is the one Advance gives, with
// "hit" and "pressed" added.
Json Driver::Hold(const Command& command) {
    const std::string name = StringArgument(command, "object");
    platform::GameObject* object = engine_.Find(name);
    if (object == nullptr) {
        throw CommandError("no shown object named " + Quoted(name));
    }
    // A finger of its own, held down at the object's centre while the time runs, then
    // lifted there: a press as well, if it still lands on what it went down on.
    constexpr std::int64_t kFinger = -100;
    const platform::Vec2 at = object->rect.Centre();
    const platform::GameObject* down = engine_.HitTest(at);
    const Json hit = down != nullptr ? Json(down->name) : Json(nullptr);  // it may go meanwhile
    keyboard_.PointerPressed();
    engine_.HoldDown(kFinger, down);
    Json answer;
    // Advance refuses a missing "seconds" or too many frames by throwing. The finger has to be
    // lifted on that path too, or it would stay down for the commands that follow.
    try {
        answer = Advance(command);
    } catch (...) {
        engine_.HoldUp(kFinger);
        throw;
    }
    engine_.HoldUp(kFinger);
    // The object may have gone while the time ran, so the old pointer is only compared and never
    // followed. If something else is there now, the && below skips the press and "pressed" is
    // false.
    const bool stillThere = down != nullptr && engine_.HitTest(at) == down;
    answer["hit"] = hit;
    answer["pressed"] = stillThere && engine_.Press(at).pressed;
    return answer;
}

Json Driver::State() {
    std::vector<platform::Event> events = engine_.TakeEvents();
    // Times are worked out from each event's frame number, so they agree with the "time" of the
    // answers. This has to come before StateAnswer, which is handed the events.
    for (platform::Event& event : events) {
        event.time = clock_.At(event.frame);
    }
    Json answer = StateAnswer(engine_, events);
    answer["time"] = clock_.At(engine_.FrameCount());
    return answer;
}

Json Driver::Get(const Command& command) {
    const std::string key = StringArgument(command, "key");
    // A key with no value is answered with null and not with an error. A stored value is an int or
    // a string, and the answer keeps that type.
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

Json Driver::Set(const Command& command) {
    const std::string key = StringArgument(command, "key");
    const bool isInt = command.contains("int");
    const bool isString = command.contains("string");
    if (isInt == isString) {
        throw CommandError("set needs either \"int\" or \"string\"");
    }
    // Reading the argument first means that one of the wrong type throws before the settings are
    // touched.
    const platform::SettingsStore::Value value =
        isInt ? platform::SettingsStore::Value(IntArgument(command, "int"))
              : platform::SettingsStore::Value(StringArgument(command, "string"));
    platform::SettingsStore& settings = engine_.Settings();
    // Asked before writing, so a refused value leaves the stored one in place.
    if (!settings.Fits(key, value)) {
        throw CommandError("the settings file would grow past " +
                           std::to_string(platform::FileSettingsStore::kMaxFileSize / 1024) +
                           " KiB, more than the game reads back; " + Quoted(key) +
                           " is left as it was");
    }
    if (isInt) {
        settings.SetInt(key, std::get<int>(value));
    } else {
        settings.SetString(key, std::get<std::string>(value));
    }
    return Ok();
}

// The Driver constructor calls this in its body, by when the default window size has been set.
platform::View Driver::WindowView() const {
    return platform::ViewOfWindow(static_cast<float>(windowWidth_) / kDriverPixelsPerCssPixel,
                                  static_cast<float>(windowHeight_) / kDriverPixelsPerCssPixel);
}

Json Driver::Resize(const Command& command) {
    const int width = IntArgument(command, "width");
    const int height = IntArgument(command, "height");
    // Both sides are checked before either is stored, so a good width with a bad height changes
    // nothing.
    for (const int side : {width, height}) {
        if (side < 1 || side > kDriverLargestSide) {
            throw CommandError("\"width\" and \"height\" must be whole numbers from 1 to " +
                               std::to_string(kDriverLargestSide));
        }
    }
    windowWidth_ = width;
    windowHeight_ = height;
    engine_.SetView(WindowView());
    const platform::View& view = engine_.view();
    return Json{
        {"ok", true},
        {"view",
         {{"width", ShortestDecimal(view.width)}, {"height", ShortestDecimal(view.height)}}}};
}

Json Driver::Quit() {
    // Only sets a flag. Serve looks at it before reading the next line, so the answer to "quit" is
    // still written.
    quitCommand_ = true;
    return Ok();
}

// Takes bytes straight from the stream's buffer, one at a time, so an endless line can be dropped
// as it comes. The stream does not notice the end of input this way, so eofbit is set by hand.
LineRead ReadCommandLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* source = in.rdbuf();
    bool any = false;
    bool tooLong = false;
    bool blank = true;
    for (;;) {
        // sbumpc returns a byte as a non-negative int, so the byte 0xFF is not mistaken for the
        // end of input; storing the result in a char would lose that difference.
        const int c = source->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // The end counts as End only if no byte came before it. A last line without a newline
            // is returned as a line, and the next call returns End.
            if (!any) {
                in.setstate(std::ios::eofbit);
                return LineRead::End;
            }
            break;
        }
        any = true;
        if (c == '\n') {
            break;
        }
        blank = blank && (c == ' ' || c == '\t' || c == '\r');
        // A line of exactly kMaxLineBytes is kept; one byte more marks it as too long. Later bytes
        // are read but not stored, while the blank test above still sees them.
        if (line.size() < kMaxLineBytes) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    if (tooLong && blank) {
        line.clear();  // only blanks: skipped like any blank line
        return LineRead::Line;
    }
    if (tooLong) {
        line.clear();
        return LineRead::TooLong;
    }
    return LineRead::Line;
}

// Each line that is not blank gets one answer, a line that was too long included, so a caller can
// match answers to commands by counting.
void Serve(Driver& driver, std::istream& in, std::ostream& out) {
    std::string line;
    while (!driver.finished()) {
        const LineRead read = ReadCommandLine(in, line);
        if (read == LineRead::End) {
            break;
        }
        if (read == LineRead::Line && Blank(line)) {
            continue;
        }
        const Json answer = read == LineRead::TooLong ? Driver::LineTooLong() : driver.Handle(line);
        // The dump has no indent and escapes newlines inside strings, so an answer stays on one
        // line. Flushing each one lets a program that waits for the answer before sending its next
        // command go on.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

std::unique_ptr<platform::SettingsStore> MakeSettingsStore(const std::string& path) {
    // Without a file a run starts from empty settings and leaves the player's own alone.
    // The store's diagnostics go to stderr: stdout carries the answers only.
    if (path.empty()) {
        return std::make_unique<platform::MemorySettingsStore>();
    }
    return std::make_unique<platform::FileSettingsStore>(path, std::cerr);
}

std::unique_ptr<mathquiz::RecordStore> MakeRecordStore(const std::string& settingsPath) {
    if (settingsPath.empty()) {
        return std::make_unique<mathquiz::MemoryRecordStore>();
    }
    return std::make_unique<mathquiz::FileRecordStore>(
        mathquiz::FileRecordStore::BesideSettings(settingsPath), std::cerr);
}

int RunHeadless(const Options& options, std::istream& in, std::ostream& out) {
    // Seeded before the scenes are built or loaded, so that whatever they draw already follows the
    // given seed.
    platform::SeedRandom(options.seed ? *options.seed : ClockSeed());
    // The settings, the records and the host are declared before the engine that uses them, so
    // they are destroyed after it.
    const std::unique_ptr<platform::SettingsStore> settings =
        MakeSettingsStore(options.settingsPath);
    const std::unique_ptr<mathquiz::RecordStore> records = MakeRecordStore(options.settingsPath);
    HeadlessHost host;
    platform::Engine engine(scenes::BuildList());
    engine.SetSettings(*settings);
    engine.SetStore<mathquiz::RecordStore>(*records);
    const std::unique_ptr<mathquiz::PracticeBook> practice =
        options.settingsPath.empty()
            ? std::make_unique<mathquiz::PracticeBook>()
            : mathquiz::PracticeBookBesideSettings(options.settingsPath, std::cerr);
    engine.SetStore<mathquiz::PracticeBook>(*practice);
    engine.SetHost(&host);
    // The first start speaks the system's language, and so does a start with a stored
    // language the game does not speak.
    platform::SettleLanguage(*settings, mathquiz::kLanguages, std::cerr);
    // The stores, the host and the language are in place by now, so the first scene can find them
    // when it loads.
    engine.LoadSceneNow(scenes::kMainMenu);
    std::string problem;
    // Without a document, or with one that is refused, the run stays on the main menu.
    if (const auto set = options.practice.empty()
                             ? std::nullopt
                             : mathquiz::PracticeSetFromText(options.practice, problem)) {
        mathquiz::StartPractice(engine, {*set, {}}, true);
    }

    // Made after the first scene has loaded, so its clock starts from the frame count and time the
    // engine has then.
    Driver driver(engine, options.screenshot);
    Serve(driver, in, out);
    // Failed commands are reported in their answers and do not change the exit status.
    return 0;
}

}  // namespace mathquiz::frontend
