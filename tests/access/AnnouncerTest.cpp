// What a play screen announces at each of its events, in both languages: with figures for
// the live region always, and in words for reading aloud while "readAloud" is 1.

#include "access/Announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/SpokenWords.h"
#include "support/PlayFixture.h"

namespace mathquiz::access {
namespace {

using platform::Event;

// Compares what loaded scenes announce or read aloud with exact texts, once per language row. A
// row holds the fixed phrases, and a test adds the figures of whatever question it gets, so the
// draws need no script. A scene is loaded with reading aloud on or off, time runs until the
// question is there, buttons are pressed, and the engine's event queue is emptied and compared.
// Emptying discards what was held, so a test does it before a step whose announcements it wants to
// see alone.
struct Phrases {
    const char* language;
    Tongue tongue;
    const char* right;        // before the right answer's figure
    const char* wrong;        // before it
    const char* twoLives;     // after it, at the first wrong answer
    const char* oneLife;      // at the second
    const char* passed;       // the first pass
    const char* lastPass;     // the third
    const char* warning;      // the ten-second clock's
    const char* gameOver;     // one right, three wrong, a new best
    const char* timeUp;       // the ten-second clock ran out on the first question
    const char* duelWinner;   // player 1 by one point to none
    const char* spokenRight;  // the right verdict read aloud, before the number's words
};

class AnnouncerTest : public test::PlayFixture, public ::testing::WithParamInterface<Phrases> {
  protected:
    void LoadAloud(const std::string& scene, bool aloud = true) {
        engine.Settings().SetInt(kReadAloudKey, aloud ? 1 : 0);
        Load(scene, GetParam().language);
    }
    // The announcements (or the texts read aloud) since the last call.
    std::vector<std::string> Said(Event::Kind kind = Event::Kind::Announce) {
        std::vector<std::string> said;
        // Taking the events empties the whole queue, so those of other kinds are lost here: a test
        // that needs both the announced and the spoken texts of one moment must sort them in a
        // single pass.
        for (const Event& event : engine.TakeEvents()) {
            if (event.kind == kind) {
                said.push_back(event.value);
            }
        }
        return said;
    }
    // Gives a braced list the vector type that Said returns, since EXPECT_EQ cannot deduce a type
    // from bare braces.
    static std::vector<std::string> Are(std::initializer_list<std::string> texts) { return texts; }
    std::string N(int n) const { return std::to_string(n); }
};

TEST_P(AnnouncerTest, TheQuestionWithFiguresForTheRegionAndInWordsAloud) {
    const Phrases& p = GetParam();
    LoadAloud("EasyMultiplication");
    // The question comes after the start panel's one second; the extra tenth clears the boundary.
    Run(1.1f);
    std::vector<std::string> announced, spoken;
    for (const Event& event : engine.TakeEvents()) {
        if (event.kind == Event::Kind::Announce) {
            announced.push_back(event.value);
        } else if (event.kind == Event::Kind::Speak) {
            spoken.push_back(event.value);
        }
    }
    const std::string question = q().RandomQuestion->text();
    EXPECT_EQ(announced, Are({QuestionWithFigures(question, p.tongue)}));
    EXPECT_EQ(spoken, Are({QuestionWords(question, p.tongue)}));

    ASSERT_TRUE(Press(RightButton()));
    // For a result of 56 the English text is "Right: fifty-six.", where the live region gets
    // "Right: 56."
    const std::string right = std::string(p.spokenRight) + NumberWords(q().result, p.tongue) + ".";
    EXPECT_EQ(Said(Event::Kind::Speak), Are({right}));
}

TEST_P(AnnouncerTest, NothingIsReadAloudUntilSwitchedOn) {
    LoadAloud("EasyAddition", false);
    Run(1.1f);
    ASSERT_TRUE(Press(RightButton()));
    Run(1.1f);
    EXPECT_TRUE(Said(Event::Kind::Speak).empty());
}

TEST_P(AnnouncerTest, VerdictsPassesLivesAndTheGameOver) {
    const Phrases& p = GetParam();
    LoadAloud("EasyAddition", false);
    Run(1.1f);
    Said();
    const int first = q().result;
    ASSERT_TRUE(Press(RightButton()));
    EXPECT_EQ(Said(), Are({p.right + N(first) + "."}));
    Run(1.1f);
    Said();

    ASSERT_TRUE(Press("Pass Button"));
    // A verdict can be read straight after the press, but a pass is looked for one frame later.
    Frames(1);
    EXPECT_EQ(Said(), Are({p.passed}));
    Run(1.1f);
    ASSERT_TRUE(Press("Pass Button"));
    Run(1.1f);
    Said();
    ASSERT_TRUE(Press("Pass Button"));
    Frames(1);
    EXPECT_EQ(Said(), Are({p.lastPass}));
    Run(1.1f);
    Said();

    for (int wrong = 1; wrong <= 3; ++wrong) {
        const int result = q().result;
        ASSERT_TRUE(Press(WrongButton()));
        const std::string verdict = p.wrong + N(result) + ".";
        // With result 12 the first wrong answer gives "Wrong. The right answer is 12. 2 lives
        // left."; the third adds nothing, because the game over comes as a separate announcement.
        const std::string left = wrong == 1 ? p.twoLives : wrong == 2 ? p.oneLife : "";
        EXPECT_EQ(Said(), Are({verdict + left})) << wrong;
        if (wrong < 3) {
            Run(1.1f);
            Said();
        }
    }
    Run(1.1f);
    EXPECT_EQ(Said(), Are({p.gameOver}));
}

TEST_P(AnnouncerTest, TheTenSecondClockWarnsOnceAndItsEndIsTold) {
    const Phrases& p = GetParam();
    LoadAloud("Easy10Seconds", false);
    Run(1.1f);
    Said();
    Run(7.0f);  // 3.7 seconds left: the clock shows 4
    EXPECT_TRUE(Said().empty());
    Run(0.6f);
    EXPECT_EQ(Said(), Are({p.warning}));
    Run(4.0f);
    // The list is exact, so a second warning in the last seconds would fail here too.
    EXPECT_EQ(Said(), Are({p.timeUp}));
}

TEST_P(AnnouncerTest, TheDuelSaysWhoseVerdictAndWhoWon) {
    const Phrases& p = GetParam();
    LoadAloud("EasyMathDuel", false);
    Run(4.8f);
    Said();
    const int result = q().result;
    // The wrong answer has to come first: it leaves the duel's question open, whereas a right one
    // locks both halves. Its verdict does not give the result away, as the other player can still
    // answer.
    ASSERT_TRUE(Press(WrongButton(2)));
    ASSERT_TRUE(Press(RightButton(1)));
    const bool turkish = p.tongue == Tongue::Turkish;
    EXPECT_EQ(Said(),
              Are({turkish ? "2. Oyuncu: yanlış." : "Player 2: wrong.",
                   (turkish ? "1. Oyuncu: doğru, " : "Player 1: right, ") + N(result) + "."}));
    Run(61.0f);
    const auto said = Said();
    // The minute also covers later events, so the winner is looked for among them. Player 2's
    // wrong answer at zero cost nothing, hence the scores 1 and 0.
    EXPECT_NE(std::find(said.begin(), said.end(), p.duelWinner), said.end());
}

// The strings fill Phrases by position, so a new field needs its text at the same place in both
// rows. The lives' texts begin with a space because they are joined to a finished verdict. The
// language also names the test, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, AnnouncerTest,
    ::testing::Values(Phrases{"English", Tongue::English, "Right: ", "Wrong. The right answer is ",
                              " 2 lives left.", " 1 life left.", "Passed. 2 passes left.",
                              "Passed. No passes left.", "3 seconds left.",
                              "Game over. Right: 1, wrong: 3. New best!",
                              "Time's up. Game over. Right: 0, wrong: 0.",
                              "Player 1 wins. Scores: 1 and 0.", "Right: "},
                      Phrases{"Turkish", Tongue::Turkish, "Doğru: ", "Yanlış. Doğru cevap ",
                              " 2 canın kaldı.", " 1 canın kaldı.",
                              "Pas geçildi. 2 pas hakkın kaldı.",
                              "Pas geçildi. Pas hakkın kalmadı.", "3 saniye kaldı.",
                              "Oyun bitti. Doğru: 1, yanlış: 3. Yeni rekor!",
                              "Süre doldu. Oyun bitti. Doğru: 0, yanlış: 0.",
                              "Kazanan 1. Oyuncu. Puanlar: 1 ve 0.", "Doğru: "}),
    [](const auto& each) { return std::string(each.param.language); });

// In a language the game does not speak, nothing is announced rather than a guess.
TEST(AnnouncerLanguageTest, SaysNothingInALanguageTheGameDoesNotSpeak) {
    platform::Engine engine{scenes::BuildList()};
    platform::SetLanguage(engine.Settings(), "Esperanto");
    // Switched on so that the check for spoken texts below means something.
    engine.Settings().SetInt(kReadAloudKey, 1);
    ASSERT_TRUE(engine.LoadSceneNow(engine.IndexOfScene("EasyAddition")));
    test::RunFor(engine, 2.0f);
    for (const Event& event : engine.TakeEvents()) {
        EXPECT_NE(event.kind, Event::Kind::Announce) << event.value;
        EXPECT_NE(event.kind, Event::Kind::Speak) << event.value;
    }
}

}  // namespace
}  // namespace mathquiz::access
