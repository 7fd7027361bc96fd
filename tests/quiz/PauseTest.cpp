// The pause panel: game time standing still, resuming, leaving for the main menu, and
// the restart, which starts a single-player game clean.

#include <gtest/gtest.h>

#include "support/PlayFixture.h"
#include "support/Screens.h"

namespace mathquiz {
namespace {

using PauseTest = test::PlayFixture;

TEST_F(PauseTest, PauseFreezesTheClockAndPendingWaitsAndCoversTheButtons) {
    Load("Hard10Seconds");
    Run(2.0f);
    ASSERT_TRUE(Press(RightButton()));
    Frames(30);  // half of the second before the next question
    const float clock = q().TimeLeft;
    const std::string label = TextOf("Clock");
    ASSERT_TRUE(Press("Pause Button"));
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_TRUE(Shown("Pause Panel"));
    EXPECT_FALSE(Reachable("Guess 1"));

    ClearChoices();
    Run(5.0f);
    EXPECT_EQ(q().TimeLeft, clock);
    EXPECT_EQ(TextOf("Clock"), label);
    EXPECT_FALSE(NewChoices());

    ASSERT_TRUE(Press("Resume Button"));
    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_FALSE(Shown("Pause Panel"));
    Frames(29);
    EXPECT_FALSE(NewChoices());
    Frames(1);
    EXPECT_TRUE(NewChoices());
    EXPECT_NEAR(q().TimeLeft, 10.7f, 1e-3f);
}

TEST_F(PauseTest, ThePausePanelComesInOnRealTimeWhileGameTimeStandsStill) {
    for (const char* scene : {"EasyAddition", "HardMathDuel"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Run(5.0f);
        ASSERT_TRUE(Press("Pause Button"));
        const platform::GameObject& panel = *engine.Find("Pause Panel");
        const float clock = q().duelTimeLeft;
        Frames(1);
        EXPECT_LT(panel.animAlpha, 0.25f);
        EXPECT_LT(panel.animScale, 1.0f);
        EXPECT_TRUE(engine.HasTimedWork());  // a window keeps drawing the entrance,
        EXPECT_EQ(engine.QuietFor(), 0.0);   // frame by frame
        Run(0.3f);
        EXPECT_EQ(panel.animAlpha, 1.0f);
        EXPECT_EQ(panel.animScale, 1.0f);
        EXPECT_FALSE(engine.HasTimedWork());  // and then sleeps: nothing else moves
        EXPECT_EQ(q().duelTimeLeft, clock);
        ASSERT_TRUE(Press("Resume Button"));
    }
}

TEST_F(PauseTest, MenuButtonLeavesForTheMainMenuWithTimeRunning) {
    Load("EasyDivision");
    Run(1.0f);
    ASSERT_TRUE(Press("Pause Button"));
    ASSERT_TRUE(Press("Pause Menu Button"));
    Frames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(PauseTest, RestartStartsTheSinglePlayerGameCleanFromItsStartAnimation) {
    Load("MediumMixed", "Turkish");
    Run(1.0f);
    for (int wrong = 0; wrong < 2; ++wrong) {
        ASSERT_TRUE(Press(WrongButton()));
        Run(1.0f);
    }
    ASSERT_TRUE(Press(RightButton()));
    Run(1.0f);
    ASSERT_TRUE(Press("Pass Button"));
    ASSERT_TRUE(Press("Pause Button"));
    ASSERT_TRUE(Press("Restart Button"));

    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_FALSE(Shown("Pause Panel"));
    EXPECT_FALSE(Shown("Original Canvas"));
    EXPECT_TRUE(Shown("Animation Canvas"));
    EXPECT_EQ(q().TrueCounter + q().WrongCounter + q().PassCounter, 0);
    Run(1.0f);
    EXPECT_TRUE(Shown("Original Canvas"));
    EXPECT_EQ(TextOf("Right Count"), "0");
    EXPECT_EQ(TextOf("Wrong Count"), "0");
    EXPECT_EQ(TextOf("Pass Message"), "");
    EXPECT_EQ(TextOf("Correct Answer"), "");

    // The new game's first wrong answer is its first: no game over.
    ASSERT_TRUE(Press(WrongButton()));
    EXPECT_EQ(TextOf("Wrong Count"), "1");
    Run(2.0f);
    EXPECT_FALSE(Shown("Game Over Panel"));
    // And its three passes are all there.
    ASSERT_TRUE(Press("Pass Button"));
    EXPECT_EQ(TextOf("Pass Message"), "( 2 hakkın kaldı )");
}

TEST_F(PauseTest, RestartNearATimeOutGivesTheTenSecondGameAFullClock) {
    Load("Easy10Seconds");
    Run(1.0f);
    Run(9.9f);  // 0.8 seconds left
    ASSERT_TRUE(Press("Pause Button"));
    ASSERT_TRUE(Press("Restart Button"));
    EXPECT_EQ(q().TimeLeft, 11.7f);
    Run(1.0f);
    EXPECT_FALSE(Shown("Game Over Panel"));
    EXPECT_TRUE(Shown("Original Canvas"));
    EXPECT_NEAR(q().TimeLeft, 10.7f, 1e-3f);
    EXPECT_EQ(TextOf("Clock"), "10");
}

TEST_F(PauseTest, LeavingTheWindowPausesOnlyWhileThePauseButtonCouldBePressed) {
    struct Case {
        const char* scene;
        float played;  // seconds before the player leaves
        bool pausedFirst;
        bool paused;  // afterwards
    };
    const Case cases[] = {
        {"EasyAddition", 0.5f, false, false},  // the start animation covers the button
        {"EasyAddition", 1.5f, false, true},
        {"EasyAddition", 1.5f, true, true},
        {"Hard10Seconds", 12.5f, false, false},  // the game-over panel is up
        {"MediumMathDuel", 3.0f, false, false},  // the countdown
        {"MediumMathDuel", 5.0f, false, true},
        {"MediumMathDuel", 68.0f, false, false},  // the duel result
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.played) + " s");
        Load(c.scene);
        Run(c.played);
        if (c.pausedFirst) {
            ASSERT_TRUE(Press("Pause Button"));
        }
        engine.ReportFocusLost();
        EXPECT_EQ(engine.timeScale() == 0.0f, c.paused);
        EXPECT_EQ(Shown("Pause Panel"), c.paused);
        if (c.paused) {
            ASSERT_TRUE(Press("Resume Button"));
        }
    }
    // A menu has nothing to pause.
    test::OpenScreen(engine, "MainMenu");
    engine.ReportFocusLost();
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

}  // namespace
}  // namespace mathquiz
