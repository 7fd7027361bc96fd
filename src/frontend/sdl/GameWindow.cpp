// The game window: SDL's events in, one engine frame, a drawing when the picture changed.
//
// Index of this file:
// [SECTION] Window sizes and pacing
// [SECTION] WindowHost: links, quitting and the screen saver
// [SECTION] GameWindow: the main loop (input, update, draw, pace)
// [SECTION] GameWindow: pacing and the letterbox
// [SECTION] GameWindow: input (pointers, fingers, keys, the window's own events)
// [SECTION] GameWindow: sound and the first frame
// [SECTION] Choosing a renderer; the SDL session
// [SECTION] RunWindow: start-up and tear-down

#include "frontend/sdl/GameWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string_view>

#include "frontend/DesktopHost.h"
#include "frontend/audio/SdlAudio.h"
#include "frontend/common/FramePacer.h"
#include "frontend/common/FrameSignature.h"
#include "frontend/common/Letterbox.h"
#include "frontend/common/Pointers.h"
#include "frontend/sdl/KeyMap.h"
#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/SdlResources.h"
#include "frontend/sdl/WindowIcon.h"
#include "frontend/sdl/WindowOutput.h"
#include "frontend/speech/DesktopSpeech.h"
#include "menus/ChildNames.h"
#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/FileSettingsStore.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "platform/TextField.h"
#include "practice/PracticeBook.h"
#include "progress/FileRecordStore.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

//-------------------------------------------------------------------------------------
// [SECTION] Window sizes and pacing
//-------------------------------------------------------------------------------------
using platform::GameObject;
using platform::Vec2;

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
// The smallest window the screens are laid out for: 320 points on its short side.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 320;
// While nothing moves the loop sleeps until an event comes, waking now and then.
constexpr int kIdleWakeMilliseconds = static_cast<int>(kLongestRest * 1000.0);
// However long a sound still plays, the quit waits no longer than this.
constexpr double kLongestQuitWait = 0.5;

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// SDL's performance counter, in seconds.
double CounterSeconds(std::uint64_t counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

//-------------------------------------------------------------------------------------
// [SECTION] WindowHost: links, quitting and the screen saver
//-------------------------------------------------------------------------------------
// The application around the game in a window: links open in the browser.
class WindowHost : public DesktopHost {
  public:
    WindowHost() : DesktopHost(std::cerr) {}
    void Quit() override { quit = true; }
    void SetScreenSleepTimeout(int seconds) override {
        if (seconds == platform::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    // The desktop has no address to link to: the set's document goes to the clipboard.
    Shared ShareText(const std::string& text) override {
        return SDL_SetClipboardText(text.c_str()) == 0 ? Shared::Copied : Shared::Not;
    }
    bool quit = false;
};

//-------------------------------------------------------------------------------------
// [SECTION] GameWindow: the main loop (input, update, draw, pace)
//-------------------------------------------------------------------------------------
class GameWindow {
  public:
    GameWindow(SDL_Window* window, WindowOutput& output, const FontFiles& fonts,
               platform::SettingsStore& settings, mathquiz::Profiles& profiles,
               mathquiz::PracticeBook& practice, const WindowOptions& options)
        : window_(window),
          output_(output),
          fonts_(fonts),
          renderer_(std::make_unique<Renderer>(output.renderer(), fonts, output.surface())),
          engine_(scenes::BuildList()),
          reportFirstFrame_(options.reportFirstFrame),
          reportFrameTimes_(options.reportFrameTimes),
          firstScene_(options.firstScene),
          practice_(options.practice) {
        engine_.SetSettings(settings);
        engine_.SetStore<mathquiz::RecordStore>(profiles.records());
        engine_.SetStore<mathquiz::Profiles>(profiles);
        engine_.SetStore<mathquiz::PracticeBook>(practice);
        engine_.SetHost(&host_);
        vsync_ = output.Vsync();
    }

    void Run() {
        FollowWindowSize();
        std::string problem;
        const std::optional<mathquiz::PracticeSet> set =
            practice_.empty() ? std::nullopt : mathquiz::PracticeSetFromText(practice_, problem);
        if (set) {
            mathquiz::StartPractice(engine_, {*set, {}}, true);
        } else {
            engine_.LoadSceneNow(firstScene_ == scenes::kMainMenu ? scenes::OpeningScreen(engine_)
                                                                  : firstScene_);
        }
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        std::uint64_t lastDraw = SDL_GetPerformanceCounter();
        FramePacer pacer(CounterSeconds(lastDraw));
        Pace pace;
        while (!Finished()) {
            // Input: sleep while nothing moves, else take what has come.
            SDL_Event event;
            if (pace.rest == Pace::Rest::Idle && !mustDraw_ &&
                SDL_WaitEventTimeout(&event, kIdleWakeMilliseconds)) {
                HandleEvent(event);
            }
            while (SDL_PollEvent(&event)) {
                HandleEvent(event);
            }
            if (Finished()) {
                break;
            }

            // Update: one frame of the game on real time; after a sleep through a quiet
            // stretch, one frame over all of it.
            const std::uint64_t frameStart = SDL_GetPerformanceCounter();
            FollowWindowSize();
            engine_.Frame(pacer.Step(CounterSeconds(frameStart)));
            for (const platform::Event& happened : engine_.TakeEvents()) {
                OnEngineEvent(happened);
            }
            FollowTextField();

            // Draw, only when the picture changed.
            PointerLook look = pointers_.Look(engine_);
            look.focused = keyboard_.Ring(engine_);
            const Letterbox box = Box();
            const std::uint64_t signature = FrameSignature(engine_, box, look);
            bool presented = false;
            if (output_.Refresh()) {
                // A resized window on the software path: a new renderer, a new surface.
                renderer_ =
                    std::make_unique<Renderer>(output_.renderer(), fonts_, output_.surface());
                mustDraw_ = true;
            }
            if (mustDraw_ || signature != drawnSignature_ || renderer_->Fading()) {
                // On the software path only what changed is drawn and shown; a frame that
                // changes nothing that is seen is neither drawn nor shown.
                if (mustDraw_) {
                    renderer_->ForgetShown();
                }
                const std::uint64_t now = SDL_GetPerformanceCounter();
                const std::vector<PixelRect>& drawn = renderer_->Draw(
                    engine_, box, look,
                    static_cast<float>(static_cast<double>(now - lastDraw) / frequency),
                    output_.Partial() ? Renderer::Frame::Partial : Renderer::Frame::Whole);
                lastDraw = now;
                if (!drawn.empty() || mustDraw_) {
                    output_.Present(drawn);
                    presented = true;
                    ReportFrameTime(frameStart);
                    ReportFirstFrame();
                    StartSound();
                }
                drawnSignature_ = signature;
                mustDraw_ = false;
            }

            // Pace while something moves: where the game will change nothing for longer
            // than a frame (a clock whose figure holds), sleep until its next change or
            // an input; else a present with vsync has waited for the display already, and
            // otherwise wait out the frame at the display's rate (sixty without vsync).
            // While nothing moves, the next turn sleeps until an input.
            pace = pacer.After(engine_, renderer_->Fading(), 1.0 / FrameRate());
            if (pace.rest == Pace::Rest::Quiet) {
                SleepThrough(pace.seconds);
            } else if (pace.rest == Pace::Rest::NextFrame && !(presented && vsync_)) {
                WaitUntil(frameStart + static_cast<std::uint64_t>(frequency / FrameRate()));
            }
        }
        // The game's own quit (the Exit button) lets the click of its press be heard: it
        // waits for the sounds still playing, never longer than they last. Closing the
        // window quits at once.
        if (!quit_ && audio_) {
            const double left = std::min(platform::LongestSoundLeft(engine_), kLongestQuitWait);
            SDL_Delay(static_cast<Uint32>(std::lround(left * 1000.0)));
        }
    }

  private:
    bool Finished() const { return quit_ || host_.quit || engine_.quitRequested(); }

    //---------------------------------------------------------------------------------
    // [SECTION] GameWindow: pacing and the letterbox
    //---------------------------------------------------------------------------------
    // The display's frame rate; sixty where presenting does not wait for the display (no
    // vsync, as under Xvfb).
    double FrameRate() const {
        if (!vsync_) {
            return kUsualRefresh;
        }
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
            mode.refresh_rate > 0) {
            return mode.refresh_rate;
        }
        return kUsualRefresh;
    }

    enum class WakeOn { Deadline, FirstInput };

    // Sleeps for `seconds`, or until the first input.
    void SleepThrough(double seconds) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        WaitUntil(SDL_GetPerformanceCounter() + static_cast<std::uint64_t>(seconds * frequency),
                  WakeOn::FirstInput);
    }

    // Handles input as it comes until `deadline`, or only until the first input.
    void WaitUntil(std::uint64_t deadline, WakeOn wake = WakeOn::Deadline) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        for (;;) {
            const std::uint64_t now = SDL_GetPerformanceCounter();
            if (now >= deadline) {
                return;
            }
            const int ms = std::max(1, static_cast<int>((deadline - now) * 1000.0 / frequency));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, ms)) {
                HandleEvent(event);
                if (wake == WakeOn::FirstInput) {
                    return;
                }
            }
        }
    }

    Letterbox Box() const {
        int w = 0;
        int h = 0;
        output_.Size(w, h);
        return FitView(engine_.view(), w, h);
    }

    // The view takes the window's shape and its size in points: a new size lays the
    // screen out again and draws it whole.
    void FollowWindowSize() {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (engine_.SetView(platform::ViewOfWindow(static_cast<float>(w), static_cast<float>(h)))) {
            mustDraw_ = true;
        }
    }

    //---------------------------------------------------------------------------------
    // [SECTION] GameWindow: input (pointers, fingers, keys, the window's own events)
    //---------------------------------------------------------------------------------
    // A point in window coordinates (points, not pixels), on the canvas or nowhere.
    std::optional<Vec2> FromWindow(float x, float y) const {
        int windowW = 0;
        int windowH = 0;
        int outputW = 0;
        int outputH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        output_.Size(outputW, outputH);
        if (windowW <= 0 || windowH <= 0) {
            return std::nullopt;
        }
        return FitView(engine_.view(), outputW, outputH)
            .ToCanvas(x * static_cast<float>(outputW) / static_cast<float>(windowW),
                      y * static_cast<float>(outputH) / static_cast<float>(windowH));
    }

    // A finger's place, given as fractions of the window.
    std::optional<Vec2> FromTouch(float fx, float fy) const {
        int outputW = 0;
        int outputH = 0;
        output_.Size(outputW, outputH);
        return FitView(engine_.view(), outputW, outputH)
            .ToCanvas(fx * static_cast<float>(outputW), fy * static_cast<float>(outputH));
    }

    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        mustDraw_ = true;
    }

    void HandleEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The game decides what leaving it means (a game pauses).
                        pointers_.Clear();
                        engine_.ReportFocusLost();
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        pointers_.SetMouse(std::nullopt);
                        break;
                    default:
                        break;
                }
                mustDraw_ = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                mustDraw_ = true;
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    const auto at = FromWindow(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y));
                    pointers_.SetMouse(at);
                    pointers_.Move(Pointers::kMouse, at);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT) {
                    const auto at = FromWindow(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y));
                    pointers_.SetMouse(at);
                    if (event.type == SDL_MOUSEBUTTONDOWN) {
                        keyboard_.PointerPressed();
                        pointers_.Down(engine_, Pointers::kMouse, at);
                    } else {
                        pointers_.Up(engine_, Pointers::kMouse, at);
                    }
                }
                break;
            case SDL_FINGERDOWN:
                keyboard_.PointerPressed();
                pointers_.Down(engine_, event.tfinger.fingerId,
                               FromTouch(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                pointers_.Move(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                pointers_.Up(engine_, event.tfinger.fingerId,
                             FromTouch(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_TEXTINPUT:
                HandleTextInput(event.text, engine_);
                mustDraw_ = true;
                break;
            case SDL_KEYDOWN:
                // The system's key repeat reaches the keyboard, which lets a held key
                // move the focus ring on and press nothing again.
                if (TogglesFullscreen(event.key)) {
                    ToggleFullscreen();
                } else if (event.key.keysym.sym != SDLK_F11) {
                    HandleKeyDown(event.key, keyboard_, engine_);
                }
                break;
            case SDL_KEYUP:
                HandleKeyUp(event.key, keyboard_, engine_);
                break;
            default:
                break;
        }
    }

    // The window takes text input (and a system's input method shows its window) only
    // while a text field is shown.
    void FollowTextField() {
        const bool shown = platform::ShownTextField(engine_) != nullptr;
        if (shown != SDL_IsTextInputActive()) {
            if (shown) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        }
    }

    void OnEngineEvent(const platform::Event& event) {
        if (event.kind == platform::Event::Kind::Load) {
            // A press begun on the screen that was left ends nowhere.
            pointers_.Clear();
            mustDraw_ = true;
        }
        if (event.kind == platform::Event::Kind::Speak) {
            const bool turkish =
                platform::CurrentLanguage(engine_.Settings()) == mathquiz::kTurkish;
            speech_.Say(event.value, turkish ? "tr" : "en");
        }
    }

    //---------------------------------------------------------------------------------
    // [SECTION] GameWindow: sound and the first frame
    //---------------------------------------------------------------------------------
    // The clips are made once the first frame is on screen, so the window shows at once;
    // the music that started meanwhile is handed to the sound output then.
    void StartSound() {
        if (audio_) {
            return;
        }
        audio_ = audio::OpenAudio(std::cerr);
        engine_.SetAudioOutput(audio_.get());
        engine_.ForEachObject([this](GameObject& object) {
            auto* source = object.GetComponent<platform::SoundSource>();
            if (source != nullptr && source->loop && source->IsPlaying()) {
                audio_->Play(*source);
            }
        });
    }

    void ReportFrameTime(std::uint64_t frameStart) {
        if (reportFrameTimes_) {
            const double ms = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) *
                              1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
            std::printf("frame-ms %.3f\n", ms);
            std::fflush(stdout);
        }
    }

    void ReportFirstFrame() {
        if (reportFirstFrame_) {
            std::printf("first-frame %.6f\n", MonotonicSeconds());
            std::fflush(stdout);
            reportFirstFrame_ = false;
        }
    }

    SDL_Window* window_;
    WindowOutput& output_;
    FontFiles fonts_;
    std::unique_ptr<Renderer> renderer_;  // made again with a new renderer of the output
    WindowHost host_;
    std::unique_ptr<platform::AudioOutput> audio_;  // outlives the engine's sound sources;
                                                    // opened after the first frame
    platform::Engine engine_;
    bool vsync_ = false;
    bool reportFirstFrame_;
    bool reportFrameTimes_;
    int firstScene_;        // the build index of the screen the game opens on
    std::string practice_;  // a practice set's document to play instead, or empty
    bool quit_ = false;
    bool mustDraw_ = true;
    std::uint64_t drawnSignature_ = 0;
    Pointers pointers_;
    Keyboard keyboard_;                // the keys, and the focus ring they move
    DesktopSpeech speech_{std::cerr};  // reads aloud where the player asked for it
};

//-------------------------------------------------------------------------------------
// [SECTION] Choosing a renderer; the SDL session
//-------------------------------------------------------------------------------------
// A machine with a graphics device has a render node; without one, "accelerated"
// drawing is the graphics library drawing in software, which costs more memory and time
// than SDL's own software renderer.
bool HasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

// A renderer driver named in the environment (SDL_RENDER_DRIVER) is SDL's to honour.
bool RendererChosenByUser() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen != nullptr && *chosen != '\0';
}

// The video and text systems for one run of the window: each one started is shut down
// when the run ends, whichever way it ends, after the window and renderer are gone.
class SdlSession {
  public:
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() {
        if (text_) {
            TTF_Quit();
        }
        if (video_) {
            SDL_Quit();
        }
    }

    bool StartVideo() {
#ifdef __unix__
        // The game takes keys, never typed text, so the window system's table of compose
        // sequences for the locale (about half a megabyte, held for the whole run) is
        // left empty; a table the player chose is kept.
        setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
        video_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        return video_;
    }
    bool StartText() {
        text_ = TTF_Init() == 0;
        return text_;
    }

  private:
    bool video_ = false;
    bool text_ = false;
};

}  // namespace

//-------------------------------------------------------------------------------------
// [SECTION] RunWindow: start-up and tear-down
//-------------------------------------------------------------------------------------

int RunWindow(const WindowOptions& options) {
    platform::SeedRandom(options.seed ? *options.seed : std::random_device{}());
    const auto fonts = FindGameFonts();
    if (!fonts) {
        std::fputs(kMissingFontMessage, stderr);
        return 1;
    }

    // The screen may sleep until the game asks it not to; presses come from fingers
    // and the mouse each once, never one made up from the other.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SdlSession session;
    if (!session.StartVideo()) {
        std::fprintf(stderr, "mathquiz: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    // With no display SDL falls back to drawing nowhere; a game nobody can see would
    // just sit there, so say what is missing instead (unless that driver was asked for).
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver != nullptr && (std::string_view(driver) == "offscreen" ||
                                                 std::string_view(driver) == "dummy");
    if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        std::fputs(
            "mathquiz: no display to open the window on (is DISPLAY or WAYLAND_DISPLAY "
            "set?); mathquiz --headless plays without a window\n",
            stderr);
        return 1;
    }
    if (!session.StartText()) {
        std::fprintf(stderr, "mathquiz: cannot start the text system: %s\n", TTF_GetError());
        return 1;
    }
    const bool accelerate = RendererChosenByUser() || HasGraphicsDevice();
    if (!accelerate) {
        // The software renderer then shows its frames without a graphics library too.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Declared after the session and in this order, so the output goes before its
    // window and both before the session shuts SDL down.
    const WindowPtr window(SDL_CreateWindow("mathquiz", SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                                            flags));
    // Acceleration where the machine has it, SDL's software renderer where not.
    const std::unique_ptr<WindowOutput> output =
        window ? WindowOutput::Open(window.get(), accelerate) : nullptr;
    if (!output) {
        std::fprintf(stderr, "mathquiz: cannot open the game window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
    if (const SurfacePtr icon = MakeWindowIcon(64)) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
    const std::string settingsPath = options.settingsPath.empty()
                                         ? platform::FileSettingsStore::DefaultPath()
                                         : options.settingsPath;
    // With no home folder there is no place of the player's own: nothing is written into
    // whatever folder the game was started from.
    std::unique_ptr<platform::SettingsStore> settings;
    std::unique_ptr<mathquiz::RecordStore> records;
    mathquiz::MemoryShelf shelf;
    mathquiz::DocumentMaker documents = shelf.Maker();
    std::unique_ptr<mathquiz::PracticeBook> practice;
    if (settingsPath.empty()) {
        std::cerr << "mathquiz: no home folder (HOME is unset and the password database names "
                     "none); the settings and records are kept in memory only\n";
        settings = std::make_unique<platform::MemorySettingsStore>();
        records = std::make_unique<mathquiz::MemoryRecordStore>();
        practice = std::make_unique<mathquiz::PracticeBook>();
    } else {
        settings = std::make_unique<platform::FileSettingsStore>(settingsPath, std::cerr);
        records = std::make_unique<mathquiz::FileRecordStore>(
            mathquiz::FileRecordStore::BesideSettings(settingsPath), std::cerr);
        documents = mathquiz::FilesBesideSettings(settingsPath, std::cerr);
        practice = mathquiz::PracticeBookBesideSettings(settingsPath, std::cerr);
    }
    platform::SettleLanguage(*settings, mathquiz::kLanguages, std::cerr);
    try {
        mathquiz::Profiles profiles(*records, documents, mathquiz::FirstChildName(*settings));
        GameWindow game(window.get(), *output, *fonts, *settings, profiles, *practice, options);
        game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mathquiz: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace mathquiz::frontend
