#pragma once
// Base of everything that lives on a scene object. A component is owned by its
// object, finds its siblings by class, and may run timed continuations, which are
// destroyed with it.
//
// Life of a component in a loaded scene: constructed with its defaults, wired by the
// scene setup, then Awake() (the creation step), then Start(), then Update(dt) once per
// frame while its object is shown in hierarchy. dt is the frame's time on the
// component's clock: game time, or real time for a component that always runs.

#include <concepts>
#include <cstdint>
#include <vector>

#include "platform/Continuation.h"

namespace platform {

class Engine;
class GameObject;

namespace detail {
inline int NextComponentTypeId() {
    static int next = 0;
    return next++;
}
}  // namespace detail

// A small dense number per component class, so that a sibling lookup is one index.
template <class T>
int ComponentTypeId() {
    static const int id = detail::NextComponentTypeId();
    return id;
}

// What a pause (time scale 0) does to a component; the engine applies it in one place.
enum class ProcessMode {
    Pausable,  // on game time: its updates get 0 seconds and its waits stand still
    Always,    // on real time, paused or not: a panel that animates during a pause
};

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    // True while the component changes on its own from frame to frame in game time
    // (an animation playing, confetti flying, a clock running): a front end keeps
    // drawing frames for it instead of sleeping until the next input.
    virtual bool WantsFrames() const { return false; }
    // While it wants frames: the game seconds until its frames next change something
    // that is seen or decided (a clock whose shown figure holds till then): stepping it
    // by up to that much at once, in one frame, does what many short frames would. 0,
    // the default: any frame may change something.
    virtual float QuietFor() const { return 0.0f; }
    // The player left the game: the window lost focus or went to the task bar.
    virtual void OnFocusLost() {}

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    // The component of class T on the same object (exact class), or nullptr.
    template <std::derived_from<Component> T>
    T* GetComponent() const;

    // Runs the continuation's first step now and keeps it until it ends, this
    // component is destroyed, or the scene is left.
    void StartCoroutine(Continuation continuation);
    // How many started continuations have not ended yet.
    std::size_t PendingContinuations() const { return continuations_.size(); }

    ProcessMode processMode = ProcessMode::Pausable;

    int typeId() const { return typeId_; }
    bool started() const { return started_; }

  private:
    friend class GameObject;
    friend class Engine;

    struct Pending {
        Continuation continuation;
        double elapsed = 0.0;          // game time waited so far
        std::uint64_t armedFrame = 0;  // the frame in which the current wait began
    };

    GameObject* owner_ = nullptr;
    int typeId_ = -1;
    bool awoken_ = false;
    bool started_ = false;
    std::vector<Pending> continuations_;
};

}  // namespace platform

#include "platform/GameObject.h"

namespace platform {
template <std::derived_from<Component> T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace platform
