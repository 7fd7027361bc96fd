/*
 * After picks the rest and notes a quiet one in sleptQuiet_; the next Step raises its cap by that
 * much and clears it, so the two alternate, one pair a frame.
 */
#include "frontend/common/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace mathquiz::frontend {

float FramePacer::Step(double now) {
    // A clock reading before last_ steps by 0, never backwards.
    const float step = std::clamp(static_cast<float>(now - last_), 0.0f,
                                  platform::kLongestFrame + static_cast<float>(sleptQuiet_));
    last_ = now;
    sleptQuiet_ = 0.0;
    return step;
}

Pace FramePacer::After(const platform::Engine& engine, bool fading, double frameSeconds) {
    if (!fading && !engine.HasTimedWork()) {
        return {Pace::Rest::Idle, 0.0};
    }
    double quiet = fading ? 0.0 : engine.QuietFor();
    if (std::isinf(quiet)) {
        quiet = kLongestRest;
    }
    if (quiet > frameSeconds) {
        sleptQuiet_ = quiet;
        return {Pace::Rest::Quiet, quiet};
    }
    return {Pace::Rest::NextFrame, 0.0};
}

}  // namespace mathquiz::frontend
