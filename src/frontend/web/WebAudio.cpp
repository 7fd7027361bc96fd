/*
 * Gives each sound source a number at its first play, keyed by the source's address, and names it
 * to the page by that number; stopping a source that has none sends nothing.
 */
#include "frontend/web/WebAudio.h"

#include "frontend/web/Page.h"

namespace mathquiz::web {

int WebAudio::IdOf(const platform::SoundSource& source) {
    auto [it, fresh] = ids_.try_emplace(&source, nextId_);
    if (fresh) {
        ++nextId_;
    }
    return it->second;
}

void WebAudio::Play(platform::SoundSource& source) {
    // A source is playing for as long as its clip lasts, heard or not.
    if (auto it = lengths_.find(source.clip); it != lengths_.end()) {
        source.length = it->second;
    }
    PlaySound(IdOf(source), source.clip, source.loop);
}

void WebAudio::Stop(platform::SoundSource& source) {
    if (auto it = ids_.find(&source); it != ids_.end()) {
        StopSound(it->second);
    }
}

void WebAudio::Release(platform::SoundSource& source) {
    if (auto it = ids_.find(&source); it != ids_.end()) {
        StopSound(it->second);
        // A later source at the same address then gets a new number, as nextId_ never goes back.
        ids_.erase(it);
    }
}

void WebAudio::ClipReady(const std::string& clip, float seconds) {
    lengths_[clip] = seconds;
}

}  // namespace mathquiz::web
