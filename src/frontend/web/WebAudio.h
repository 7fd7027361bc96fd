#pragma once
// Sound in the browser: the page plays the clips with WebAudio, from the samples a Web
// Worker synthesized (the music takes a good part of a second to make, which on the
// page's own thread would freeze it). Until the worker has a clip, or until the first
// touch lets the page make sound, a one-shot sound is skipped and a loop waits; the page
// starts a waiting loop as soon as it can.

#include <string>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Media.h"

namespace mathquiz::web {

class WebAudio : public platform::AudioOutput {
  public:
    void Play(platform::SoundSource& source) override;
    void Stop(platform::SoundSource& source) override;
    void Release(platform::SoundSource& source) override;

    // The worker made a clip of that many seconds.
    void ClipReady(const std::string& clip, float seconds);

  private:
    int IdOf(const platform::SoundSource& source);

    std::unordered_map<const platform::SoundSource*, int> ids_;
    std::unordered_map<std::string, float> lengths_;
    int nextId_ = 1;
};

}  // namespace mathquiz::web
