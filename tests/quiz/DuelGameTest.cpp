// Whole duels on the virtual clock: the countdown start, points in the "60" band, the
// result for each outcome with its texts, sound and particle effects, and the result
// panel's play-again.

#include <gtest/gtest.h>

#include <set>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

using DuelGameTest = test::PlayFixture;

TEST_F(DuelGameTest, StartsWithTheCountdownAndShowsTheQuestionToBothAfterFourSeconds) {
    Load("EasyMathDuel");
    EXPECT_FALSE(q().animator->IsEnabled());
    // At 60 frames a second the start splits into one second of waiting and three of countdown: 60
    // frames to the sound, then 90 + 89 + 1 = 180 more to the first question.
    Frames(59);
    EXPECT_TRUE(Sounds().empty());
    Frames(1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"countdown"}));
    EXPECT_TRUE(q().animator->IsEnabled());
    Frames(90);  // the countdown starts over with its sound: "2" half-way through its second
    EXPECT_EQ(TextOf("Count 1"), "2");
    EXPECT_EQ(TextOf("Count 2"), "2");
    Frames(89);
    EXPECT_EQ(TextOf("Count 2"), "1");
    EXPECT_FALSE(Shown("Original Canvas"));
    Frames(1);  // four seconds after the start
    EXPECT_TRUE(Shown("Original Canvas"));
    EXPECT_TRUE(NewChoices());
    // Both players race on one question, so each choice must stand at the same place in both
    // halves.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(q().Guesses2[i]->text(), q().Guesses[i]->text());
    }
    EXPECT_EQ(q().randomQuestion2->text(), q().RandomQuestion->text());
    EXPECT_FALSE(Reachable(RightButton(1)));  // the start panel stays over it a moment
    Run(0.1f);
    EXPECT_FALSE(Shown("Animation Canvas"));
    EXPECT_TRUE(Reachable(RightButton(1)));
    EXPECT_TRUE(Reachable(RightButton(2)));
    EXPECT_TRUE(engine.Find("Player 2 Half")->turnedInHierarchy());
    EXPECT_FALSE(engine.Find("Player 1 Half")->turnedInHierarchy());
}

// The duel clock starts at 64.7, so after 4.1 seconds it stands at 60.6, which would round to 61
// while the label reads 60. The first point reaches TrueCounter at once but leaves the score label
// at 0. The second press, below 60, writes the whole counter, so the label goes from 0 straight to
// 2.
TEST_F(DuelGameTest, PointInTheSixtyBandCountsButItsLabelShowsZeroUntilTheNextPress) {
    Load("MediumMathDuel");
    Run(4.1f);  // the clock stands at 60.6
    ASSERT_TRUE(Press(RightButton(1)));
    EXPECT_EQ(q().TrueCounter, 1);
    Frames(1);
    EXPECT_EQ(TextOf("Score 1"), "0");
    EXPECT_EQ(TextOf("Clock 1"), "60");
    // This second also brings the next question; until then the answer buttons are off and the
    // second press would fail.
    Run(1.0f);
    EXPECT_EQ(TextOf("Clock 1"), "60");  // 59.6 rounds to 60
    EXPECT_EQ(TextOf("Score 1"), "0");
    ASSERT_TRUE(Press(RightButton(1)));
    EXPECT_EQ(TextOf("Score 1"), "2");
    Run(2.0f);
    EXPECT_EQ(TextOf("Clock 1"), "58");
    EXPECT_EQ(TextOf("Clock 2"), "58");
}

struct DuelEndCase {
    const char* language;
    int score1;
    int score2;
    const char* trigger;
    const char* text1;
    const char* text2;
    bool victory;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DuelEndCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DuelEndCase& c, std::ostream* os) {
    *os << c.language << " " << c.score1 << ":" << c.score2;
}

class DuelEndTest : public test::PlayFixture, public ::testing::WithParamInterface<DuelEndCase> {};

TEST_P(DuelEndTest, ClockEndsTheDuelWithTheResultAndThreeSecondsLaterItsPanel) {
    const DuelEndCase c = GetParam();
    Load("HardMathDuel", c.language);
    Run(4.0f);  // the first question
    // The scores are set by hand, so each outcome is reached without playing points. Only the
    // clock then decides when the duel ends.
    q().TrueCounter = c.score1;
    q().trueCounter2 = c.score2;
    Sounds();
    // The clock has 64.7 - 4.0 = 60.7 left here and the duel ends at 0.4, which is 60.3 seconds
    // away. The limit of 62 seconds leaves room for that and still stops a duel that never ends.
    const int frames = FramesUntilShown("Duel Result Animation", 60 * 62);
    EXPECT_NEAR(frames / 60.0f, 60.3f, 0.05f);
    EXPECT_FALSE(Shown("Original Canvas"));
    // The exact comparison needs a clock that is put at 0.4 and held there; frame-by-frame
    // subtraction alone would leave a rounding error.
    EXPECT_EQ(q().duelTimeLeft, 0.4f);
    EXPECT_EQ(q().duelTimeLeft2, 0.4f);
    EXPECT_EQ(TextOf("Winner Text 1"), c.text1);
    EXPECT_EQ(TextOf("Winner Text 2"), c.text2);

    std::vector<std::string> triggers, sounds, particles;
    // Sorts the engine's events into the three lists. The choice of list falls back to particles
    // for any other kind, so the check before the push is what keeps those kinds out. The lists
    // grow over both calls, so the last trigger count covers the result animation and its panel
    // together.
    const auto take = [&] {
        for (const platform::Event& event : engine.TakeEvents()) {
            using Kind = platform::Event::Kind;
            auto& list = event.kind == Kind::Trigger ? triggers
                         : event.kind == Kind::Sound ? sounds
                                                     : particles;
            if (event.kind == Kind::Trigger || event.kind == Kind::Sound ||
                event.kind == Kind::Particles) {
                list.push_back(event.value);
            }
        }
    };
    take();
    EXPECT_EQ(Count(triggers, c.trigger), 1);
    EXPECT_EQ(Count(sounds, "victory"), c.victory ? 1 : 0);

    Frames(179);
    EXPECT_FALSE(Shown("Duel Result Panel"));
    Frames(1);
    EXPECT_TRUE(Shown("Duel Result Panel"));
    EXPECT_EQ(TextOf("Winner Text 1"), "");
    EXPECT_EQ(TextOf("Winner Text 2"), "");
    // The panel keeps the final score in sight once the play area is gone.
    EXPECT_EQ(TextOf("Duel Result Score 1"), std::to_string(c.score1));
    EXPECT_EQ(TextOf("Duel Result Score 2"), std::to_string(c.score2));
    take();
    std::set<std::string> sides;
    for (const std::string& name : particles) {
        // Cuts each name down to its first 11 characters, "Particles 1" or "Particles 2", so the
        // set holds the sides that had bursts: six for a winner, six on each side for a draw.
        sides.insert(name.substr(0, std::string("Particles 1").size()));
    }
    const bool both = std::string(c.trigger) == "NoWinner";
    EXPECT_EQ(particles.size(), both ? 12u : 6u);
    EXPECT_EQ(sides.size(), both ? 2u : 1u);
    if (!both) {
        EXPECT_EQ(*sides.begin(), c.score1 > c.score2 ? "Particles 1" : "Particles 2");
    }
    EXPECT_EQ(Count(triggers, c.trigger), 1);  // the duel ends once
}

// A win for each side, a draw with and without points, and a language that has no texts: there
// both winner texts stay empty, but the trigger, the sound and the particles still come.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DuelEndTest,
    ::testing::Values(DuelEndCase{"English", 5, 4, "Winner1", "WINNER", "", true},
                      DuelEndCase{"Turkish", 4, 5, "Winner2", "", "KAZANAN", true},
                      DuelEndCase{"English", 0, 0, "NoWinner", "DRAW", "DRAW", false},
                      DuelEndCase{"Turkish", 3, 3, "NoWinner", "BERABERE", "BERABERE", false},
                      DuelEndCase{"Esperanto", 2, 1, "Winner1", "", "", true}));

TEST_F(DuelGameTest, ResultPanelPlayAgainStartsTheDuelOver) {
    Load("EasyMathDuel", "English", /*soundOn=*/false);
    Run(4.1f);
    ASSERT_TRUE(Press(RightButton(2)));
    // From 60.6 the clock needs 60.2 seconds to reach 0.4, and the panel follows 3 seconds later,
    // so 63.2 of the 65 allowed are used.
    ASSERT_GE(FramesUntilShown("Duel Result Panel", 60 * 65), 0);
    EXPECT_TRUE(Sounds().empty());  // the sound switched off: no victory either

    ClearChoices();
    ASSERT_TRUE(Press("Duel Play Again Button"));
    EXPECT_FALSE(Shown("Duel Result Panel"));
    EXPECT_FALSE(Shown("Duel Result Animation"));
    EXPECT_TRUE(Shown("Animation Canvas"));
    EXPECT_EQ(q().duelTimeLeft, 64.7f);
    EXPECT_EQ(q().duelTimeLeft2, 64.7f);
    EXPECT_EQ(q().TrueCounter + q().trueCounter2, 0);
    EXPECT_EQ(q().trueCounting2->text(), "0");
    Run(3.9f);
    EXPECT_FALSE(NewChoices());
    Run(0.1f);
    EXPECT_TRUE(NewChoices());
    Run(0.1f);
    EXPECT_TRUE(Interactable(RightButton(1)));
    EXPECT_TRUE(Reachable(RightButton(2)));
}

TEST_F(DuelGameTest, PointInTheLastSecondLeavesTheButtonsOffUntilTheNextDuelStarts) {
    Load("HardMathDuel");
    Run(4.0f);
    Run(59.6f);  // 1.1 seconds left on the clock
    // The result comes when the clock falls from 1.1 to 0.4, after 0.7 seconds, but the next
    // question is due a full second after the press. It therefore arrives 0.3 seconds into the
    // result and must not turn the buttons back on.
    ASSERT_TRUE(Press(RightButton(1)));
    ClearChoices();
    ASSERT_GE(FramesUntilShown("Duel Result Panel", 60 * 5), 0);
    // The pending next question came behind the result and switched nothing on.
    EXPECT_TRUE(NewChoices());
    EXPECT_FALSE(ButtonActivities::buttonControl);
    EXPECT_FALSE(q().Guess1->interactable());
    EXPECT_FALSE(q().guess2to4->interactable());

    ASSERT_TRUE(Press("Duel Play Again Button"));
    Run(4.1f);
    // buttonControl belongs to the class and not to one button, so the false left by the last duel
    // stays until the new start sets it again.
    EXPECT_TRUE(ButtonActivities::buttonControl);
    EXPECT_TRUE(Interactable(RightButton(1)));
    EXPECT_TRUE(Interactable(RightButton(2)));
}

}  // namespace
}  // namespace mathquiz
