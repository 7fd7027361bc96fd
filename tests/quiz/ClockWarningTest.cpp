// The clocks' last seconds on the virtual clock: the ten-second clock warns through its
// last three seconds and the duel clock through its last five, with a ring, the warning
// colour and a pulse, and a tick as each of those seconds shows when sound is on; an
// answer, a pause and the game's end each do what they should to it.

#include "quiz/ClockWarning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

class ClockWarningTest : public test::PlayFixture {
  protected:
    const ClockWarning& Warning(const std::string& clock) const {
        return *engine.Find(clock)->GetComponent<ClockWarning>();
    }
    // The times of the ticks heard since the last call, in seconds since the start.
    std::vector<double> Ticks() {
        std::vector<double> times;
        for (const platform::Event& event : engine.TakeEvents()) {
            if (event.kind == platform::Event::Kind::Sound && event.value == "tick") {
                times.push_back(event.time);
            }
        }
        return times;
    }
    // Runs frame by frame to the first one in which the clock warns; its time, or -1.
    double RunUntilWarning(const std::string& clock, double seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            engine.Frame(1.0f / 60.0f);
            if (engine.Find(clock) != nullptr && Warning(clock).warning()) {
                return engine.RealTime();
            }
        }
        return -1;
    }
};

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1.5 / 60) << i;
    }
}

// The first question shows a second in with 10.7 on the clock; "3" shows below 3.5, 7.2 s
// later, and the game ends 10.3 s after the question.
TEST_F(ClockWarningTest, TenSecondClockWarnsAndTicksThroughItsLastThreeSeconds) {
    Load("Easy10Seconds");
    const double warned = RunUntilWarning("Clock", 9.0);
    EXPECT_NEAR(warned, 8.2, 1.5 / 60);
    EXPECT_EQ(TextOf("Clock"), "3");
    EXPECT_TRUE(Shown("Clock Warning"));
    const auto* clock = engine.Find("Clock")->GetComponent<platform::Label>();
    EXPECT_EQ(clock->color, (platform::Color{150, 30, 40, 255}));

    // The text pulses in game time: bigger between the beats, its own size on them.
    float biggest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        biggest = std::max(biggest, engine.Find("Clock")->animScale);
    }
    EXPECT_GT(biggest, 1.1f);

    ASSERT_GT(FramesUntilShown("Game Over Panel", 4 * 60), 0);
    ExpectTimes(Ticks(), {8.2, 9.2, 10.2});
    Frames(1);
    EXPECT_FALSE(Warning("Clock").warning());
    EXPECT_FALSE(Shown("Clock Warning"));
    EXPECT_EQ(clock->color, (platform::Color{22, 36, 61, 255}));
    EXPECT_EQ(engine.Find("Clock")->animScale, 1.0f);
}

TEST_F(ClockWarningTest, AnAnswerEndsTheWarningAndTheNextQuestionWarnsAgainInTime) {
    Load("Medium10Seconds");
    ASSERT_GT(RunUntilWarning("Clock", 9.0), 0);
    Ticks();
    ASSERT_TRUE(Press(WrongButton()));
    Frames(1);
    EXPECT_FALSE(Warning("Clock").warning());
    EXPECT_FALSE(Shown("Clock Warning"));
    // The next question shows a second later with 10.7 on its clock.
    const double start = engine.RealTime();
    const double warned = RunUntilWarning("Clock", 9.5);
    EXPECT_NEAR(warned - start, 1.0 + 7.2, 2.5 / 60);
    Run(3.0f);
    ExpectTimes(Ticks(), {warned, warned + 1, warned + 2});
}

TEST_F(ClockWarningTest, WithSoundOffTheClockWarnsInSilence) {
    Load("Hard10Seconds", "Turkish", false);
    ASSERT_GT(RunUntilWarning("Clock", 9.0), 0);
    EXPECT_TRUE(Shown("Clock Warning"));
    Run(3.0f);
    EXPECT_TRUE(Ticks().empty());
}

TEST_F(ClockWarningTest, APauseHoldsTheWarningItsPulseAndItsTicks) {
    Load("Easy10Seconds");
    ASSERT_GT(RunUntilWarning("Clock", 9.0), 0);
    Frames(10);
    Ticks();
    ASSERT_TRUE(Press("Pause Button"));
    const float scale = engine.Find("Clock")->animScale;
    Run(5.0f);
    EXPECT_TRUE(Warning("Clock").warning());
    EXPECT_EQ(engine.Find("Clock")->animScale, scale);
    EXPECT_TRUE(Ticks().empty());
    ASSERT_TRUE(Press("Resume Button"));
    Run(1.0f);
    EXPECT_EQ(Ticks().size(), 1u);
}

// The duel's first question shows 4 s in with 60.7 on the clock: "5" shows 55.2 s later.
TEST_F(ClockWarningTest, DuelClocksWarnThroughTheirLastFiveSecondsWithOneTickForBoth) {
    Load("EasyMathDuel");
    const double warned = RunUntilWarning("Clock 1", 60.0);
    EXPECT_NEAR(warned, 59.2, 1.5 / 60);
    EXPECT_TRUE(Warning("Clock 2").warning());
    EXPECT_TRUE(Shown("Clock 1 Warning"));
    EXPECT_TRUE(Shown("Clock 2 Warning"));
    Run(6.0f);
    ExpectTimes(Ticks(), {59.2, 60.2, 61.2, 62.2, 63.2});
    EXPECT_FALSE(Shown("Clock 1"));  // the result has taken the screen
}

}  // namespace
}  // namespace mathquiz
