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

}  // namespace platform
