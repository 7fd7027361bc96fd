/*
 * Keeps the object trees, builds a scene from its setup, and steps its components. Frame moves the
 * clocks, then handles queued presses, pending starts, updates, continuations and delayed
 * destructions, frees what was destroyed and last carries out a requested load. Destroying only
 * marks an object; its memory goes in SweepDestroyed, so pointers gathered for one pass stay
 * readable until then. Waits and delays carry the number of the frame that began them, and that
 * frame does not count toward them. HasTimedWork and QuietFor look over the same queues to tell
 * how long frames may be left out.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/Controls.h"

namespace platform {

std::string Host::LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

namespace {

// Float sums of frame durations drift a little; a wait counts as over within this.
constexpr double kWaitTolerance = 1e-5;

// Visits a parent before its children and skips a destroyed object with all that hangs below it.
void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    if (object.destroyed()) {
        return;
    }
    visit(object);
    for (const auto& child : object.children()) {
        VisitTree(*child, visit);
    }
}

GameObject& RootOf(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return *root;
}

}  // namespace

Engine::Engine(std::vector<SceneDefinition> buildList) : buildList_(std::move(buildList)) {}

Engine::~Engine() {
    sceneRoots_.clear();
    keptRoots_.clear();
}

const std::string& Engine::SceneName(int index) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    if (index < 0 || index >= SceneCount()) {
        return none;
    }
    return buildList_[static_cast<std::size_t>(index)].name;
}

int Engine::IndexOfScene(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Only notes the request, which Frame carries out at its end, so the code asking for it is not
// freed while it runs. A later valid request replaces an earlier one.
void Engine::LoadScene(int index) {
    if (index >= 0 && index < SceneCount()) {
        pendingLoad_ = index;
    }
}

// Frees the old scene's objects before it returns, so code running on one of those objects must
// use LoadScene instead.
bool Engine::LoadSceneNow(int index) {
    if (index < 0 || index >= SceneCount()) {
        return false;
    }
    // Dropped before the setup runs, so a load that the new scene itself asks for stays pending
    // for the next Frame.
    pendingLoad_.reset();
    ClearScene();
    activeIndex_ = index;
    activeName_ = buildList_[static_cast<std::size_t>(index)].name;
    Emit(Event::Kind::Load, activeName_, index);

    // Every component is constructed and wired by the setup; then all creation
    // steps run, then all start steps.
    loading_ = true;
    if (buildList_[static_cast<std::size_t>(index)].setup) {
        buildList_[static_cast<std::size_t>(index)].setup(*this);
    }
    // What the setup built is each object's first picture, which its layout works from.
    ForEachObject([](GameObject& object) {
        object.builtRect = object.rect;
        if (auto* label = object.GetComponent<Label>()) {
            label->builtFontSize = label->fontSize;
        }
    });
    // Laid out before any Awake, so the creation steps already see the scene fitted to the view.
    LayOut();
    loading_ = false;
    // Kept-alive objects count too: the setup may already have kept one of its objects.
    std::vector<Component*> fresh;
    // Gathered before any step runs, since an Awake may create objects and so grow the lists being
    // walked.
    ForEachObject([&fresh](GameObject& object) {
        for (const auto& component : object.components()) {
            if (!component->started_) {
                fresh.push_back(component.get());
            }
        }
    });
    for (Component* component : fresh) {
        // An earlier Awake may have destroyed this object, and a kept object may bring a component
        // that was awoken before this load.
        if (!component->gameObject().destroyed() && !component->awoken_) {
            component->awoken_ = true;
            component->Awake();
        }
    }
    for (Component* component : fresh) {
        if (!component->gameObject().destroyed() && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
    // A kept component that was still queued for its start has just had it. Components added
    // during the steps above stay queued for the next frame.
    std::erase_if(awaitingStart_, [](Component* c) { return c->started_; });
    SweepDestroyed();
    return true;
}

GameObject& Engine::CreateObject(std::string name) {
    sceneRoots_.push_back(std::make_unique<GameObject>(*this, std::move(name), nullptr));
    return *sceneRoots_.back();
}

// Outside a load, Awake runs at once and Start waits for RunPendingStarts: a component added by a
// queued press starts in the same frame, one added by an Update in the next.
void Engine::Register(Component& component) {
    if (loading_) {
        return;  // the load runs the creation and start steps once the setup is done
    }
    component.awoken_ = true;
    component.Awake();
    awaitingStart_.push_back(&component);
}

// Walks the lists themselves, so a visitor must not add or remove objects; passes that call
// component code go through LiveComponents.
void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (const auto& root : sceneRoots_) {
        VisitTree(*root, visit);
    }
    for (const auto& root : keptRoots_) {
        VisitTree(*root, visit);
    }
}

GameObject* Engine::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        // The walk cannot be stopped early, so this test is what keeps the first match in tree
        // order.
        if (found == nullptr && object.name == name && object.activeInHierarchy()) {
            found = &object;
        }
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (found == nullptr && object.tag == tag && object.activeInHierarchy()) {
            found = &object;
        }
    });
    return found;
}

// Keeps the whole tree that the object belongs to, not the object alone. Only ownership moves, so
// pointers into the tree stay good; a tree already kept is not found here and nothing changes.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = RootOf(object);
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(),
                           [&root](const auto& r) { return r.get() == &root; });
    if (it != sceneRoots_.end()) {
        keptRoots_.push_back(std::move(*it));
        sceneRoots_.erase(it);
    }
}

// Marks the whole subtree, so whoever holds a pointer to a descendant need only ask that object.
void Engine::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (const auto& child : object.children_) {
        MarkDestroyed(*child);
    }
}

void Engine::Destroy(GameObject& object, float delay) {
    if (object.destroyed()) {
        return;
    }
    if (delay > 0.0f) {
        delayed_.push_back({&object, delay, frameCount_});
        return;
    }
    MarkDestroyed(object);
    sweepNeeded_ = true;
}

void Engine::SweepDestroyed() {
    if (!sweepNeeded_) {
        return;
    }
    sweepNeeded_ = false;
    // A hold on an object that goes ends with it, before its memory does.
    std::erase_if(holds_, [](const auto& entry) { return entry.second.on->destroyed(); });
    // These tests read the objects through plain pointers, so they must run before the sweep below
    // frees anything.
    std::erase_if(delayed_, [](const DelayedDestruction& d) { return d.object->destroyed(); });
    std::erase_if(awaitingStart_, [](Component* c) { return c->gameObject().destroyed(); });
    // Dropping a destroyed object frees its subtree with it, so only the survivors' children are
    // searched further.
    const std::function<void(std::vector<std::unique_ptr<GameObject>>&)> sweep =
        [&sweep](std::vector<std::unique_ptr<GameObject>>& list) {
            std::erase_if(list, [](const auto& o) { return o->destroyed(); });
            for (auto& o : list) {
                sweep(o->children_);
            }
        };
    sweep(sceneRoots_);
    sweep(keptRoots_);
}

bool Engine::SetView(const View& view) {
    if (view == view_) {
        return false;
    }
    view_ = view;
    LayOut();
    return true;
}

// With no scene active the view is merely stored, and LoadSceneNow lays out with it later.
void Engine::LayOut() {
    if (activeIndex_ < 0) {
        return;
    }
    const SceneDefinition& scene = buildList_[static_cast<std::size_t>(activeIndex_)];
    if (scene.layout) {
        scene.layout(*this, view_);
    }
}

// Goes through mark and sweep so that holds, delayed destructions and queued starts on these
// objects are dropped before their memory is. Kept trees are not marked.
void Engine::ClearScene() {
    for (const auto& root : sceneRoots_) {
        MarkDestroyed(*root);
    }
    sweepNeeded_ = true;
    SweepDestroyed();
}

// A snapshot, so the component code called from it may create objects freely. Its pointers are
// good until the next sweep.
std::vector<Component*> Engine::LiveComponents(bool shownOnly) const {
    std::vector<Component*> live;
    ForEachObject([&](GameObject& object) {
        if (shownOnly && !object.activeInHierarchy()) {
            return;
        }
        for (const auto& component : object.components()) {
            live.push_back(component.get());
        }
    });
    return live;
}

void Engine::RunPendingStarts() {
    std::vector<Component*> starting;
    // Swapped out first: a Start that adds a component queues it for the next frame and does not
    // disturb this loop.
    starting.swap(awaitingStart_);
    for (Component* component : starting) {
        if (!component->gameObject().destroyed() && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
}

bool Engine::CanProcess(const Component& component) const {
    return component.processMode == ProcessMode::Always || timeScale_ != 0.0f;
}

float Engine::TimeStepOf(const Component& component) const {
    return component.processMode == ProcessMode::Always ? unscaledDeltaTime_ : deltaTime_;
}

void Engine::RunUpdates() {
    for (Component* component : LiveComponents(true)) {
        // Asked again because an earlier update in this pass may have hidden the object.
        // CanProcess is not asked: in a pause a Pausable component is still updated, with a dt of
        // 0.
        if (component->started_ && component->gameObject().activeInHierarchy()) {
            component->Update(TimeStepOf(*component));
        }
    }
}

void Engine::HoldDown(std::int64_t pointer, const GameObject* on) {
    if (on == nullptr) {
        holds_.erase(pointer);
        return;
    }
    holds_[pointer] = {on, true};
}

// Sliding off keeps the hold and only clears its flag, so sliding back makes the object held
// again.
void Engine::HoldOver(std::int64_t pointer, bool over) {
    if (auto it = holds_.find(pointer); it != holds_.end()) {
        it->second.over = over;
    }
}

// Pointers count separately: with two fingers on one button, lifting one leaves it held.
bool Engine::IsHeld(const GameObject& object) const {
    return std::any_of(holds_.begin(), holds_.end(), [&object](const auto& entry) {
        return entry.second.on == &object && entry.second.over;
    });
}

void Engine::ReportFocusLost() {
    for (Component* component : LiveComponents(true)) {
        if (component->started_ && component->gameObject().activeInHierarchy()) {
            component->OnFocusLost();
        }
    }
}

void Engine::RunContinuations() {
    for (Component* component : LiveComponents(false)) {
        // A wait that cannot run now stands still, a wait of 0 seconds included.
        if (!CanProcess(*component)) {
            continue;
        }
        const float dt = TimeStepOf(*component);
        auto& list = component->continuations_;
        // By index with the size read anew, because a resumed step may grow the list and move its
        // entries. Entries added that way bear this frame's number and are skipped.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (component->gameObject().destroyed()) {
                break;
            }
            if (list[i].armedFrame == frameCount_ || list[i].continuation.Done()) {
                continue;  // the frame in which a wait begins does not count toward it
            }
            // At 0.25 s a frame, a wait of 1 s begun in frame 10 reaches 0.25 in frame 11 and ends
            // in frame 14.
            list[i].elapsed += static_cast<double>(dt);
            if (list[i].elapsed + kWaitTolerance <
                static_cast<double>(list[i].continuation.PendingWait())) {
                continue;
            }
            list[i].continuation.Resume();  // may start further continuations on `list`
            // Time past the end of a wait is not carried over: at 0.4 s a frame, a 1 s wait ends
            // at 1.2 s and the next one begins at 0.
            list[i].elapsed = 0.0;
            list[i].armedFrame = frameCount_;
        }
        // Erased only after the loop, so the indexes above do not shift.
        std::erase_if(list, [](const Component::Pending& p) { return p.continuation.Done(); });
    }
}

// Gets game time, so a pause holds the delays still. Due entries stay in the list until the sweep
// that follows; an object listed twice is harmless, as Destroy ignores one already marked.
void Engine::RunDelayedDestructions(float dt) {
    std::vector<GameObject*> due;
    for (auto& d : delayed_) {
        if (d.armedFrame == frameCount_ || d.object->destroyed()) {
            continue;
        }
        d.remaining -= dt;
        if (d.remaining <= static_cast<float>(kWaitTolerance)) {
            due.push_back(d.object);
        }
    }
    for (GameObject* object : due) {
        Destroy(*object);
    }
}

bool Engine::HasTimedWork() const {
    // These are served by the next Frame even in a pause, so they come before the time scale is
    // looked at.
    if (pendingLoad_ || !queuedPresses_.empty() || !awaitingStart_.empty()) {
        return true;
    }
    // Delayed destructions wait in game time.
    if (timeScale_ != 0.0f && !delayed_.empty()) {
        return true;
    }
    bool pending = false;
    ForEachObject([this, &pending](GameObject& object) {
        if (pending) {
            return;
        }
        const bool shown = object.activeInHierarchy();
        for (const auto& component : object.components()) {
            if (!CanProcess(*component)) {
                continue;
            }
            // Continuations run on hidden objects too; updates only on shown ones.
            if (component->PendingContinuations() > 0 ||
                (shown && component->started() && component->WantsFrames())) {
                pending = true;
                return;
            }
        }
    });
    return pending;
}

// The answer is in real seconds, the smallest over all waits, and infinity when nothing is
// waiting.
double Engine::QuietFor() const {
    if (pendingLoad_ || !queuedPresses_.empty() || !awaitingStart_.empty()) {
        return 0.0;
    }
    // Game seconds last 1 / scale real ones; a component that always runs keeps real time.
    const double scale = static_cast<double>(timeScale_);
    double quiet = std::numeric_limits<double>::infinity();
    // Between frames every wait counts the next frame, the ones begun in the last
    // frame too; a step of exactly what is left ends it (the tolerance absorbs rounding).
    if (timeScale_ != 0.0f) {
        for (const DelayedDestruction& d : delayed_) {
            quiet = std::min(quiet, std::max(0.0, static_cast<double>(d.remaining)) / scale);
        }
    }
    ForEachObject([this, scale, &quiet](GameObject& object) {
        const bool shown = object.activeInHierarchy();
        for (const auto& component : object.components()) {
            if (!CanProcess(*component)) {
                continue;
            }
            // With 2 game seconds left at scale 0.5 the wait lasts 4 real seconds. At scale 0 only
            // Always components get this far, so the divisor is not zero.
            const double perReal = component->processMode == ProcessMode::Always ? 1.0 : scale;
            for (const Component::Pending& p : component->continuations_) {
                const double left = static_cast<double>(p.continuation.PendingWait()) - p.elapsed;
                quiet = std::min(quiet, std::max(0.0, left) / perReal);
            }
            if (shown && component->started() && component->WantsFrames()) {
                quiet = std::min(quiet, static_cast<double>(component->QuietFor()) / perReal);
            }
        }
    });
    return quiet;
}

void Engine::Frame(float realSeconds) {
    // Raised first, so a wait begun between two frames bears the older number and counts this
    // frame.
    ++frameCount_;
    unscaledDeltaTime_ = realSeconds;
    realTime_ += static_cast<double>(realSeconds);
    deltaTime_ = realSeconds * timeScale_;

    std::vector<Vec2> presses;
    // Presses queued while these are handled wait for the next frame.
    presses.swap(queuedPresses_);
    for (Vec2 p : presses) {
        Press(p);
    }
    RunPendingStarts();
    RunUpdates();
    RunContinuations();
    RunDelayedDestructions(deltaTime_);
    SweepDestroyed();
    // After the sweep and last of all, when no component code of the old scene is still running in
    // this frame.
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        LoadSceneNow(index);
    }
}

// The last match in the walk wins, so a child lies over its parent, a later sibling over an
// earlier one, and kept trees over the scene's own. A button counts even without an image.
GameObject* Engine::HitTest(Vec2 point) const {
    GameObject* top = nullptr;
    ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy() || !object.rect.Contains(point)) {
            return;
        }
        const Image* image = object.GetComponent<Image>();
        if (object.GetComponent<Button>() != nullptr || (image && image->raycastTarget)) {
            top = &object;
        }
    });
    return top;
}

// A panel or a switched-off button gives a hit with pressed left false, which tells a swallowed
// press from one that met nothing.
PressResult Engine::Press(Vec2 point) {
    PressResult result;
    result.hit = HitTest(point);
    if (result.hit != nullptr) {
        if (Button* button = result.hit->GetComponent<Button>()) {
            result.pressed = button->PressAt(point);
        }
    }
    return result;
}

Host::Shared Engine::ShareText(const std::string& text) {
    Emit(Event::Kind::Share, text);
    return host_->ShareText(text);
}

void Engine::OpenUrl(const std::string& url) {
    Emit(Event::Kind::OpenUrl, url);
    host_->OpenUrl(url);
}

void Engine::Quit() {
    // Flag and event are set before the host is called, so they stand whatever the host does.
    quitRequested_ = true;
    Emit(Event::Kind::Quit, {});
    host_->Quit();
}

void Engine::SetScreenSleepTimeout(int seconds) {
    sleepTimeout_ = seconds;
    host_->SetScreenSleepTimeout(seconds);
}

void Engine::Emit(Event::Kind kind, std::string value, int index) {
    Event event{kind, std::move(value), index, realTime_, frameCount_};
    events_.push_back(std::move(event));
}

// Hands the events over and leaves the queue empty, so each is taken once.
std::vector<Event> Engine::TakeEvents() {
    std::vector<Event> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace platform
