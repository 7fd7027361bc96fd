#pragma once
// Animators: a small state machine of keyframed clips. A clip moves, scales and fades
// the animated object or a named object below it (through GameObject::animOffset,
// animScale and animAlpha, which the renderer applies to the whole subtree) and writes
// the text of labels. States have a length in seconds; the animator moves from state to
// state on triggers (from one state or from any state) and when a state has played
// through (to its next state). Everything runs in game time: at time scale 0 animations
// stand still, like every other wait of the game.
//
// Switching off: a switched-off animator rests at the first frame of its entry state,
// does not advance and takes no trigger; the triggers fired meanwhile are kept (a
// trigger is a flag: firing it twice is firing it once) and taken on the first frame it
// is on again. Switching it on again starts it over from its entry state, as phone
// engines rebind an animator that comes back, so an animation held off (the duel
// countdown) plays from its start when it comes on. In the same way an animator whose
// object is shown again after being hidden starts over from its entry state: a panel
// plays its animation each time it comes up.
// A trigger that no transition of the current state takes stays set until one does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {

class GameObject;
class Label;

// --- clips ------------------------------------------------------------------

enum class AnimatedProperty { OffsetX, OffsetY, Scale, Alpha };

// How a segment runs from one key to the next; the ease belongs to the earlier key.
enum class Ease {
    Linear,
    Smooth,   // slow in, slow out
    Out,      // fast start, gentle landing
    In,       // gentle start, fast end
    OutBack,  // overshoots a little, then settles
    Step,     // holds the value until the next key
};

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the state
    float value = 0.0f;
    Ease ease = Ease::Smooth;
};

// One property of one object over time. target: "" is the animator's own object,
// otherwise a path of child names below it ("Panel/Title").
struct PropertyTrack {
    std::string target;
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;  // in time order
};

struct TextKeyframe {
    float time = 0.0f;
    std::string text;
};

// The text of the Label on the target; a key writes its text once, when it is reached.
struct TextTrack {
    std::string target;
    std::vector<TextKeyframe> keys;  // in time order
};

struct AnimationClip {
    std::vector<PropertyTrack> tracks;
    std::vector<TextTrack> texts;

    AnimationClip& Animate(std::string target, AnimatedProperty property,
                           std::vector<Keyframe> keys);
    AnimationClip& Text(std::string target, std::vector<TextKeyframe> keys);
};

// The value of a track at a time: the first value before the first key, the last after
// the last one.
float Sample(const std::vector<Keyframe>& keys, float time);

// --- the state machine --------------------------------------------------------

// Written with designated initialisers; what a state leaves out keeps its default.
struct AnimatorState {
    std::string name;
    float length = 0.0f;  // seconds of game time
    AnimationClip clip{};
    bool loop = false;   // starts over when played through
    std::string next{};  // entered when played through; empty (and no loop): holds its end
};

struct AnimatorTransition {
    std::string trigger;
    std::string to;
    std::string from;  // empty: from any state
};

struct AnimatorController {
    std::string entry;  // entered when the animator starts, and when it is switched on again
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view name) const;
    // The transition that a trigger takes from a state, or nullptr. A transition from the
    // state itself comes before one from any state.
    const AnimatorTransition* TransitionFor(std::string_view trigger,
                                            std::string_view fromState) const;

    AnimatorController& State(AnimatorState state);
    AnimatorController& On(std::string trigger, std::string to, std::string from = {});
};

// What an animator tells a hook about the state that was entered.
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;  // seconds
};

class Animator;

// A hook attached to an animation state, called when the state is entered.
class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex) = 0;
};

class Animator : public Component {
  public:
    AnimatorController controller;  // the states and transitions, filled by the scene setup

    // Fires a named trigger: recorded as an event, and handed to the state machine.
    void SetTrigger(const std::string& trigger);
    // Takes back a trigger that no transition has taken yet.
    void ResetTrigger(const std::string& trigger);
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled_; }

    // Names of the triggers fired so far, oldest first.
    const std::vector<std::string>& firedTriggers() const { return fired_; }
    // Triggers fired that no transition has taken yet, oldest first.
    const std::vector<std::string>& pendingTriggers() const { return pending_; }

    // Enters a state by name and calls the hooks attached to it. A state of the
    // controller is entered with its own length; for a name the controller does not
    // know, only the hooks are called, with the given information.
    void EnterState(const AnimatorStateInfo& state);
    // Enters a state of the controller by name; false if it has none of that name.
    bool Play(std::string_view stateName);
    void AddBehaviour(const std::string& stateName, std::unique_ptr<StateMachineBehaviour> hook);

    // The state being played ("" before the first frame) and its time in seconds.
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }

    void Start() override;
    void Update(float dt) override;
    bool WantsFrames() const override;
    // How long every track of the current state holds its value (between keys of the
    // same value, or before its first key and after its last) and no text key is due,
    // up to the state's end; 0 while something moves or a trigger waits to be taken.
    float QuietFor() const override;

  private:
    struct Hook {
        std::string state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    void Enter(const AnimatorState& state);
    void EnterEntry();
    void RestAtEntry();
    void TakeTriggers();
    void Advance(float dt);
    void Apply();
    void ResetPose();
    GameObject* Resolve(std::string_view path) const;

    bool enabled_ = true;
    bool restart_ = false;         // switched on again: start over from the entry state
    std::uint64_t lastFrame_ = 0;  // the frame of the last update, to see it was hidden
    std::vector<std::string> fired_;
    std::vector<std::string> pending_;
    std::vector<Hook> hooks_;
    std::string current_;
    float time_ = 0.0f;
    std::vector<int> textKey_;  // per text track of the current state: the key last written
};

}  // namespace platform
