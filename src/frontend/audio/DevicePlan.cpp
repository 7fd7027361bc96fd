/*
 * Picks the buffer size from two remembered times, the last clip's end and the last sound's, which
 * only move forward. The choice also depends on the size now open, so callers report each change
 * through Opened.
 */
#include "frontend/audio/DevicePlan.h"

#include <algorithm>

namespace mathquiz::audio {

int DevicePlan::Want(double now, const Heard& heard) {
    if (heard.clips) {
        clipsUntil_ = std::max(clipsUntil_, now + heard.clipSecondsLeft);
    }
    if (heard.clips || heard.loops) {
        heardUntil_ = std::max(heardUntil_, heard.clips ? now + heard.clipSecondsLeft : now);
    }
    const bool clipsLately = now < clipsUntil_ + kQuietSpell;
    int want = 0;
    next_ = kNever;
    if (clipsLately && (heard.clips || frames_ != 0)) {
        // Kept short for a spell after the last clip: the next press likely comes soon.
        want = kClipFrames;
        next_ = clipsUntil_ + kQuietSpell;
    } else if (heard.loops) {
        want = kMusicFrames;
    } else if (frames_ != 0 && now < heardUntil_ + kQuietSpell) {
        // Music halted at 10 s keeps its buffer until 13 s, then 0 is returned.
        want = frames_;
        next_ = heardUntil_ + kQuietSpell;
    }
    return want;
}

void DevicePlan::Stopped(double now) {
    heardUntil_ = std::max(heardUntil_, now);
}

}  // namespace mathquiz::audio
