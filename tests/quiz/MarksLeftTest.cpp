// The lives and passes in view: three marks each, filled while left and rings once
// used, from the first question of a game on, and full again in the next game.

#include "quiz/MarksLeft.h"

#include <gtest/gtest.h>

#include <string>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

class MarksLeftTest : public test::PlayFixture {
  protected:
    // How many marks of the row show a filled middle, after checking that the row is
    // shown and its middles are drawn in their two colours only.
    int Filled(const std::string& name) const {
        EXPECT_TRUE(Shown(name));
        const auto& marks = *engine.Find("Quiz")->GetComponent<MarksLeft>();
        const MarksLeft::Row& row = name == "Lives" ? marks.lives : marks.passes;
        int filled = 0;
        for (const platform::Image* centre : row.centres) {
            EXPECT_TRUE(centre->color == row.full || centre->color == row.empty);
            filled += centre->color == row.full ? 1 : 0;
        }
        return filled;
    }
};

TEST_F(MarksLeftTest, LivesEmptyOneByOneWithEachWrongAnswerAndFillForTheNextGame) {
    for (const char* scene : {"EasySubtraction", "Hard10Seconds"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Run(1.0f);
        EXPECT_EQ(Filled("Lives"), 3);
        ASSERT_TRUE(Press(RightButton()));
        Run(1.0f);
        EXPECT_EQ(Filled("Lives"), 3);
        for (int wrong = 1; wrong <= 3; ++wrong) {
            ASSERT_TRUE(Press(WrongButton()));
            Frames(1);
            EXPECT_EQ(Filled("Lives"), 3 - wrong);
            Run(1.0f);
        }
        ASSERT_TRUE(Press("Play Again Button"));
        Frames(1);
        EXPECT_EQ(Filled("Lives"), 3);
    }
}

TEST_F(MarksLeftTest, PassesShowFromTheStartAndEmptyWithEachPass) {
    Load("MediumMixed");
    Run(1.0f);
    EXPECT_EQ(Filled("Passes"), 3);
    EXPECT_EQ(TextOf("Pass Message"), "");  // the message still comes only with a pass
    for (int pass = 1; pass <= 4; ++pass) {
        ASSERT_TRUE(Press("Pass Button"));
        Frames(1);
        EXPECT_EQ(Filled("Passes"), std::max(0, 3 - pass)) << pass;
        Run(1.0f);
    }
    // A restart from the pause panel gives the passes back.
    ASSERT_TRUE(Press("Pause Button"));
    ASSERT_TRUE(Press("Restart Button"));
    ASSERT_GT(FramesUntilShown("Passes", 2 * 60), 0);
    EXPECT_EQ(Filled("Passes"), 3);  // from the frame the play area shows
}

}  // namespace
}  // namespace mathquiz
