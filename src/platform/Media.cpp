/*
 * Keeps a clock for each sound and passes requests on to the audio output when there is one. Play
 * restarts the clock, Update advances it, and whether a clip is still playing is worked out from
 * it.
 */
#include "platform/Media.h"

#include <algorithm>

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
    // A one-shot clip ends when its clock reaches length; playing_ itself stays true until Stop.
    return playing_ && (loop || playedFor_ < static_cast<double>(length));
}

double SoundSource::SecondsLeft() const {
    if (loop || !IsPlaying()) {
        return 0.0;
    }
    return static_cast<double>(length) - playedFor_;
}

double LongestSoundLeft(const Engine& engine) {
    // Loops report 0, so an endless sound does not lengthen the wait.
    double longest = 0.0;
    engine.ForEachObject([&longest](GameObject& object) {
        if (const auto* source = object.GetComponent<SoundSource>()) {
            longest = std::max(longest, source->SecondsLeft());
        }
    });
    return longest;
}

void SoundSource::Update(float dt) {
    if (playing_) {
        playedFor_ += static_cast<double>(dt);
    }
}

}  // namespace platform
