#pragma once
// Stepping an engine on the virtual clock as the headless driver's advance does: a
// duration becomes round(seconds x 60) frames of 1/60 s, so one second is exactly 60
// frames. (Adding up float frame lengths until they reach the duration runs one frame
// too many now and then.)

#include <cmath>

#include "platform/Engine.h"

namespace mathquiz::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0f));
}

inline void RunFrames(platform::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine.Frame(kFrame);
    }
}

inline void RunFor(platform::Engine& engine, float seconds) {
    RunFrames(engine, FramesIn(seconds));
}

}  // namespace mathquiz::test
