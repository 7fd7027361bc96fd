// A front end that sleeps through the game's quiet times and steps the game by the time
// slept sees the same game as one that draws sixty frames a second: the same clock
// figures and panels in the same order, each within a frame of the same moment, while
// a running clock costs it a few frames a second instead of sixty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLateWake = 0.004;

struct Seen {
    double time;
    std::string what;
};

class ClockPacingTest : public test::PlayFixture {
  protected:
    // What the watched labels and panels show, written down whenever it changes.
    void Watch(double time, const std::vector<std::string>& labels,
               const std::vector<std::string>& panels) {
        std::string now;
        for (const std::string& label : labels) {
            now += label + "=" + TextOf(label) + " ";
        }
        for (const std::string& panel : panels) {
            now += Shown(panel) ? panel + " " : "";
        }
        if (seen.empty() || seen.back().what != now) {
            seen.push_back({time, now});
        }
    }

    // Plays `seconds` of the scene: sixty frames a second, or, when `paced`, one frame
    // over each quiet stretch (woken a little late) and sixty a second where there is
    // none. Returns the frames.
    int Play(const std::string& scene, double seconds, bool paced,
             const std::vector<std::string>& labels, const std::vector<std::string>& panels) {
        Load(scene);
        double time = 0.0;
        int frames = 0;
        Watch(time, labels, panels);
        while (time < seconds) {
            const double quiet = paced ? engine.QuietFor() : 0.0;
            // A sleeping window wakes a little late.
            const double step = quiet > kFrame ? quiet + kLateWake : kFrame;
            engine.Frame(static_cast<float>(step));
            time += step;
            ++frames;
            Watch(time, labels, panels);
        }
        return frames;
    }

    std::vector<Seen> seen;
};

struct PacingCase {
    const char* scene;
    double seconds;
    std::vector<std::string> labels;
    std::vector<std::string> panels;
    double clockSeconds;  // how long the clock runs with nothing else moving
};

class ClockPacingCases : public ClockPacingTest,
                         public ::testing::WithParamInterface<PacingCase> {};

TEST_P(ClockPacingCases, SleepingThroughQuietTimesShowsWhatEveryFrameShowsWithFewFrames) {
    const PacingCase& c = GetParam();
    const int everyFrame = Play(c.scene, c.seconds, false, c.labels, c.panels);
    const std::vector<Seen> expected = seen;
    seen.clear();
    ButtonActivities::buttonControl = false;
    engine.SetTimeScale(1.0f);
    const int paced = Play(c.scene, c.seconds, true, c.labels, c.panels);
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(seen[i].what, expected[i].what);
        EXPECT_NEAR(seen[i].time, expected[i].time, kFrame + kLateWake + 1e-4);
    }
    // While only the clock runs, a few frames for each figure it shows.
    EXPECT_LT(paced, everyFrame - static_cast<int>(c.clockSeconds * 50.0));
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockPacingCases,
    ::testing::Values(
        // A ten-second question from its start to the game-over panel the clock brings.
        PacingCase{"Easy10Seconds", 13.0, {"Clock"}, {"Game Over Panel"}, 10.0},
        // A whole duel: the countdown, the sixty seconds, the result and its panel.
        PacingCase{"EasyMathDuel",
                   70.0,
                   {"Clock 1", "Clock 2", "Count 1", "Count 2"},
                   {"Original Canvas", "Duel Result Animation", "Duel Result Panel"},
                   55.0}));

}  // namespace
}  // namespace mathquiz
