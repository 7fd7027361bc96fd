#pragma once
// Sound sources, animators and particle effects. The engine layer records what is
// asked of them as events and runs the animations and effects; a front end gives them
// sound and draws them. Animators and particle effects have headers of their own.

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/ParticleEffect.h"

namespace platform {

class SoundSource : public Component {
  public:
    std::string clip;  // the clip's name: "right", "wrong", "defeat", "victory", ...
    bool loop = false;
    float length = 0.5f;  // seconds of real time a one-shot clip plays; the sound output sets it

    // A sound plays on while the game is paused, so its clock is real time.
    SoundSource() { processMode = ProcessMode::Always; }
    ~SoundSource() override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Real seconds until a one-shot clip that is playing ends; 0 for one that is not
    // playing and for a loop.
    double SecondsLeft() const;

    void Update(float dt) override;

  private:
    bool playing_ = false;
    double playedFor_ = 0.0;  // real seconds since the last Play
};

class Engine;

// Real seconds until every one-shot sound now playing has ended: how long a quit may
// wait so that the click of the button that asked for it is heard.
double LongestSoundLeft(const Engine& engine);

}  // namespace platform
