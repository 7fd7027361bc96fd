// The sound worker's module: the page's Web Worker loads it to synthesize the game's
// clips away from the page's main thread, and sends each one back as float samples.

#include <emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "frontend/audio/Clips.h"

namespace {

std::vector<float> made;

}  // namespace

extern "C" {

const char* mq_clip_name(int index);

// Synthesizes the clip of that number; its samples, in [-1, 1] at the clips' rate, stay
// valid until the next call. Returns their count.
EMSCRIPTEN_KEEPALIVE int mq_make_clip(int index) {
    const mathquiz::audio::Pcm pcm = mathquiz::audio::Synthesize(mq_clip_name(index));
    made.resize(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        made[i] = static_cast<float>(pcm[i]) / 32768.0f;
    }
    return static_cast<int>(made.size());
}

EMSCRIPTEN_KEEPALIVE const float* mq_clip_samples() {
    return made.data();
}

// The clips by number, 0 to mq_clip_count() - 1: every one-shot clip, then the loops,
// which take longest to make.
EMSCRIPTEN_KEEPALIVE int mq_clip_count() {
    return static_cast<int>(mathquiz::audio::ClipNames().size());
}

EMSCRIPTEN_KEEPALIVE const char* mq_clip_name(int index) {
    static std::vector<std::string> ordered;
    if (ordered.empty()) {
        for (bool loops : {false, true}) {
            for (std::string_view name : mathquiz::audio::ClipNames()) {
                if (mathquiz::audio::Loops(name) == loops) {
                    ordered.emplace_back(name);
                }
            }
        }
    }
    return index >= 0 && index < static_cast<int>(ordered.size()) ? ordered[index].c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int mq_clip_rate() {
    return mathquiz::audio::kSampleRate;
}

}  // extern "C"

int main() {
    return 0;
}
