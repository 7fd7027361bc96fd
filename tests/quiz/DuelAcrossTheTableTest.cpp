// A duel played by two children on opposite sides of one tablet: every panel has an
// upright copy for each player in that player's half, each half says whose it is, both
// halves and both copies of the result panel say who won, and a panel hides the whole
// play area beneath it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "quiz/ResumePop.h"
#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

using platform::GameObject;

class DuelAcrossTheTableTest : public test::PlayFixture {
  protected:
    // Whether the shown object of that name reads upright from the player's side and
    // lies in that player's half.
    void ExpectFacing(const std::string& name, int player) {
        const GameObject* object = engine.Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->turnedInHierarchy(), player == 2) << name;
        const float half = 1920.0f / 2;
        if (player == 1) {
            EXPECT_GE(object->rect.y, half) << name;
        } else {
            EXPECT_LE(object->rect.y + object->rect.h, half) << name;
        }
    }

    // Whether a shown, opaque face drawn later than the object covers all of it.
    bool Covered(const std::string& name) const {
        const GameObject* object = engine.Find(name);
        bool after = false;
        bool covered = false;
        engine.ForEachObject([&](GameObject& other) {
            if (&other == object) {
                after = true;
                return;
            }
            const auto* face = other.GetComponent<platform::Image>();
            const platform::Rect r = other.rect;
            const platform::Rect o = object->rect;
            if (after && face != nullptr && face->color.a == 255 && other.activeInHierarchy() &&
                r.x <= o.x && r.y <= o.y && r.x + r.w >= o.x + o.w && r.y + r.h >= o.y + o.h) {
                covered = true;
            }
        });
        return object != nullptr && covered;
    }
};

struct SideText {
    const char* object;  // player 2's copy adds " 2" where the name ends in "<copy>"
    const char* english;
    const char* turkish;
};

// The name of player's copy: "<copy>" becomes "" for player 1 and " 2" for player 2, and
// "<n>" the player's number.
std::string CopyName(std::string name, int player) {
    if (const auto at = name.find("<copy>"); at != std::string::npos) {
        name.replace(at, 6, player == 2 ? " 2" : "");
    }
    if (const auto at = name.find("<n>"); at != std::string::npos) {
        name.replace(at, 3, std::to_string(player));
    }
    return name;
}

TEST_F(DuelAcrossTheTableTest, EveryPanelReadsUprightFromBothSidesInBothLanguages) {
    const std::vector<SideText> play = {{"Player Name <n>", "Player <n>", "<n>. Oyuncu"}};
    const std::vector<SideText> pause = {
        {"Pause Title<copy>", "Paused", "Duraklatıldı"},
        {"Resume Button<copy> Text", "Resume", "Devam Et"},
        {"Restart Button<copy> Text", "Restart", "Yeniden Başlat"},
        {"Pause Menu Button<copy> Text", "Main Menu", "Ana Menü"},
    };
    const std::vector<SideText> result = {
        {"Duel Result Title<copy>", "Player 1 wins!", "1. Oyuncu kazandı!"},
        {"Duel Result Owner 1<copy>", "Player 1", "1. Oyuncu"},
        {"Duel Result Owner 2<copy>", "Player 2", "2. Oyuncu"},
        {"Duel Play Again Button<copy> Text", "Play Again", "Tekrar Oyna"},
        {"Duel Menu Button<copy> Text", "Main Menu", "Ana Menü"},
    };
    struct Screen {
        const char* shown;  // the panel shown over the play area, or nothing
        const std::vector<SideText>* texts;
    };
    for (const char* language : {"English", "Turkish"}) {
        Load("MediumMathDuel", language);
        Run(4.1f);
        q().TrueCounter = 3;
        q().trueCounter2 = 1;
        for (const Screen& screen : {Screen{nullptr, &play}, Screen{"Pause Panel", &pause},
                                     Screen{"Duel Result Panel", &result}}) {
            if (screen.shown != nullptr) {
                q().mathDuelWinnerAnim->SetActive(screen.texts == &result);
                // The panels are hidden: reached through the game's references.
                (screen.texts == &pause ? q().GetComponent<ResumePop>()->ResumeBackground
                                        : q().duelGameOverPanel)
                    ->SetActive(true);
            }
            Frames(1);
            for (int player : {1, 2}) {
                for (const SideText& text : *screen.texts) {
                    const std::string name = CopyName(text.object, player);
                    SCOPED_TRACE(name + " in " + language);
                    ExpectFacing(name, player);
                    EXPECT_EQ(
                        TextOf(name),
                        CopyName(language == std::string("English") ? text.english : text.turkish,
                                 player));
                }
            }
        }
    }
}

TEST_F(DuelAcrossTheTableTest, EitherPlayerResumesAndPlaysAgainFromTheirSide) {
    Load("EasyMathDuel");
    Run(4.1f);
    for (const char* resume : {"Resume Button", "Resume Button 2"}) {
        ASSERT_TRUE(Press("Pause Button"));
        ASSERT_EQ(engine.timeScale(), 0.0f);
        EXPECT_TRUE(Reachable(resume)) << resume;
        ASSERT_TRUE(Press(resume)) << resume;
        EXPECT_EQ(engine.timeScale(), 1.0f);
        EXPECT_FALSE(Shown("Pause Panel"));
    }
    ASSERT_GE(FramesUntilShown("Duel Result Panel", 60 * 65), 0);
    Frames(30);
    EXPECT_TRUE(Reachable("Duel Play Again Button 2"));
    ASSERT_TRUE(Press("Duel Play Again Button 2"));
    EXPECT_FALSE(Shown("Duel Result Panel"));
    EXPECT_TRUE(Shown("Animation Canvas"));
}

TEST_F(DuelAcrossTheTableTest, BothSidesSayWhoWonOrThatItIsADraw) {
    struct Side {
        const char* banner;  // the big text of the half
        const char* line;    // beneath it
    };
    struct Case {
        const char* language;
        int score1;
        int score2;
        Side half1;
        Side half2;
        const char* title;  // the result panel's heading, in both copies
    };
    const Case cases[] = {
        {"English", 5, 4, {"WINNER", "Player 1"}, {"", "Player 1 wins!"}, "Player 1 wins!"},
        {"Turkish",
         2,
         7,
         {"", "2. Oyuncu kazandı!"},
         {"KAZANAN", "2. Oyuncu"},
         "2. Oyuncu kazandı!"},
        {"English", 0, 0, {"DRAW", "Equal points"}, {"DRAW", "Equal points"}, "It's a draw!"},
        {"Turkish", 6, 6, {"BERABERE", "Puanlar eşit"}, {"BERABERE", "Puanlar eşit"}, "Berabere!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.score1) + ":" +
                     std::to_string(c.score2));
        Load("HardMathDuel", c.language);
        Run(4.0f);
        q().TrueCounter = c.score1;
        q().trueCounter2 = c.score2;
        ASSERT_GE(FramesUntilShown("Duel Result Animation", 60 * 62), 0);
        Frames(30);
        for (int player : {1, 2}) {
            const Side& side = player == 1 ? c.half1 : c.half2;
            const std::string n = std::to_string(player);
            EXPECT_EQ(TextOf("Winner Text " + n), side.banner);
            EXPECT_EQ(TextOf("Winner Name " + n), side.line);
            ExpectFacing("Winner Text " + n, player);
            ExpectFacing("Winner Name " + n, player);
            // Beneath the banner, and as clear as any text: neither half fades away.
            const GameObject* banner = engine.Find("Winner Text " + n);
            const GameObject* line = engine.Find("Winner Name " + n);
            EXPECT_LT(std::abs(banner->rect.Centre().y - line->rect.Centre().y), 200.0f);
            EXPECT_EQ(engine.Find("Result " + n)->animAlpha, 1.0f);
        }
        ASSERT_GE(FramesUntilShown("Duel Result Panel", 60 * 4), 0);
        for (int player : {1, 2}) {
            const std::string title = CopyName("Duel Result Title<copy>", player);
            EXPECT_EQ(TextOf(title), c.title);
            ExpectFacing(title, player);
        }
    }
}

TEST_F(DuelAcrossTheTableTest, APanelHidesThePlayAreaBeneathIt) {
    Load("EasyMathDuel");
    Run(4.1f);
    const std::vector<std::string> playArea = {"Guess 1-1", "Guess 1-4",  "Guess 2-1",
                                               "Guess 2-4", "Question 1", "Question 2"};
    for (const std::string& name : playArea) {
        EXPECT_FALSE(Covered(name)) << name;
    }
    ASSERT_TRUE(Press("Pause Button"));
    for (const std::string& name : playArea) {
        EXPECT_TRUE(Covered(name)) << name << " shows while paused";
    }
    ASSERT_TRUE(Press("Resume Button"));

    ASSERT_GE(FramesUntilShown("Duel Result Panel", 60 * 65), 0);
    Frames(30);  // the panel has come in
    for (const char* name : {"Glow 1", "Glow 2", "Winner Text 1", "Winner Text 2"}) {
        EXPECT_TRUE(Covered(name)) << name << " shows round the result panel";
    }
}

}  // namespace
}  // namespace mathquiz
