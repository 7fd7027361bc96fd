// The sound device's plan, on a test's clock: closed after a quiet spell, a short buffer
// from the moment a clip is pressed (so its first sample is mixed within 50 ms of the
// press, whatever stood before), a long one while only the music plays.

#include "frontend/audio/DevicePlan.h"

#include <gtest/gtest.h>

#include "frontend/audio/Clips.h"

namespace mathquiz::audio {
namespace {

constexpr DevicePlan::Heard kNothing{};
constexpr DevicePlan::Heard kMusic{false, true, 0.0};

DevicePlan::Heard Clip(double secondsLeft, bool music = false) {
    return {true, music, secondsLeft};
}

// Asks the plan and stands the device as it says, as the keeper does.
int Ask(DevicePlan& plan, double now, const DevicePlan::Heard& heard) {
    const int frames = plan.Want(now, heard);
    plan.Opened(frames);
    return frames;
}

TEST(DevicePlan, ClosesAfterAQuietSpellAndHoldsTheLongBufferForTheMusicAlone) {
    DevicePlan plan;
    plan.Opened(DevicePlan::kClipFrames);  // opened at the start to learn that it can be
    plan.Stopped(0.0);
    EXPECT_EQ(Ask(plan, 1.0, kNothing), DevicePlan::kClipFrames);
    EXPECT_DOUBLE_EQ(plan.NextCheck(), DevicePlan::kQuietSpell);
    EXPECT_EQ(Ask(plan, DevicePlan::kQuietSpell, kNothing), 0);
    EXPECT_EQ(plan.NextCheck(), DevicePlan::kNever);  // closed, it sleeps until a sound

    EXPECT_EQ(Ask(plan, 10.0, kMusic), DevicePlan::kMusicFrames);
    EXPECT_EQ(plan.NextCheck(), DevicePlan::kNever);
    // The music switched off: open for a spell (it may be switched back on), then closed.
    plan.Stopped(20.0);
    EXPECT_EQ(Ask(plan, 20.0, kNothing), DevicePlan::kMusicFrames);
    EXPECT_DOUBLE_EQ(plan.NextCheck(), 20.0 + DevicePlan::kQuietSpell);
    EXPECT_EQ(Ask(plan, 20.0 + DevicePlan::kQuietSpell, kNothing), 0);
}

TEST(DevicePlan, APressedClipGetsTheShortBufferAtOnceFromAnyStateAndKeepsItForASpell) {
    // The short buffer is asked for at the press itself: a device opened then mixes the
    // clip's first sample in its first call, one already open within a buffer.
    ASSERT_LT(static_cast<double>(DevicePlan::kClipFrames) / kSampleRate, 0.05);
    struct Case {
        const char* before;
        DevicePlan::Heard heard;
        int frames;
    };
    const Case cases[] = {{"closed", kNothing, 0},
                          {"the music alone", kMusic, DevicePlan::kMusicFrames},
                          {"a clip", Clip(0.1), DevicePlan::kClipFrames}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        DevicePlan plan;
        ASSERT_EQ(Ask(plan, 50.0, c.heard), c.frames);
        const bool music = c.heard.loops;
        EXPECT_EQ(Ask(plan, 100.0, Clip(0.5, music)), DevicePlan::kClipFrames);
        // Past the clip's end but within the spell the buffer stays short...
        EXPECT_EQ(Ask(plan, 101.0, music ? kMusic : kNothing), DevicePlan::kClipFrames);
        EXPECT_DOUBLE_EQ(plan.NextCheck(), 100.5 + DevicePlan::kQuietSpell);
        // ...and after it the music has its long buffer again, or the device closes.
        EXPECT_EQ(Ask(plan, plan.NextCheck(), music ? kMusic : kNothing),
                  music ? DevicePlan::kMusicFrames : 0);
    }
}

TEST(DevicePlan, AClipThatSoundsPastItsExpectedEndKeepsTheDevice) {
    // A device that opened late plays the clip late: the plan looks again at its check.
    DevicePlan plan;
    EXPECT_EQ(Ask(plan, 0.0, Clip(1.0)), DevicePlan::kClipFrames);
    const double check = plan.NextCheck();
    EXPECT_EQ(Ask(plan, check, Clip(0.2)), DevicePlan::kClipFrames);
    EXPECT_DOUBLE_EQ(plan.NextCheck(), check + 0.2 + DevicePlan::kQuietSpell);
    // A device that could not open is asked for again at the next check, not before.
    DevicePlan failed;
    EXPECT_EQ(failed.Want(0.0, Clip(1.0)), DevicePlan::kClipFrames);
    failed.Opened(0);
    EXPECT_EQ(failed.Want(1.0 + DevicePlan::kQuietSpell, kNothing), 0);
}

}  // namespace
}  // namespace mathquiz::audio
