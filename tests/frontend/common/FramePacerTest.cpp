// The main loop's pace on a virtual clock: how far each frame steps the game, and when
// the loop runs on, sleeps through a quiet stretch or sleeps until an input.

#include "frontend/common/FramePacer.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/Component.h"

namespace mathquiz::frontend {
namespace {

using Rest = Pace::Rest;

// Wants frames while switched on, and says how long they stay quiet.
class QuietClock : public platform::Component {
  public:
    bool WantsFrames() const override { return running; }
    float QuietFor() const override { return quiet; }
    bool running = false;
    float quiet = 0.0f;
};

class FramePacerTest : public ::testing::Test {
  protected:
    FramePacerTest()
        : engine({{"One", [](platform::Engine& e) {
                       e.CreateObject("clock").AddComponent<QuietClock>();
                   }}}) {
        engine.LoadSceneNow(0);
        engine.Frame(0.0f);  // the clock starts
    }
    // Sets the clock going with that quiet time, or stops it.
    void Clock(bool running, float quiet = 0.0f) {
        auto* clock = engine.Find("clock")->GetComponent<QuietClock>();
        clock->running = running;
        clock->quiet = quiet;
    }
    platform::Engine engine;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(FramePacerTest, AFrameStepsByTheTimeSinceTheLastButNeverMoreThanTheLongestFrame) {
    FramePacer pacer(100.0);
    EXPECT_FLOAT_EQ(pacer.Step(100.0 + kFrame), static_cast<float>(kFrame));
    EXPECT_FLOAT_EQ(pacer.Step(100.2), static_cast<float>(0.2 - kFrame));
    EXPECT_EQ(pacer.Step(103.0), platform::kLongestFrame);  // a stall counts as one long frame
    EXPECT_EQ(pacer.Step(102.5), 0.0f);                     // a clock that went back
    EXPECT_FLOAT_EQ(pacer.Step(102.6), 0.1f);
}

TEST_F(FramePacerTest, AfterAFrameTheLoopRunsOnSleepsThroughTheQuietOrWaitsForInput) {
    const struct {
        const char* what;
        bool running;
        float quiet;
        bool fading;
        Rest rest;
        double seconds;
    } cases[] = {
        {"nothing timed", false, 0.0f, false, Rest::Idle, 0.0},
        {"a change at the next frame", true, 0.0f, false, Rest::NextFrame, 0.0},
        {"quiet for less than a frame", true, 0.01f, false, Rest::NextFrame, 0.0},
        {"a clock whose figure holds", true, 0.5f, false, Rest::Quiet, 0.5},
        {"moving with nothing due", true, std::numeric_limits<float>::infinity(), false,
         Rest::Quiet, kLongestRest},
        {"a button's fade over a quiet clock", true, 0.5f, true, Rest::NextFrame, 0.0},
        {"a button's fade alone", false, 0.0f, true, Rest::NextFrame, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clock(c.running, c.quiet);
        FramePacer pacer(0.0);
        const Pace pace = pacer.After(engine, c.fading, kFrame);
        EXPECT_EQ(pace.rest, c.rest);
        EXPECT_NEAR(pace.seconds, c.seconds, 1e-6);
    }
}

TEST_F(FramePacerTest, TheFrameAfterAQuietSleepStepsOverAllOfItAndOnlyThatFrame) {
    Clock(true, 0.7f);
    FramePacer pacer(10.0);
    ASSERT_EQ(pacer.After(engine, false, kFrame).rest, Rest::Quiet);
    EXPECT_FLOAT_EQ(pacer.Step(10.7), 0.7f);  // longer than the longest frame, in one
    EXPECT_EQ(pacer.Step(11.4), platform::kLongestFrame);

    // An input that wakes the loop early: the frame steps by the time slept so far.
    ASSERT_EQ(pacer.After(engine, false, kFrame).rest, Rest::Quiet);
    EXPECT_FLOAT_EQ(pacer.Step(11.7), 0.3f);

    // Neither an idle sleep nor a frame at the display's rate steps beyond the longest.
    Clock(false);
    ASSERT_EQ(pacer.After(engine, false, kFrame).rest, Rest::Idle);
    EXPECT_EQ(pacer.Step(20.0), platform::kLongestFrame);
    Clock(true, 0.0f);
    ASSERT_EQ(pacer.After(engine, false, kFrame).rest, Rest::NextFrame);
    EXPECT_EQ(pacer.Step(21.0), platform::kLongestFrame);
}

}  // namespace
}  // namespace mathquiz::frontend
