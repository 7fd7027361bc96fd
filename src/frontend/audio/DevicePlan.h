#pragma once
// How the sound device should stand from moment to moment: closed while nothing has
// sounded for a quiet spell (a closed device wakes no thread at all); open with a short
// buffer while clips sound, so a clip starts within a buffer of its press; open with a
// long one while only the music plays, which wakes the device a quarter as often. It
// reads the time from its caller, so it runs the same on a steady clock and on a test's.
// Knows nothing of the sound device itself.

#include <cstddef>
#include <limits>

namespace mathquiz::audio {

class DevicePlan {
  public:
    static constexpr int kClipFrames = 1024;    // about 23 ms at 44.1 kHz
    static constexpr int kMusicFrames = 4096;   // about 93 ms
    static constexpr double kQuietSpell = 3.0;  // seconds without a sound before it closes
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // What the mix holds at a moment.
    struct Heard {
        bool clips = false;            // a clip that does not loop sounds
        bool loops = false;            // a loop sounds
        double clipSecondsLeft = 0.0;  // till the last clip's end, as the mix stands
    };

    // The buffer the device should have at `now`, in frames; 0: closed. The device is
    // taken to stand as the last answer said once it is Opened so.
    int Want(double now, const Heard& heard);
    // The device now stands with a buffer of `frames` (0: closed), as it was asked or not.
    void Opened(int frames) { frames_ = frames; }
    // Something sounded until `now` and was stopped: the quiet spell starts here.
    void Stopped(double now);
    // When to ask again if nothing starts or stops before then; kNever: only then.
    double NextCheck() const { return next_; }

  private:
    int frames_ = 0;
    double clipsUntil_ = -kNever;  // the end of the last clip heard
    double heardUntil_ = -kNever;  // the last moment anything was heard
    double next_ = kNever;
};

}  // namespace mathquiz::audio
