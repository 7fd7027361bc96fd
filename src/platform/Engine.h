#pragma once
// The engine: the build list of scenes, the active scene and the objects that are
// kept alive across loads, frames, game time and the time scale, hit testing of
// presses, and the services the game reaches (settings, the stores the game owns, the
// host application, sound output). Everything runs on one thread.
//
// One frame, in this order: presses queued by the front end are delivered; components
// not started yet are started; every component's Update(dt); every continuation whose
// wait has run out goes on; then the destructions and the scene load asked for during
// the frame take effect. dt is the frame's real duration times the time scale, or the
// real duration itself for a component that always runs (ProcessMode::Always).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "platform/SettingsStore.h"
#include "platform/View.h"

namespace platform {

class SoundSource;

namespace detail {
inline std::size_t NextStoreTypeId() {
    static std::size_t next = 0;
    return next++;
}
// A small dense number per store class, the index of its slot.
template <class T>
std::size_t StoreTypeId() {
    static const std::size_t id = NextStoreTypeId();
    return id;
}
}  // namespace detail

// One entry of the build list: a scene's name, the setup that fills it with objects,
// components and their wiring, and the layout that places its objects in a view of any
// size: run once the setup is done and again whenever the view changes.
struct SceneDefinition {
    std::string name;
    std::function<void(Engine&)> setup;
    std::function<void(Engine&, const View&)> layout = {};
};

// What happened that a front end or the headless driver reports or acts on.
struct Event {
    // Announce: a text for a screen reader's live region, said whenever the picture
    // tells something (a question, a verdict, the game's end). Speak: a text to read
    // aloud, in words, where the player asked for it.
    enum class Kind { Sound, Trigger, Particles, Load, OpenUrl, Quit, Announce, Speak, Share };
    Kind kind;
    std::string value;        // clip, trigger, object name, address, text or shared text
    int index = -1;           // build index of a load
    double time = 0.0;        // real seconds since the engine started
    std::uint64_t frame = 0;  // the frames run when it happened (the engine's FrameCount)
};

// The application around the game: a front end supplies it.
class Host {
  public:
    virtual ~Host() = default;
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void Quit() {}
    virtual void SetScreenSleepTimeout(int /*seconds, -1 for never*/) {}
    // Whether quitting can close the game here: a browser page cannot close its tab.
    virtual bool CanQuit() const { return true; }
    // The local date and time, "2026-12-24 17:05", for the history of games.
    virtual std::string LocalDateTime();
    // Hands the player a file the game made for them (a child's progress as CSV): the
    // desktop writes it into the user's documents folder, a browser downloads it. Returns
    // where it went, to be shown, or the empty string when it could not be kept.
    virtual std::string ExportFile(const std::string& /*fileName*/, const std::string& /*text*/) {
        return {};
    }
    // The address the game was opened from, without its fragment ("https://host/game/"),
    // where it has one (a browser page); else the empty string.
    virtual std::string PageAddress() const { return {}; }
    // How a text given to share went: offered to the system's share sheet, copied to the
    // clipboard, or neither (no clipboard here).
    enum class Shared { Not, Copied, Offered };
    virtual Shared ShareText(const std::string& /*text*/) { return Shared::Not; }
};

// Sound output: a front end plays the clips; without one, sources only keep time.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Play(SoundSource& source) = 0;
    virtual void Stop(SoundSource& source) = 0;
    // Forget a source that is being destroyed.
    virtual void Release(SoundSource& /*source*/) {}
};

struct PressResult {
    GameObject* hit = nullptr;  // the topmost shown object under the point that takes presses
    bool pressed = false;       // a button's press operation ran
};

inline constexpr int kNeverSleep = -1;

// The longest frame a front end runs: a longer gap (a stall, a window dragged, a very
// low frame rate) counts as a frame of this length, so the game never leaps ahead.
inline constexpr float kLongestFrame = 0.25f;

class Engine {
  public:
    explicit Engine(std::vector<SceneDefinition> buildList);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // --- services -------------------------------------------------------------
    SettingsStore& Settings() { return *settings_; }
    const SettingsStore& Settings() const { return *settings_; }
    void SetSettings(SettingsStore& store) { settings_ = &store; }
    // The stores the game owns (its records, and what it keeps later), one of each class
    // T, found by that class. A front end hands in the ones it keeps; one it does not is
    // made at the first ask, as a Made, and lives as long as the engine.
    template <class T>
    void SetStore(T& store);
    template <class T, std::derived_from<T> Made = T>
    T& Store() const;
    Host& host() { return *host_; }
    void SetHost(Host* host) { host_ = host; }
    void SetAudioOutput(AudioOutput* output) { audio_ = output; }
    AudioOutput* audioOutput() const { return audio_; }

    // --- scenes ---------------------------------------------------------------
    int SceneCount() const { return static_cast<int>(buildList_.size()); }
    const std::string& SceneName(int index) const;
    // The build index of the scene of that exact name, or -1.
    int IndexOfScene(std::string_view name) const;
    const std::string& ActiveSceneName() const { return activeName_; }
    int ActiveSceneIndex() const { return activeIndex_; }
    // Asks for a load; it takes effect at the end of the current frame.
    void LoadScene(int index);
    // Loads at once: start-up and the headless driver. Returns false for a bad index.
    bool LoadSceneNow(int index);

    // --- the view -------------------------------------------------------------
    // The size of the screen the game is drawn in, in the units of every rect.
    const View& view() const { return view_; }
    // A new size: the active scene is laid out again at once. Returns whether it changed.
    bool SetView(const View& view);
    // The whole view, where the backgrounds and panels that cover everything lie.
    Rect ViewRect() const { return {0.0f, 0.0f, view_.width, view_.height}; }

    // --- objects --------------------------------------------------------------
    // A new root object of the active scene.
    GameObject& CreateObject(std::string name);
    // The first object of exactly that name that is shown in hierarchy, or nullptr.
    GameObject* Find(std::string_view name) const;
    // The first object shown in hierarchy with that tag, or nullptr.
    GameObject* FindWithTag(std::string_view tag) const;
    // How many live components of class T sit on objects shown in hierarchy.
    template <std::derived_from<Component> T>
    int CountComponents() const;
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys an object with its subtree: at once (it is gone from every lookup and
    // every step; its memory goes at the end of the frame) or after a delay in game time.
    void Destroy(GameObject& object, float delay = 0.0f);
    // Every live object, scene objects first, then the kept-alive ones, in tree order
    // (the drawing order).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<GameObject>>& keptRoots() const { return keptRoots_; }

    // --- time -----------------------------------------------------------------
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    double RealTime() const { return realTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    // What a pause stops, said once: a pausable component runs on game time and its
    // waits stand still at time scale 0; one that always runs goes on real time.
    bool CanProcess(const Component& component) const;
    // The seconds this frame adds to the component's clock.
    float TimeStepOf(const Component& component) const;
    // Runs one frame of the given real duration, in seconds.
    void Frame(float realSeconds);
    // True while the next frame has something to do without new input: a load, a press or
    // a start step pending; a continuation waiting, or a shown component that wants frames
    // (an animation playing, confetti in the air, a clock running), on a component that
    // can run now; or, unless the time scale is 0, a delayed destruction. A front end may
    // sleep until the next input otherwise.
    bool HasTimedWork() const;
    // The real seconds from now until the first change the game makes on its own is due
    // (a wait ends, something moves, a clock shows a new figure), each component on its
    // own clock (CanProcess, TimeStepOf): a front end may sleep that long, waking for
    // input, and then step the game by the time slept in one frame. 0 when the next frame
    // may change something; infinite while nothing is timed at all (HasTimedWork() false).
    double QuietFor() const;

    // --- input ----------------------------------------------------------------
    GameObject* HitTest(Vec2 point) const;
    // A press at a canvas point, delivered at once.
    PressResult Press(Vec2 point);
    // A press delivered at the start of the next frame (front ends).
    void QueuePress(Vec2 point) { queuedPresses_.push_back(point); }
    // Presses held down, for a control that acts on a long hold rather than a tap: a
    // pointer (or a held key) is down on an object from HoldDown until HoldUp, and counts
    // as holding it only while it is still over it. The press itself still comes, as
    // ever, when the pointer lifts where it went down.
    void HoldDown(std::int64_t pointer, const GameObject* on);
    void HoldOver(std::int64_t pointer, bool over);
    void HoldUp(std::int64_t pointer) { holds_.erase(pointer); }
    void ReleaseHolds() { holds_.clear(); }
    // Whether some pointer holds the object down now.
    bool IsHeld(const GameObject& object) const;
    // The player left the game (a front end's window lost focus): every started
    // component on a shown object hears it at once, and decides what that means.
    void ReportFocusLost();

    // --- application ----------------------------------------------------------
    void OpenUrl(const std::string& url);
    // Hands a text to the host's share sheet or clipboard (and says so in the events).
    Host::Shared ShareText(const std::string& text);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // The host can carry out a quit (scene setups leave out what cannot work).
    bool CanQuit() const { return host_->CanQuit(); }
    void SetScreenSleepTimeout(int seconds);
    int screenSleepTimeout() const { return sleepTimeout_; }

    // --- events ---------------------------------------------------------------
    void Emit(Event::Kind kind, std::string value, int index = -1);
    // Hands over the events since the last call.
    std::vector<Event> TakeEvents();

  private:
    friend class GameObject;
    void Register(Component& component);
    void RunPendingStarts();
    void RunUpdates();
    void RunContinuations();
    void RunDelayedDestructions(float dt);
    void SweepDestroyed();
    void ClearScene();
    void LayOut();
    void MarkDestroyed(GameObject& object);
    std::vector<Component*> LiveComponents(bool shownOnly) const;

    std::vector<SceneDefinition> buildList_;
    MemorySettingsStore defaultSettings_;
    SettingsStore* settings_ = &defaultSettings_;
    struct StoreSlot {
        void* store = nullptr;       // a T, for the class whose number is the slot's index
        std::shared_ptr<void> made;  // the store made at the first ask, when none was handed in
    };
    mutable std::vector<StoreSlot> stores_;
    Host defaultHost_;
    Host* host_ = &defaultHost_;
    AudioOutput* audio_ = nullptr;

    std::string activeName_;
    int activeIndex_ = -1;
    std::optional<int> pendingLoad_;
    bool loading_ = false;
    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> keptRoots_;
    std::vector<Component*> awaitingStart_;
    struct DelayedDestruction {
        GameObject* object;
        float remaining;           // game time still to wait
        std::uint64_t armedFrame;  // the frame in which the delay began
    };
    std::vector<DelayedDestruction> delayed_;
    bool sweepNeeded_ = false;

    float timeScale_ = 1.0f;
    double realTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    std::vector<Vec2> queuedPresses_;
    struct Hold {
        const GameObject* on = nullptr;  // what the press went down on
        bool over = true;                // still over it
    };
    std::map<std::int64_t, Hold> holds_;

    View view_;

    bool quitRequested_ = false;
    int sleepTimeout_ = 0;
    std::vector<Event> events_;
};

template <std::derived_from<Component> T>
int Engine::CountComponents() const {
    int count = 0;
    ForEachObject([&count](GameObject& object) {
        if (object.activeInHierarchy() && object.GetComponent<T>() != nullptr) {
            ++count;
        }
    });
    return count;
}

template <class T>
void Engine::SetStore(T& store) {
    const std::size_t id = detail::StoreTypeId<T>();
    if (stores_.size() <= id) {
        stores_.resize(id + 1);
    }
    stores_[id].store = &store;
}

template <class T, std::derived_from<T> Made>
T& Engine::Store() const {
    const std::size_t id = detail::StoreTypeId<T>();
    if (stores_.size() <= id) {
        stores_.resize(id + 1);
    }
    StoreSlot& slot = stores_[id];
    if (slot.store == nullptr) {
        auto made = std::make_shared<Made>();
        slot.store = static_cast<T*>(made.get());
        slot.made = std::move(made);
    }
    return *static_cast<T*>(slot.store);
}

}  // namespace platform
