// mathquiz in a web page: the engine, the screens and the game as on the desktop, with
// the page for a window. Frames come from requestAnimationFrame (emscripten's main
// loop), which stops while nothing moves and starts again with the next input; the
// scene walk's draw commands go to the page's Canvas 2D; settings live in localStorage.
//
// The page's script calls the mq_* functions below for input, for the page being hidden
// and shown, for the sounds the worker made and for the test hook's state.

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "frontend/common/BrowserAddress.h"
#include "frontend/common/FramePacer.h"
#include "frontend/common/FrameSignature.h"
#include "frontend/common/Keyboard.h"
#include "frontend/common/Letterbox.h"
#include "frontend/common/Mirror.h"
#include "frontend/common/PointerLook.h"
#include "frontend/common/Pointers.h"
#include "frontend/common/SceneWalk.h"
#include "frontend/common/StateJson.h"
#include "frontend/common/StorageRecordStore.h"
#include "frontend/common/StorageSettingsStore.h"
#include "frontend/common/TextEntry.h"
#include "frontend/web/CanvasPainter.h"
#include "frontend/web/Page.h"
#include "frontend/web/WebAudio.h"
#include "menus/ChildNames.h"
#include "menus/Languages.h"
#include "menus/SoundSwitches.h"
#include "platform/Engine.h"
#include "platform/Motion.h"
#include "platform/Random.h"
#include "platform/ShortText.h"
#include "platform/TextField.h"
#include "practice/PracticeBook.h"
#include "scenes/SceneList.h"

namespace mathquiz::web {
namespace {

using frontend::Letterbox;
using frontend::Pointers;
using platform::GameObject;

// The display's frame, about: a quiet stretch shorter than this is not slept through.
constexpr double kFrameSeconds = 1.0 / frontend::kUsualRefresh;
// The test hook keeps at most this many events between two state queries.
constexpr std::size_t kKeptEvents = 4096;

double NowSeconds() {
    return emscripten_get_now() / 1000.0;
}

// The page around the game: links open in a new tab, the screen stays awake through the
// wake lock, and there is no quitting (a page cannot close its tab).
class PageHost : public platform::Host {
  public:
    void OpenUrl(const std::string& url) override {
        if (!frontend::IsBrowserAddress(url)) {
            Console("mathquiz: not opening \"" + platform::ShortText(url) +
                    "\": only http:// and https:// addresses are opened");
            return;
        }
        OpenInNewTab(url);
    }
    void SetScreenSleepTimeout(int seconds) override {
        KeepScreenAwake(seconds == platform::kNeverSleep);
    }
    bool CanQuit() const override { return false; }
    std::string ExportFile(const std::string& fileName, const std::string& text) override {
        Download(fileName, text);
        return fileName;
    }
    std::string PageAddress() const override { return web::PageAddress(); }
    Shared ShareText(const std::string& text) override {
        const int shared = web::ShareText(text);
        return shared == 2 ? Shared::Offered : shared == 1 ? Shared::Copied : Shared::Not;
    }
};

class LocalStorage : public frontend::TextStorage {
  public:
    bool Available() override { return StorageAvailable(); }
    std::optional<std::string> Read(const std::string& key) override { return StorageRead(key); }
    bool Write(const std::string& key, const std::string& text) override {
        return StorageWrite(key, text);
    }
    void Remove(const std::string& key) override { StorageRemove(key); }
    std::string Timestamp() override { return web::Timestamp(); }
};

// The page's language for the first start: "tr..." is Turkish, anything else English,
// as the system's language is on the desktop.
std::string PageEnvironment(const char* name) {
    return std::string(name) == "LANG" ? Language() : std::string();
}

// The language at start, by the desktop's rules (platform::SettleLanguage), written here
// to tell the console rather than a stream: the first start speaks the page's language,
// and a stored value the game does not speak is replaced by it, saying so.
void SettlePageLanguage(platform::SettingsStore& store) {
    const bool stored = store.HasKey(platform::kLanguageKey);
    const std::string language = platform::CurrentLanguage(store);
    if (stored && platform::IsSpoken(mathquiz::kLanguages, language)) {
        return;
    }
    const std::string chosen = platform::SystemLanguage(mathquiz::kLanguages, PageEnvironment);
    if (stored) {
        Console("mathquiz: the stored language \"" + platform::ShortText(language) +
                "\" is not one the game speaks; using " + chosen + ", from the page's language");
    }
    platform::SetLanguage(store, chosen);
}

// Calm motion starts on where the browser asks for reduced motion, until the player
// chooses on the settings screen.
void SettleCalmMotion(platform::SettingsStore& store) {
    if (!store.HasKey(platform::kCalmMotionKey) && PrefersReducedMotion()) {
        store.SetInt(platform::kCalmMotionKey, 1);
    }
}

int FirstScene(const platform::Engine& engine) {
    const std::string wanted = Parameter("scene");
    if (wanted.empty()) {
        return scenes::OpeningScreen(engine);
    }
    const int byName = engine.IndexOfScene(wanted);
    if (byName >= 0) {
        return byName;
    }
    char* end = nullptr;
    const long index = std::strtol(wanted.c_str(), &end, 10);
    if (*end == '\0' && index >= 0 && index < engine.SceneCount()) {
        return static_cast<int>(index);
    }
    Console("mathquiz: no screen is called '" + wanted + "'; starting on the main menu");
    return scenes::OpeningScreen(engine);
}

// A practice set the page's address carries ("#practice=" and its document in base64url)
// starts at once; a refused one opens the practice setup, which says why.
bool StartLinkedPractice(platform::Engine& engine) {
    const std::string linked = Fragment("practice");
    if (linked.empty()) {
        return false;
    }
    std::string problem = "the link's set is not base64url";
    const std::optional<std::string> document = mathquiz::Base64UrlDecode(linked);
    const std::optional<mathquiz::PracticeSet> set =
        document ? mathquiz::PracticeSetFromText(*document, problem) : std::nullopt;
    if (set) {
        mathquiz::StartPractice(engine, {*set, {}}, true);
        return true;
    }
    Console("mathquiz: the practice link is refused: " + problem);
    mathquiz::PracticeBookOf(engine).Refused(problem);
    engine.LoadSceneNow(mathquiz::PracticeSetupIndex());
    return true;
}

class WebGame {
  public:
    WebGame()
        : settings_(storage_, Console),
          records_(storage_, Console),
          practice_(std::make_unique<frontend::StorageDocument>(
              storage_, "mathquiz.practice", "practice sets", mathquiz::PracticeBook::kMaxSize,
              Console)),
          engine_(scenes::BuildList()),
          walk_(measure_),
          pacer_(NowSeconds()) {
        engine_.SetSettings(settings_);
        engine_.SetStore<mathquiz::PracticeBook>(practice_);
        engine_.SetHost(&host_);
        engine_.SetAudioOutput(&audio_);
        SettlePageLanguage(settings_);
        profiles_ = std::make_unique<mathquiz::Profiles>(
            records_, frontend::StorageDocuments(storage_, Console),
            mathquiz::FirstChildName(settings_));
        engine_.SetStore<mathquiz::RecordStore>(profiles_->records());
        engine_.SetStore<mathquiz::Profiles>(*profiles_);
        SettleCalmMotion(settings_);
        FollowCanvasSize();
        if (!StartLinkedPractice(engine_)) {
            engine_.LoadSceneNow(FirstScene(engine_));
        }
        // The first frame steps from here, not over the time the screen took to build.
        lastDraw_ = NowSeconds();
        pacer_.Step(lastDraw_);
    }

    // One turn of the main loop: a frame of the game, a drawing when the picture
    // changed, and sleep when nothing will move until the next input.
    void Tick() {
        const double now = NowSeconds();
        FollowCanvasSize();
        engine_.Frame(pacer_.Step(now));
        for (platform::Event& happened : engine_.TakeEvents()) {
            if (happened.kind == platform::Event::Kind::Load) {
                // A press begun on the screen that was left ends nowhere.
                pointers_.Clear();
                mustDraw_ = true;
            }
            if (happened.kind == platform::Event::Kind::Announce) {
                Announce(happened.value);
            }
            if (happened.kind == platform::Event::Kind::Speak) {
                Speak(happened.value,
                      platform::CurrentLanguage(settings_) == mathquiz::kTurkish ? "tr" : "en");
            }
            if (events_.size() < kKeptEvents) {
                events_.push_back(std::move(happened));
            }
        }

        FollowTextField();
        frontend::PointerLook look = pointers_.Look(engine_);
        look.focused = keyboard_.Ring(engine_);
        const Letterbox box = Box();
        const std::uint64_t signature = frontend::FrameSignature(engine_, box, look);
        if (mustDraw_ || signature != drawnSignature_ || walk_.Fading()) {
            const double drawAt = NowSeconds();
            painter_.Paint(walk_.Walk(engine_, box, look, static_cast<float>(drawAt - lastDraw_)));
            lastDraw_ = drawAt;
            drawnSignature_ = signature;
            mustDraw_ = false;
            if (!drawnOnce_) {
                drawnOnce_ = true;
                FirstFrameDrawn();
            }
            FrameDrawn(static_cast<float>((NowSeconds() - now) * 1000.0));
            // What was drawn is what the screen reader finds: the page hears of a change.
            std::string mirror =
                frontend::MirrorJson(frontend::MirrorOf(engine_, box))
                    .dump(-1, ' ', false, frontend::Json::error_handler_t::replace);
            if (mirror != mirror_) {
                mirror_ = std::move(mirror);
                ShowMirror(mirror_);
            }
        }
        // While nothing moves, sleep until the next input; where the game will change
        // nothing for longer than a frame (a clock whose figure holds), until its next
        // change or an input; else on to the next animation frame.
        const frontend::Pace pace = pacer_.After(engine_, walk_.Fading(), kFrameSeconds);
        if (pace.rest == frontend::Pace::Rest::NextFrame) {
            return;
        }
        emscripten_pause_main_loop();
        sleeping_ = true;
        if (pace.rest == frontend::Pace::Rest::Quiet) {
            emscripten_async_call(WakeAfterQuiet, this,
                                  static_cast<int>(std::lround(pace.seconds * 1000.0)));
        }
    }

    // The page's text field stands where the game's shown field is, holding its text.
    void FollowTextField() {
        const platform::TextField* field = platform::ShownTextField(engine_);
        FieldShown now;
        if (field != nullptr) {
            const platform::Rect r = field->gameObject().rect;
            const Letterbox box = Box();
            const platform::Vec2 at = box.ToOutput({r.x, r.y});
            now = {true,
                   at.x,
                   at.y,
                   r.w * box.scale,
                   r.h * box.scale,
                   field->text(),
                   static_cast<int>(field->maxCharacters)};
        }
        if (!(now == fieldShown_)) {
            fieldShown_ = now;
            TextField(now.shown, now.x, now.y, now.w, now.h, now.text, now.most);
        }
    }

    // What the page's field said it holds now.
    void TextInput(const char* text) {
        frontend::SetTyped(engine_, text);
        fieldShown_.text = platform::ShownTextField(engine_) != nullptr
                               ? platform::ShownTextField(engine_)->text()
                               : std::string();
        mustDraw_ = true;
        Wake();
    }

    void TextSubmit() {
        frontend::SubmitTyped(engine_);
        mustDraw_ = true;
        Wake();
    }

    static void WakeAfterQuiet(void* game) { static_cast<WebGame*>(game)->Wake(); }

    // Input came, or the page changed: frames again from the next animation frame.
    void Wake() {
        if (sleeping_) {
            sleeping_ = false;
            emscripten_resume_main_loop();
        }
    }

    void Resized() {
        FollowCanvasSize();
        mustDraw_ = true;
        Wake();
    }

    // kind: 0 down, 1 move, 2 up, 3 cancelled; mouse tells the mouse from fingers and pens.
    void Pointer(int kind, bool mouse, int id, float x, float y) {
        const Pointers::Id pointer = mouse ? Pointers::kMouse : id;
        const std::optional<platform::Vec2> at = Box().ToCanvas(x, y);
        if (mouse) {
            pointers_.SetMouse(kind == 3 ? std::nullopt : at);
        }
        switch (kind) {
            case 0:
                keyboard_.PointerPressed();
                pointers_.Down(engine_, pointer, at);
                break;
            case 1:
                pointers_.Move(pointer, at);
                break;
            case 2:
                pointers_.Up(engine_, pointer, at);
                break;
            default:
                pointers_.Up(engine_, pointer, std::nullopt);
                break;
        }
        Wake();
    }

    void MouseLeft() {
        pointers_.SetMouse(std::nullopt);
        Wake();
    }

    // A key by the browser's name for it, `held` when it is the browser's key repeat;
    // true when the game uses that key. A held key moves the focus ring on but never
    // presses again.
    bool Key(const char* name, bool held) {
        const std::optional<frontend::Key> key = frontend::KeyNamed(name);
        if (key && (!held || frontend::RepeatsWhenHeld(*key))) {
            keyboard_.Press(engine_, *key);
            mustDraw_ = true;
            Wake();
        }
        return key.has_value();
    }

    // A key let go: a hold begun with Enter or Space ends.
    void KeyUp(const char* name) {
        if (const std::optional<frontend::Key> key = frontend::KeyNamed(name)) {
            keyboard_.Release(engine_, *key);
        }
    }

    // The browser's Back, as Escape: it pauses the game, closes a panel or a question,
    // goes back a menu. False only on the main menu with nothing to close, so that the
    // page may be left from there; any other screen keeps the page, even in a moment
    // when Escape has nothing to do (a game's start, a screen coming in).
    bool Back() {
        pointers_.Clear();
        const bool acted = keyboard_.Press(engine_, frontend::Key::Escape).has_value();
        mustDraw_ = true;
        Wake();
        return acted || engine_.ActiveSceneIndex() != scenes::kMainMenu;
    }

    // A screen reader pressed the mirror's button for that object: a press at its middle,
    // as a key's, which reaches it only where the player sees it. The focus ring stays on it.
    bool PressMirrored(const char* name) {
        for (GameObject* button : frontend::Keyboard::Focusable(engine_)) {
            if (button->name == name) {
                keyboard_.FocusOn(button->name);
                const bool pressed = engine_.Press(button->rect.Centre()).pressed;
                mustDraw_ = true;
                Wake();
                return pressed;
            }
        }
        return false;
    }

    // The screen reader's focus came to the mirror's button for that object: the focus
    // ring follows it, for a player who also looks.
    void FocusMirrored(const char* name) {
        keyboard_.FocusOn(name);
        mustDraw_ = true;
        Wake();
    }

    // The page was hidden (another tab, the phone locked): a game pauses, as it does
    // when the desktop window loses focus.
    void Hidden() {
        pointers_.Clear();
        engine_.ReportFocusLost();
        mustDraw_ = true;
        Wake();
    }

    // Another page kept its settings or records: this one holds them too, with its own
    // changes not yet kept on top.
    void StorageChanged() {
        settings_.Reload();
        records_.Reload();
        profiles_->Reload();
        mathquiz::MusicFollowsSwitch(engine_);
        mustDraw_ = true;
        Wake();
    }

    void ClipReady(const char* clip, float seconds) { audio_.ClipReady(clip, seconds); }

    const std::string& State() {
        frontend::Json answer = frontend::StateAnswer(engine_, events_);
        answer["cssPerUnit"] = frontend::ShortestDecimal(engine_.view().cssPerUnit);
        state_ = answer.dump(-1, ' ', false, frontend::Json::error_handler_t::replace);
        events_.clear();
        return state_;
    }

  private:
    Letterbox Box() const {
        return frontend::FitView(engine_.view(), CanvasWidth(), CanvasHeight());
    }

    // The view takes the canvas's shape and its size in CSS pixels; a new size lays the
    // screen out again and draws it whole.
    void FollowCanvasSize() {
        if (engine_.SetView(platform::ViewOfWindow(CanvasCssWidth(), CanvasCssHeight()))) {
            mustDraw_ = true;
        }
    }

    LocalStorage storage_;
    frontend::StorageSettingsStore settings_;
    frontend::StorageRecordStore records_;
    std::unique_ptr<mathquiz::Profiles> profiles_;  // made once the page's language is known
    mathquiz::PracticeBook practice_;
    PageHost host_;
    WebAudio audio_;  // outlives the engine's sound sources
    platform::Engine engine_;
    CanvasMeasure measure_;
    frontend::SceneWalk walk_;
    CanvasPainter painter_;
    Pointers pointers_;
    frontend::Keyboard keyboard_;          // the keys, and the focus ring they move
    std::vector<platform::Event> events_;  // since the last state query
    std::string state_;
    std::string mirror_;  // the mirror the page holds
    frontend::FramePacer pacer_;
    double lastDraw_ = 0.0;
    struct FieldShown {
        bool shown = false;
        float x = 0, y = 0, w = 0, h = 0;
        std::string text;
        int most = 0;
        friend bool operator==(const FieldShown&, const FieldShown&) = default;
    };
    FieldShown fieldShown_;  // as the page's field was last told
    std::uint64_t drawnSignature_ = 0;
    bool mustDraw_ = true;
    bool drawnOnce_ = false;
    bool sleeping_ = false;
};

WebGame* game = nullptr;

void Tick() {
    game->Tick();
}

}  // namespace
}  // namespace mathquiz::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void mq_resized() {
    mathquiz::web::game->Resized();
}

EMSCRIPTEN_KEEPALIVE void mq_pointer(int kind, int mouse, int id, float x, float y) {
    mathquiz::web::game->Pointer(kind, mouse != 0, id, x, y);
}

EMSCRIPTEN_KEEPALIVE void mq_mouse_left() {
    mathquiz::web::game->MouseLeft();
}

EMSCRIPTEN_KEEPALIVE int mq_key(const char* name, int held) {
    return mathquiz::web::game->Key(name, held != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mq_key_up(const char* name) {
    mathquiz::web::game->KeyUp(name);
}

EMSCRIPTEN_KEEPALIVE int mq_back() {
    return mathquiz::web::game->Back() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int mq_press(const char* name) {
    return mathquiz::web::game->PressMirrored(name) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mq_focus(const char* name) {
    mathquiz::web::game->FocusMirrored(name);
}

EMSCRIPTEN_KEEPALIVE void mq_hidden() {
    mathquiz::web::game->Hidden();
}

EMSCRIPTEN_KEEPALIVE void mq_storage_changed() {
    mathquiz::web::game->StorageChanged();
}

EMSCRIPTEN_KEEPALIVE void mq_clip_ready(const char* clip, float seconds) {
    mathquiz::web::game->ClipReady(clip, seconds);
}

EMSCRIPTEN_KEEPALIVE void mq_text_input(const char* text) {
    mathquiz::web::game->TextInput(text);
}

EMSCRIPTEN_KEEPALIVE void mq_text_submit() {
    mathquiz::web::game->TextSubmit();
}

EMSCRIPTEN_KEEPALIVE const char* mq_state() {
    return mathquiz::web::game->State().c_str();
}

}  // extern "C"

int main() {
    using namespace mathquiz::web;
    const std::string seed = Parameter("seed");
    platform::SeedRandom(seed.empty() ? std::random_device{}()
                                      : std::strtoull(seed.c_str(), nullptr, 10));
    static WebGame theGame;
    game = &theGame;
    // Frames on requestAnimationFrame; main returns and the page runs on.
    emscripten_set_main_loop(Tick, 0, 0);
    return 0;
}
