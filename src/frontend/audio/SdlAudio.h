#pragma once
// The game's sound output on SDL's own sound device: the game mixes its clips itself,
// since it makes every one of them (no files to decode). OpenAudio synthesizes every clip
// and opens the sound device; each SoundSource plays the clip it names (looping where it
// loops) and learns the clip's length, so that IsPlaying answers right. A source being destroyed
// stops its sound; the music object lives across scenes, so the music plays on.
//
// Without a sound device, or when SDL cannot open it, the game plays on silently:
// one line goes to the log and the output only keeps the clip lengths.
//
// The output must outlive the engine it is given to (or be taken back with
// Engine::SetAudioOutput(nullptr) first): sources tell it when they go.

#include <iosfwd>
#include <memory>

#include "platform/Engine.h"

namespace mathquiz::audio {

std::unique_ptr<platform::AudioOutput> OpenAudio(std::ostream& log);

}  // namespace mathquiz::audio
