/*
 * Plays keyframed clips as a state machine. An Update starts over from the entry state if that is
 * due, then takes pending triggers, moves time on through finished states, and last writes the
 * sampled values to the objects. The current state is held by name and looked up in the controller
 * when needed; time_ and textKey_ belong to that state and are reset with it. WantsFrames and
 * QuietFor read the same data without changing it, and compare lastFrame_ with the engine's count
 * to see whether Update has run in this frame.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Motion.h"

namespace platform {
namespace {

// A chain of states that play through at once (length 0) ends after this many hops.
constexpr int kMaxHopsPerFrame = 16;
// Float sums of frame durations drift a little; a key counts as reached within this.
constexpr float kTimeTolerance = 1e-4f;

float Eased(Ease ease, float u) {
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::Smooth:
            return u * u * (3.0f - 2.0f * u);
        case Ease::Out:
            return 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
        case Ease::In:
            return u * u * u;
        // Goes past 1 before it settles: at u = 0.5, v is -0.5 and the result is 1 - 0.338 + 0.425
        // = 1.088. The ends are exact in principle: 1 - 2.70158 + 1.70158 = 0 at u = 0, and 1 at u
        // = 1.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            const float v = u - 1.0f;
            return 1.0f + c3 * v * v * v + c1 * v * v;
        }
        case Ease::Step:
            // 0 keeps the earlier key's value for the whole segment; the jump comes once Sample
            // moves on to the segment after it.
            return 0.0f;
    }
    return u;
}

void Write(GameObject& object, AnimatedProperty property, float value) {
    switch (property) {
        case AnimatedProperty::OffsetX:
            object.animOffset.x = value;
            break;
        case AnimatedProperty::OffsetY:
            object.animOffset.y = value;
            break;
        case AnimatedProperty::Scale:
            object.animScale = value;
            break;
        case AnimatedProperty::Alpha:
            object.animAlpha = value;
            break;
    }
}

float Rest(AnimatedProperty property) {
    return property == AnimatedProperty::Scale || property == AnimatedProperty::Alpha ? 1.0f : 0.0f;
}

}  // namespace

// --- clips ----------------------------------------------------------------------

AnimationClip& AnimationClip::Animate(std::string target, AnimatedProperty property,
                                      std::vector<Keyframe> keys) {
    tracks.push_back({std::move(target), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Text(std::string target, std::vector<TextKeyframe> keys) {
    texts.push_back({std::move(target), std::move(keys)});
    return *this;
}

// Relies on the keys being in time order. With a linear key of value 0 at 0 s and a key of value
// 10 at 2 s, time 0.5 gives u = 0.25 and the value 2.5. An empty list gives 0.
float Sample(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        // Strictly less, so at the time of a later key the segment that starts there counts. Two
        // keys at the same time therefore make a jump: the segment of no length between them is
        // passed over.
        if (time < b.time) {
            const float span = b.time - a.time;
            const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * Eased(a.ease, u);
        }
    }
    return keys.back().value;
}

// --- controller -------------------------------------------------------------------

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// A match on the state itself returns at once, wherever it stands in the list. The first any-state
// transition is only remembered until the list is through, so among equals the one added earlier
// wins.
const AnimatorTransition* AnimatorController::TransitionFor(std::string_view trigger,
                                                            std::string_view fromState) const {
    const AnimatorTransition* any = nullptr;
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger != trigger) {
            continue;
        }
        if (t.from == fromState) {
            return &t;
        }
        if (t.from.empty() && any == nullptr) {
            any = &t;
        }
    }
    return any;
}

AnimatorController& AnimatorController::State(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::On(std::string trigger, std::string to, std::string from) {
    transitions.push_back({std::move(trigger), std::move(to), std::move(from)});
    return *this;
}

// --- animator ---------------------------------------------------------------------

void Animator::SetTrigger(const std::string& trigger) {
    // The record takes each call, the pending list each name once: the same trigger fired twice
    // before it is taken gives two fired entries and one pending one.
    fired_.push_back(trigger);
    if (std::find(pending_.begin(), pending_.end(), trigger) == pending_.end()) {
        pending_.push_back(trigger);
    }
    engine().Emit(Event::Kind::Trigger, trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(pending_, trigger);
}

void Animator::SetEnabled(bool on) {
    // Switching on an animator that is already on must not start its clip over.
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (on) {
        // Only noted here: the next Update enters the entry state, and does so before it takes the
        // triggers kept meanwhile.
        restart_ = true;
    } else {
        RestAtEntry();
    }
}

void Animator::EnterState(const AnimatorStateInfo& state) {
    if (const AnimatorState* known = controller.FindState(state.name)) {
        Enter(*known);
        return;
    }
    // For a name the controller lacks, current_ and time_ stay as they are, so the state being
    // played goes on.
    for (auto& hook : hooks_) {
        if (hook.state == state.name) {
            hook.behaviour->OnStateEnter(*this, state, 0);
        }
    }
}

// Acts at once, also while switched off, and starts a state over that is already playing. If a
// restart is waiting, the next Update still enters the entry state in its place.
bool Animator::Play(std::string_view stateName) {
    const AnimatorState* state = controller.FindState(stateName);
    if (state == nullptr) {
        return false;
    }
    Enter(*state);
    return true;
}

void Animator::AddBehaviour(const std::string& stateName,
                            std::unique_ptr<StateMachineBehaviour> hook) {
    hooks_.push_back({stateName, std::move(hook)});
}

void Animator::Start() {
    // Every animator shows the first frame of its entry state from the scene's first
    // drawing on, also one that the game switches off straight away.
    lastFrame_ = engine().FrameCount();
    // A state entered before Start, through Play for instance, is kept.
    if (current_.empty()) {
        EnterEntry();
    }
}

void Animator::Update(float dt) {
    const std::uint64_t frame = engine().FrameCount();
    // After an update in frame 10, one in frame 11 is in step; one in frame 12 or later means that
    // frames were missed, and the animation starts over.
    const bool wasHidden = lastFrame_ + 1 < frame;
    lastFrame_ = frame;
    if (!enabled_) {
        return;
    }
    if (restart_ || wasHidden || current_.empty()) {
        restart_ = false;
        EnterEntry();
    }
    // Triggers come before the time step, so a state entered here already gets this frame's dt.
    // Apply comes last, so the pose matches the final state and time.
    TakeTriggers();
    Advance(dt);
    Apply();
}

bool Animator::WantsFrames() const {
    if (!enabled_) {
        return false;
    }
    // Asked only while shown: one that missed this frame's update was shown since, and
    // starts over on the next one.
    if (restart_ || lastFrame_ != engine().FrameCount()) {
        return true;
    }
    // A trigger that the current state has no transition for stays pending without asking for
    // frames.
    for (const std::string& trigger : pending_) {
        if (controller.TransitionFor(trigger, current_) != nullptr) {
            return true;
        }
    }
    const AnimatorState* state = controller.FindState(current_);
    if (state == nullptr) {
        return false;
    }
    // Advance sets time_ to exactly length when a state holds its end, so the last test is false
    // from then on.
    return state->loop || !state->next.empty() || time_ < state->length;
}

float Animator::QuietFor() const {
    if (!enabled_ || restart_ || lastFrame_ != engine().FrameCount()) {
        return 0.0f;
    }
    for (const std::string& trigger : pending_) {
        if (controller.TransitionFor(trigger, current_) != nullptr) {
            return 0.0f;
        }
    }
    const AnimatorState* state = controller.FindState(current_);
    if (state == nullptr) {
        return 0.0f;
    }
    // Begins with the time left in the state and is cut down track by track. With length 3, time_
    // 1 and equal values at the keys 0.5 and 2, it becomes min(2, 1) = 1.
    float quiet = state->length - time_;
    for (const PropertyTrack& track : state->clip.tracks) {
        const std::vector<Keyframe>& keys = track.keys;
        // The segment that Sample reads now, and how far its value stays as it is.
        std::size_t next = 0;
        while (next < keys.size() && keys[next].time <= time_) {
            ++next;
        }
        if (next == 0 || next == keys.size()) {
            if (next == 0 && !keys.empty()) {
                quiet = std::min(quiet, keys.front().time - time_);
            }
            continue;  // before the first key or after the last: the end values hold
        }
        const Keyframe& from = keys[next - 1];
        // A Step segment stands still even between different values; its change falls on the next
        // key, which limits the wait below.
        if (from.value != keys[next].value && from.ease != Ease::Step) {
            return 0.0f;
        }
        quiet = std::min(quiet, keys[next].time - time_);
    }
    for (const TextTrack& track : state->clip.texts) {
        for (const TextKeyframe& key : track.keys) {
            // The same tolerance as in Apply, so a key that Apply has already written is not
            // waited for again. With the keys in time order, the first later one is enough.
            if (key.time > time_ + kTimeTolerance) {
                quiet = std::min(quiet, key.time - time_);
                break;
            }
        }
    }
    return std::max(0.0f, quiet);
}

// The order matters: the old pose is cleared before the new first frame is written, and the hooks
// run last, so a hook finds the animator already in the new state at time 0.
void Animator::Enter(const AnimatorState& state) {
    ResetPose();
    current_ = state.name;
    time_ = 0.0f;
    // -1 stands for no key written yet, so a text key at time 0 is written on each entry.
    textKey_.assign(state.clip.texts.size(), -1);
    Apply();
    const AnimatorStateInfo info{state.name, state.length};
    for (auto& hook : hooks_) {
        if (hook.state == state.name) {
            hook.behaviour->OnStateEnter(*this, info, 0);
        }
    }
}

void Animator::EnterEntry() {
    if (const AnimatorState* entry = controller.FindState(controller.entry)) {
        Enter(*entry);
    }
}

// Sets the same pose as Enter but calls no hooks; they run when the animator is switched on again
// and really enters the state.
void Animator::RestAtEntry() {
    const AnimatorState* entry = controller.FindState(controller.entry);
    if (entry == nullptr) {
        return;
    }
    ResetPose();
    current_ = entry->name;
    time_ = 0.0f;
    textKey_.assign(entry->clip.texts.size(), -1);
    Apply();
}

void Animator::TakeTriggers() {
    // Oldest first; each taken trigger may lead on to a state that takes the next one.
    for (std::size_t i = 0; i < pending_.size();) {
        const AnimatorTransition* t = controller.TransitionFor(pending_[i], current_);
        const AnimatorState* to = t != nullptr ? controller.FindState(t->to) : nullptr;
        if (to == nullptr) {
            // Without a transition, or with one to a state the controller lacks, the trigger stays
            // pending and the next one gets its turn.
            ++i;
            continue;
        }
        // Removed before Enter, so a hook that fires the same trigger again sets it anew; removed
        // afterwards, that second firing would be lost.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        Enter(*to);
        // Back to the oldest, since the new state may take a trigger that was passed over. With B
        // and A pending, a state that takes only A can lead to one that takes B, both in the same
        // frame.
        i = 0;
    }
}

void Animator::Advance(float dt) {
    time_ += dt;
    for (int hop = 0; hop < kMaxHopsPerFrame; ++hop) {
        const AnimatorState* state = controller.FindState(current_);
        if (state == nullptr || time_ + kTimeTolerance < state->length) {
            return;
        }
        // A looping state of length 0 has nothing to wrap by, as fmod by 0 gives no number, so it
        // goes on to its next state instead.
        if (state->loop && state->length > 0.0f) {
            // Keeps what runs past the end, also after several rounds: 4.5 s into a 2 s loop
            // becomes 0.5. The text keys are then due again.
            time_ = std::fmod(time_, state->length);
            textKey_.assign(state->clip.texts.size(), -1);
            return;
        }
        const AnimatorState* next = controller.FindState(state->next);
        if (next == nullptr) {
            time_ = state->length;  // played through: holds its last frame
            return;
        }
        // Taken before Enter sets time_ to 0. A state of 1 s left at 1.05 starts the next one at
        // 0.05, so a chain keeps its total length. The tolerance can end a state slightly early,
        // and max keeps that from giving a negative time.
        const float over = std::max(0.0f, time_ - state->length);
        Enter(*next);
        time_ = over;
    }
}

void Animator::Apply() {
    const AnimatorState* state = controller.FindState(current_);
    if (state == nullptr) {
        return;
    }
    // Calm motion keeps the fades and holds everything else at rest.
    const bool calm = CalmMotion(engine().Settings());
    for (const PropertyTrack& track : state->clip.tracks) {
        if (GameObject* target = Resolve(track.target)) {
            const bool still = calm && track.property != AnimatedProperty::Alpha;
            Write(*target, track.property,
                  still ? Rest(track.property) : Sample(track.keys, time_));
        }
    }
    for (std::size_t i = 0; i < state->clip.texts.size() && i < textKey_.size(); ++i) {
        const TextTrack& track = state->clip.texts[i];
        // Finds the last key reached, so when a long frame passes several keys only the latest
        // text is written.
        int reached = -1;
        for (std::size_t k = 0; k < track.keys.size(); ++k) {
            if (track.keys[k].time <= time_ + kTimeTolerance) {
                reached = static_cast<int>(k);
            }
        }
        // Leaving the label alone between keys lets text that other code sets there stand until
        // the next key.
        if (reached < 0 || reached == textKey_[i]) {
            continue;
        }
        // Marked even if the target or its label is not found, so the key is not tried again until
        // the state is entered anew or loops.
        textKey_[i] = reached;
        if (GameObject* target = Resolve(track.target)) {
            if (Label* label = target->GetComponent<Label>()) {
                label->SetText(track.keys[static_cast<std::size_t>(reached)].text);
            }
        }
    }
}

// Goes over the tracks of all states, so it needs no record of which state moved what.
void Animator::ResetPose() {
    // What the state being left moved goes back to rest; the state being entered then
    // writes its own first frame.
    for (const AnimatorState& state : controller.states) {
        for (const PropertyTrack& track : state.clip.tracks) {
            if (GameObject* target = Resolve(track.target)) {
                Write(*target, track.property, Rest(track.property));
            }
        }
    }
}

// Follows the path name by name: "Panel/Title" takes the child "Panel", then its child "Title".
// The first child of that name not marked destroyed wins. The search runs afresh on each call, so
// no pointer to an object is kept, and callers skip a track whose target is not found.
GameObject* Animator::Resolve(std::string_view path) const {
    GameObject* object = &gameObject();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        GameObject* found = nullptr;
        for (const auto& child : object->children()) {
            if (!child->destroyed() && child->name == name) {
                found = child.get();
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        object = found;
        // Without the npos test, slash + 1 would wrap round to 0 and the last name would be
        // searched for again below itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

}  // namespace platform
