#pragma once
// The pace of a front end's main loop, the same in the window and in the page: how far
// each frame steps the game, and what the loop does between one frame and the next (go
// on at the display's rate, sleep through a quiet stretch, or sleep until an input).
// Time is whatever monotonic clock the front end reads, in seconds, handed in.

#include "platform/Engine.h"

namespace mathquiz::frontend {

// The frame rate where the display gives none.
inline constexpr int kUsualRefresh = 60;
// Where something moves but nothing is due on any clock that runs, the loop sleeps this
// long at most before it looks again; the window also wakes this often while idle.
inline constexpr double kLongestRest = 1.0;

struct Pace {
    enum class Rest {
        NextFrame,  // the next frame may change something: run it at the display's rate
        Quiet,      // nothing changes for `seconds`: sleep that long or until an input
        Idle,       // nothing moves until the next input
    };
    Rest rest = Rest::NextFrame;
    double seconds = 0.0;  // Quiet: how long to sleep
};

class FramePacer {
  public:
    explicit FramePacer(double now) : last_(now) {}

    // The real seconds by which the frame starting at `now` steps the game: the time
    // since the last frame began, never more than the longest frame; after a sleep
    // through a quiet stretch, the whole stretch in one frame.
    float Step(double now);

    // What the loop does after a frame. `fading` holds while a button's colour fades (a
    // change from frame to frame that the engine does not know of); `frameSeconds` is
    // the display's frame: a quiet stretch no longer than that is not slept through.
    Pace After(const platform::Engine& engine, bool fading, double frameSeconds);

  private:
    double last_;              // the start of the last frame
    double sleptQuiet_ = 0.0;  // seconds of the quiet sleep after it, stepped at once
};

}  // namespace mathquiz::frontend
