#include "platform/Media.h"

#include "platform/Engine.h"

namespace platform {

SoundSource::~SoundSource() {
    if (AudioOutput* out = engine().audioOutput()) {
        out->Release(*this);
    }
}

void SoundSource::Play() {
    playing_ = true;
    playedFor_ = 0.0;
    engine().Emit(Event::Kind::Sound, clip);
    if (AudioOutput* out = engine().audioOutput()) {
        out->Play(*this);
    }
}

void SoundSource::Stop() {
    playing_ = false;
    if (AudioOutput* out = engine().audioOutput()) {
        out->Stop(*this);
    }
}

bool SoundSource::IsPlaying() const {
    return playing_ && (loop || playedFor_ < static_cast<double>(length));
}

void SoundSource::Update(float /*dt*/) {
    if (playing_) {
        playedFor_ += static_cast<double>(engine().UnscaledDeltaTime());
    }
}

void Animator::SetTrigger(const std::string& trigger) {
    fired_.push_back(trigger);
    engine().Emit(Event::Kind::Trigger, trigger);
}

void Animator::EnterState(const AnimatorStateInfo& state) {
    for (auto& hook : hooks_) {
        if (hook.state == state.name) {
            hook.behaviour->OnStateEnter(*this, state, 0);
        }
    }
}

void Animator::AddBehaviour(const std::string& stateName,
                            std::unique_ptr<StateMachineBehaviour> hook) {
    hooks_.push_back({stateName, std::move(hook)});
}

void ParticleEffect::Play() {
    ++timesPlayed_;
    engine().Emit(Event::Kind::Particles, gameObject().name);
}

}  // namespace platform
