#pragma once
// The game's sounds, synthesized in code when the game starts: no audio files to ship.
// Every clip is mono 16-bit PCM at kSampleRate. The one-shot clips start and end in
// silence (no click at either end); the menu music is a loop whose end runs on into its
// start without a seam.
//
//   "right"      a bright two-note chime
//   "wrong"      a soft, low double buzz
//   "defeat"     a falling four-note phrase
//   "victory"    a short rising fanfare
//   "newbest"    a cheerful sparkle and a ringing chord, after the defeat phrase on a new best
//   "countdown"  three beeps a second apart and a higher fourth at three seconds
//   "click"      a short tick for buttons
//   "tick"       a soft tick for each of a clock's last seconds
//   "music"      the menu music: a soft pentatonic melody over slow chords

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mathquiz::audio {

inline constexpr int kSampleRate = 44100;

using Pcm = std::vector<std::int16_t>;

Pcm RightChime();
Pcm WrongBuzz();
Pcm DefeatPhrase();
Pcm VictoryFanfare();
Pcm NewBestCheer();
Pcm Countdown();
Pcm Click();
Pcm Tick();
Pcm MenuMusic();

// The names of every clip above, in that order.
std::span<const std::string_view> ClipNames();
// The clip of that name; empty for a name the game has no clip for.
Pcm Synthesize(std::string_view name);
// True for the clip that is meant to loop ("music").
bool Loops(std::string_view name);

inline double Seconds(const Pcm& pcm) {
    return static_cast<double>(pcm.size()) / kSampleRate;
}

}  // namespace mathquiz::audio
