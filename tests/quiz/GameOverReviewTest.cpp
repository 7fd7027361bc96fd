// The game-over panel's look back at the game: the screen's best score, "New best!" with
// its confetti when the game beat it, and the review of the mistakes, in both languages,
// for each way a single-player game ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/RecordStore.h"
#include "quiz/RecordKeeper.h"
#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

class GameOverReviewTest : public test::PlayFixture {
  protected:
    std::vector<std::string> ReviewTexts() const {
        return {TextOf("Review 1"), TextOf("Review 2"), TextOf("Review 3")};
    }
};

// "3 + 8 =  ?" as the review writes it with its result: "3 + 8 = 11".
std::string Answered(const std::string& question, int result) {
    return question.substr(0, question.rfind(" =")) + " = " + std::to_string(result);
}

struct Language {
    const char* name;
    const char* said;  // before the player's answer
    const char* timeUp;
    const char* best;
};
const Language kLanguages[] = {
    {"English", " (you said ", " (Time's up)", "Best: "},
    {"Turkish", " (senin cevabın: ", " (Süre doldu)", "En iyi: "},
};

// Three wrong answers (and, in a ten-second game, a time-out) each become a line with
// the question, its right answer and what the player said.
TEST_F(GameOverReviewTest, ReviewListsEachMistakeWithTheAnswerGivenAndTheRightOne) {
    for (const Language& language : kLanguages) {
        for (const char* scene : {"HardMixed", "Medium10Seconds"}) {
            SCOPED_TRACE(std::string(scene) + " in " + language.name);
            Load(scene, language.name);
            Run(1.0f);
            std::vector<std::string> expected;
            for (int wrong = 0; wrong < 3; ++wrong) {
                const std::string button = WrongButton();
                expected.push_back(Answered(q().RandomQuestion->text(), q().result) +
                                   language.said + TextOf(button + " Text") + ")");
                ASSERT_TRUE(Press(button));
                Run(1.0f);
            }
            ASSERT_TRUE(Shown("Game Over Panel"));
            EXPECT_EQ(ReviewTexts(), expected);
            EXPECT_EQ(TextOf("Review Heading"),
                      language.name == std::string("English") ? "Your mistakes" : "Yanlışların");
        }
    }
}

TEST_F(GameOverReviewTest, TimeUpEndsTheReviewOfATenSecondGame) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        Load("Easy10Seconds", language.name);
        Run(1.0f);
        const std::string button = WrongButton();
        const std::string wrongLine = Answered(q().RandomQuestion->text(), q().result) +
                                      language.said + TextOf(button + " Text") + ")";
        ASSERT_TRUE(Press(button));
        Run(1.0f);
        const std::string lastQuestion = Answered(q().RandomQuestion->text(), q().result);
        const int frames = FramesUntilShown("Game Over Panel", 11 * 60);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(ReviewTexts(),
                  (std::vector<std::string>{wrongLine, lastQuestion + language.timeUp, ""}));

        // Played again at once: the next game's time-out alone is reviewed.
        ASSERT_TRUE(Press("Play Again Button"));
        const std::string again = Answered(q().RandomQuestion->text(), q().result);
        ASSERT_GT(FramesUntilShown("Game Over Panel", 11 * 60), 0);
        EXPECT_EQ(ReviewTexts(), (std::vector<std::string>{again + language.timeUp, "", ""}));
    }
}

TEST_F(GameOverReviewTest, NewBestShowsWithConfettiOnlyWhenTheBestIsBeaten) {
    struct Game {
        int rights;
        bool newBest;
        int best;
    };
    // The first game with a right answer beats the empty record; a tie beats nothing.
    const Game games[] = {{0, false, 0}, {2, true, 2}, {1, false, 2}, {2, false, 2}, {3, true, 3}};
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        RecordsOf(engine).Put({});
        Load("EasyDivision", language.name);
        Run(1.0f);
        for (const Game& game : games) {
            SCOPED_TRACE(game.rights);
            for (int i = 0; i < game.rights + 3; ++i) {
                ASSERT_TRUE(Press(i < game.rights ? RightButton() : WrongButton()));
                Run(1.0f);
            }
            ASSERT_TRUE(Shown("Game Over Panel"));
            EXPECT_EQ(Shown("New Best"), game.newBest);
            if (game.newBest) {
                EXPECT_EQ(TextOf("New Best Text"),
                          language.name == std::string("English") ? "New best!" : "Yeni rekor!");
            }
            const std::vector<std::string> bursts = Taken(platform::Event::Kind::Particles);
            EXPECT_EQ(Count(bursts, "New Best Confetti"), game.newBest ? 1 : 0);
            EXPECT_EQ(TextOf("Best Score"), language.best + std::to_string(game.best));
            ASSERT_TRUE(Press("Play Again Button"));
        }
    }
}

TEST_F(GameOverReviewTest, ANewBestCheersOnceTheDefeatSoundHasPlayed) {
    Load("EasyAddition");
    Run(1.0f);
    const auto loseWithANewBest = [this] {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(Press(i == 0 ? RightButton() : WrongButton()));
            Run(1.0f);
        }
        ASSERT_TRUE(Shown("New Best"));
    };
    loseWithANewBest();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"right", "wrong", "wrong", "wrong", "defeat"}));
    Run(RecordKeeper::kCheerAfter - 0.1f);
    EXPECT_TRUE(Sounds().empty());
    Run(0.2f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"newbest"});

    // Played again before the cheer: it stays out of the next game.
    RecordsOf(engine).Put({});
    ASSERT_TRUE(Press("Play Again Button"));
    loseWithANewBest();
    ASSERT_TRUE(Press("Play Again Button"));
    Run(RecordKeeper::kCheerAfter);
    EXPECT_EQ(Count(Sounds(), "newbest"), 0);
}

}  // namespace
}  // namespace mathquiz
