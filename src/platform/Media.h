#pragma once
// Sound sources, animators and particle effects. The engine layer records what is
// asked of them as events; a front end gives them sound and motion.

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

class SoundSource : public Component {
  public:
    std::string clip;  // the clip's name: "right", "wrong", "defeat", "victory", ...
    bool loop = false;
    float length = 0.5f;  // seconds of real time a one-shot clip plays

    SoundSource() = default;
    ~SoundSource() override;

    void Play();
    void Stop();
    bool IsPlaying() const;

    void Update(float dt) override;

  private:
    bool playing_ = false;
    double playedFor_ = 0.0;  // real seconds since the last Play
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
    // Fires a named trigger: recorded as an event, and handed to the state machine.
    void SetTrigger(const std::string& trigger);
    void SetEnabled(bool on) { enabled_ = on; }
    bool IsEnabled() const { return enabled_; }

    // Names of the triggers fired so far, oldest first.
    const std::vector<std::string>& firedTriggers() const { return fired_; }

    // Enters a state by name and calls the hooks attached to it.
    void EnterState(const AnimatorStateInfo& state);
    void AddBehaviour(const std::string& stateName, std::unique_ptr<StateMachineBehaviour> hook);

  private:
    struct Hook {
        std::string state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    bool enabled_ = true;
    std::vector<std::string> fired_;
    std::vector<Hook> hooks_;
};

class ParticleEffect : public Component {
  public:
    void Play();
    int timesPlayed() const { return timesPlayed_; }

  private:
    int timesPlayed_ = 0;
};

}  // namespace platform
