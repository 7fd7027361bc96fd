#pragma once
// The channels of the sound output: up to kChannels clips sound at once, each from its
// start, a loop starting over at its end; Mix sums what they play into 16-bit samples,
// held within full scale. A sound belongs to the source that started it, which alone
// stops it. While nothing sounds the mix is Silent, and the sound device can close.
// Knows nothing of the sound device: whoever calls it from two threads locks.

#include <array>
#include <cstddef>
#include <cstdint>

#include "frontend/audio/Clips.h"

namespace mathquiz::audio {

class ClipMixer {
  public:
    static constexpr std::size_t kChannels = 16;

    // Starts the clip for `owner` on a free channel; with every channel busy it is not
    // played. The samples must stay where they are while they sound.
    void Start(const void* owner, const Pcm& pcm, bool loop);
    // Silences every sound of `owner`.
    void Halt(const void* owner);
    // The next `count` samples of the mix.
    void Mix(std::int16_t* out, std::size_t count);
    bool Sounding(const void* owner) const;
    // True while no clip sounds: from the start, once the mix has passed the last sample
    // of every clip that does not loop, and once every loop is halted.
    bool Silent() const;
    // True while a loop sounds.
    bool Looping() const;
    // The samples left until the end of the last clip that does not loop; 0 for none.
    std::size_t ClipSamplesLeft() const;

  private:
    struct Channel {
        const Pcm* pcm = nullptr;  // null: free
        std::size_t at = 0;
        bool loop = false;
        const void* owner = nullptr;
    };
    static constexpr std::size_t kPart = 1024;
    void MixPart(std::int16_t* out, std::size_t count);

    std::array<Channel, kChannels> channels_{};
    std::array<int, kPart> sum_{};
};

}  // namespace mathquiz::audio
