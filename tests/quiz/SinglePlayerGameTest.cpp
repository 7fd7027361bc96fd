// Whole single-player games on the virtual clock: the plain quiz to its game over and
// play-again, the pass limit, and the ten-second clock.

#include <gtest/gtest.h>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

using SinglePlayerGameTest = test::PlayFixture;

const std::vector<std::string> kAnswerButtons{"Guess 1", "Guess 2", "Guess 3", "Guess 4"};

// The waits are counted in frames on both sides of the limit: after 59 nothing has changed, and
// the 60th brings the first question or the game-over panel.
TEST_F(SinglePlayerGameTest, PlainQuizEndsASecondAfterTheThirdWrongAnswerAndPlaysAgain) {
    Load("EasyAddition");
    EXPECT_TRUE(Shown("Animation Canvas"));
    Frames(59);
    EXPECT_FALSE(Shown("Original Canvas"));
    Frames(1);  // the first question, a second after the start
    EXPECT_TRUE(Shown("Original Canvas"));
    EXPECT_FALSE(Shown("Animation Canvas"));
    EXPECT_TRUE(NewChoices());

    // One right answer against three wrong ones makes the final counts differ, so exchanged labels
    // would show up.
    ASSERT_TRUE(Press(RightButton()));
    Run(1.0f);
    for (int wrong = 1; wrong <= 3; ++wrong) {
        ASSERT_TRUE(Press(WrongButton())) << wrong;
        // No wait follows the third wrong answer, because the frames after it are counted below.
        if (wrong < 3) {
            Run(1.0f);
        }
    }
    Frames(59);
    EXPECT_FALSE(Shown("Game Over Panel"));
    Frames(1);
    EXPECT_TRUE(Shown("Game Over Panel"));
    EXPECT_EQ(TextOf("Final Right Count"), "1");
    EXPECT_EQ(TextOf("Final Wrong Count"), "3");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"right", "wrong", "wrong", "wrong", "defeat"}));
    EXPECT_TRUE(q().Guess1->interactable());  // on, behind the panel
    for (const std::string& name : kAnswerButtons) {
        EXPECT_FALSE(Reachable(name)) << name;  // the panel takes the presses
    }

    // Leftovers are planted so that the reset can be seen: an AdditionCount that was kept would
    // read 10 after the next question, not 1.
    q().PassCounter = 2;
    q().AdditionCount = 9;
    ClearChoices();
    ASSERT_TRUE(Press("Play Again Button"));
    EXPECT_FALSE(Shown("Game Over Panel"));
    EXPECT_TRUE(NewChoices());  // at once, with no start animation
    EXPECT_EQ(TextOf("Right Count"), "0");
    EXPECT_EQ(TextOf("Wrong Count"), "0");
    EXPECT_EQ(q().TrueCounter + q().WrongCounter + q().PassCounter, 0);
    EXPECT_EQ(q().AdditionCount, 1);  // the new game's first question

    // If the old wrong answers still counted, this one would bring the panel up after a second;
    // two seconds are enough to rule that out.
    ASSERT_TRUE(Press(WrongButton()));
    Run(2.0f);
    EXPECT_FALSE(Shown("Game Over Panel"));
}

// The messages expected in one language. The accepted ones count down the passes left, 2, 1 and 0,
// so the third pass is still granted although its message says 0.
struct PassCase {
    const char* language;
    std::array<const char*, 3> accepted;  // after the first, second and third pass
    const char* refused;                  // from the fourth press on
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.language;
}

class PassLimitTest : public test::PlayFixture, public ::testing::WithParamInterface<PassCase> {};

// An accepted pass switches the answers and the pass button off for a second and then brings a new
// question. A refused one switches off only the pass button, leaves the question open for an
// answer and clears its message after the same second.
TEST_P(PassLimitTest, ThreePassesAGameThenTheNoPassMessageForASecond) {
    const PassCase c = GetParam();
    Load("EasyMultiplication", c.language);
    Run(1.0f);
    for (const char* message : c.accepted) {
        ClearChoices();
        ASSERT_TRUE(Press("Pass Button"));
        EXPECT_EQ(TextOf("Pass Message"), message);
        EXPECT_FALSE(Interactable("Guess 1"));
        EXPECT_FALSE(Interactable("Pass Button"));
        Run(1.0f);
        EXPECT_EQ(TextOf("Pass Message"), "");
        EXPECT_TRUE(NewChoices());
        EXPECT_TRUE(Interactable("Pass Button"));
    }
    // Refused presses still raise PassCounter, to 4 and then 5, so the limit has to hold for
    // values beyond the fourth press as well.
    for (int press = 4; press <= 5; ++press) {
        ClearChoices();
        ASSERT_TRUE(Press("Pass Button"));
        EXPECT_EQ(q().PassCounter, press);
        EXPECT_EQ(TextOf("Pass Message"), c.refused);
        EXPECT_FALSE(Interactable("Pass Button"));
        for (const std::string& name : kAnswerButtons) {
            EXPECT_TRUE(Interactable(name)) << name;
        }
        Frames(59);
        EXPECT_EQ(TextOf("Pass Message"), c.refused);
        Frames(1);
        EXPECT_EQ(TextOf("Pass Message"), "");
        EXPECT_TRUE(Interactable("Pass Button"));
        EXPECT_FALSE(NewChoices());  // the question stays
    }
    EXPECT_EQ(q().TrueCounter + q().WrongCounter, 0);
}

// For a language without texts every message is empty, so the message checks say little there, but
// the limit, the buttons and the new questions are still tested.
INSTANTIATE_TEST_SUITE_P(Languages, PassLimitTest,
                         ::testing::Values(PassCase{"Turkish",
                                                    {"( 2 hakkın kaldı )", "( 1 hakkın kaldı )",
                                                     "( 0 hakkın kaldı )"},
                                                    "( Hiç Hakkın kalmadı )"},
                                           PassCase{"English",
                                                    {"( 2 left )", "( 1 left )", "( 0 left )"},
                                                    "( You can no longer use )"},
                                           PassCase{"Deutsch", {"", "", ""}, ""}));

// The clock ends the game at 0.4, not at 0. From 10.7 that takes 10.3 seconds: after 0.5 + 5.3 +
// 4.4 = 10.2 there is 0.5 left and no panel, and the next 0.2 seconds cross the limit. The label
// then reads 0, as 0.4 rounds down.
TEST_F(SinglePlayerGameTest, TenSecondClockRunsOutOnceAndStandsAtItsEnd) {
    Load("Medium10Seconds");
    Run(1.0f);
    EXPECT_NEAR(q().TimeLeft, 10.7f, 1e-3f);
    EXPECT_EQ(TextOf("Clock"), "10");
    Run(0.5f);
    EXPECT_EQ(TextOf("Clock"), "10");  // 10.2 rounds to 10
    Run(5.3f);
    EXPECT_EQ(TextOf("Clock"), "5");  // 4.9
    Run(4.4f);                        // 10.2 seconds after the question showed
    EXPECT_FALSE(Shown("Game Over Panel"));
    Run(0.2f);
    EXPECT_TRUE(Shown("Game Over Panel"));
    EXPECT_EQ(TextOf("Clock"), "0");
    EXPECT_EQ(TextOf("Final Wrong Count"), "0");  // fewer than three wrong answers
    // Three more seconds show that the end is not repeated: the clock stays at 0.4 and the defeat
    // sound is not played again.
    Run(3.0f);
    EXPECT_EQ(q().TimeLeft, 0.4f);
    EXPECT_EQ(Count(Sounds(), "defeat"), 1);

    ClearChoices();
    ASSERT_TRUE(Press("Play Again Button"));
    // Play again skips the start animation, so the clock begins at 10.7 and not at the 11.7 that
    // includes a second of waiting.
    EXPECT_EQ(q().TimeLeft, 10.7f);
    EXPECT_TRUE(NewChoices());
}

TEST_F(SinglePlayerGameTest, TenSecondClockRestartsWithAnswersAndPassesButNotTheThirdWrong) {
    Load("Easy10Seconds");
    Run(1.0f);
    Run(3.0f);
    ASSERT_TRUE(Press(RightButton()));
    // The reset to 11.7 pays for the second before the next question, which leaves the player 10.7
    // once it shows.
    EXPECT_EQ(q().TimeLeft, 11.7f);
    Run(1.0f);
    EXPECT_NEAR(q().TimeLeft, 10.7f, 1e-3f);  // the next question shows with 10.7
    ASSERT_TRUE(Press("Pass Button"));
    EXPECT_EQ(q().TimeLeft, 11.7f);
    for (int wrong = 1; wrong <= 2; ++wrong) {
        Run(1.0f);
        // Two seconds of play bring the clock down to 8.7 first, so the reset after the press
        // cannot be mistaken for a clock that stood still.
        Run(2.0f);
        ASSERT_TRUE(Press(WrongButton()));
        EXPECT_EQ(q().TimeLeft, 11.7f) << wrong;
    }
    Run(1.0f);
    // 11.7 - 1.0 - 9.6 leaves 1.1, and the third wrong answer does not refill it. The clock passes
    // 0.4 after 0.7 seconds, before the answer's own game over at one second, so two endings meet
    // and only one may sound the defeat.
    Run(9.6f);  // 0.7 seconds left to the third wrong answer
    ASSERT_TRUE(Press(WrongButton()));
    EXPECT_NEAR(q().TimeLeft, 1.1f, 1e-3f);
    // Drops the sounds up to here, so the count below covers the ending alone.
    Sounds();
    Run(3.0f);
    // The clock ran out during the pause after the answer; the game ended once.
    EXPECT_LT(q().TimeLeft, 0.4f);
    EXPECT_TRUE(Shown("Game Over Panel"));
    EXPECT_EQ(Count(Sounds(), "defeat"), 1);
}

}  // namespace
}  // namespace mathquiz
