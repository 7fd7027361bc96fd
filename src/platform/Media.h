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

}  // namespace platform
