/*
 * Plays clips by moving a read position through each busy channel and adding up the samples it
 * passes. A null clip pointer marks a channel free: Start takes the first such channel, and Halt
 * or the end of a clip clears it. Mix splits long requests to fit the sum buffer, and the queries
 * tell how the channels stand after the last part.
 */
#include "frontend/audio/ClipMixer.h"

#include <algorithm>

namespace mathquiz::audio {

void ClipMixer::Start(const void* owner, const Pcm& pcm, bool loop) {
    // An empty looping clip would keep MixPart going round forever, since it reaches its end
    // without adding a sample.
    if (pcm.empty()) {
        return;
    }
    for (Channel& channel : channels_) {
        if (channel.pcm == nullptr) {
            channel = {&pcm, 0, loop, owner};
            return;
        }
    }
}

void ClipMixer::Halt(const void* owner) {
    for (Channel& channel : channels_) {
        if (channel.owner == owner) {
            channel = {};
        }
    }
}

bool ClipMixer::Sounding(const void* owner) const {
    return std::any_of(channels_.begin(), channels_.end(), [owner](const Channel& channel) {
        return channel.pcm != nullptr && channel.owner == owner;
    });
}

bool ClipMixer::Silent() const {
    return std::all_of(channels_.begin(), channels_.end(),
                       [](const Channel& channel) { return channel.pcm == nullptr; });
}

bool ClipMixer::Looping() const {
    return std::any_of(channels_.begin(), channels_.end(), [](const Channel& channel) {
        return channel.pcm != nullptr && channel.loop;
    });
}

std::size_t ClipMixer::ClipSamplesLeft() const {
    std::size_t left = 0;
    for (const Channel& channel : channels_) {
        if (channel.pcm != nullptr && !channel.loop) {
            // A busy channel's position stays below its clip's size, because MixPart rewinds or
            // frees it at the end, so this cannot wrap.
            left = std::max(left, channel.pcm->size() - channel.at);
        }
    }
    return left;
}

void ClipMixer::Mix(std::int16_t* out, std::size_t count) {
    while (count > 0) {
        const std::size_t part = std::min(count, kPart);
        MixPart(out, part);
        out += part;
        count -= part;
    }
}

void ClipMixer::MixPart(std::int16_t* out, std::size_t count) {
    std::fill(sum_.begin(), sum_.begin() + static_cast<std::ptrdiff_t>(count), 0);
    for (Channel& channel : channels_) {
        std::size_t done = 0;
        while (channel.pcm != nullptr && done < count) {
            const Pcm& pcm = *channel.pcm;
            // A 300-sample loop fills a 1024-sample part in runs of 300, 300, 300 and 124, and
            // goes on from 124 next time.
            const std::size_t n = std::min(count - done, pcm.size() - channel.at);
            for (std::size_t i = 0; i < n; ++i) {
                sum_[done + i] += pcm[channel.at + i];
            }
            done += n;
            channel.at += n;
            if (channel.at == pcm.size()) {
                if (channel.loop) {
                    channel.at = 0;
                } else {
                    channel = {};
                }
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Clamped only after all channels are in, so loud sums may still cancel out.
        out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], -32768, 32767));
    }
}

}  // namespace mathquiz::audio
