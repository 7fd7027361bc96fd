// Judging and settling a pressed answer: the single player's right and wrong answers,
// the correct-answer message by language, and the duel's points and penalties.

#include <gtest/gtest.h>

#include "answering/GenerateGuessesList.h"
#include "answering/GetAnswersGuesses.h"
#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

using AnswerCheckingTest = test::PlayFixture;

// Presses answer buttons in loaded scenes and checks what is left behind: counters, score labels,
// sounds, the mark on the question and which buttons still work. In single play a right answer
// locks the buttons for one second, until new choices come; in the duel a wrong answer takes a
// point and leaves the question open, while a right one locks both halves. The tests first run
// past the scene's start, and some then overwrite a result, score or label to make the outcome
// known.
const std::vector<std::string> kSinglePlayerButtons{"Guess 1", "Guess 2", "Guess 3", "Guess 4",
                                                    "Pass Button"};

TEST_F(AnswerCheckingTest, RightAnswerCountsSoundsMarksAndLocksTheButtons) {
    Load("EasyAddition");
    Run(1.0f);
    ASSERT_TRUE(NewChoices());
    ASSERT_TRUE(Press(RightButton()));

    EXPECT_EQ(q().TrueOrFalse, 1);
    EXPECT_EQ(q().TrueCounter, 1);
    EXPECT_EQ(TextOf("Right Count"), "1");
    EXPECT_EQ(TextOf("Wrong Count"), "0");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"right"}));
    EXPECT_TRUE(q().RandomQuestion->text().ends_with("      <sprite=1>"));
    for (const std::string& name : kSinglePlayerButtons) {
        EXPECT_FALSE(Interactable(name)) << name;
    }
    EXPECT_FALSE(Press(WrongButton()));  // the answered question takes no second answer

    // Emptied so that NewChoices can tell a fresh set from the old one. The 59 frames and the one
    // after them make up a second, which pins the change to that very frame.
    ClearChoices();
    Frames(59);
    EXPECT_FALSE(NewChoices());
    Frames(1);  // one second after the answer
    EXPECT_TRUE(NewChoices());
    for (const std::string& name : kSinglePlayerButtons) {
        EXPECT_TRUE(Interactable(name)) << name;
    }
}

TEST_F(AnswerCheckingTest, WrongAnswerCountsAndShowsTheCorrectAnswerForASecond) {
    Load("EasyAddition", "English", /*soundOn=*/false);
    Run(1.0f);
    ASSERT_TRUE(Press(WrongButton()));
    EXPECT_EQ(q().TrueOrFalse, 0);
    EXPECT_EQ(q().WrongCounter, 1);
    EXPECT_EQ(TextOf("Wrong Count"), "1");
    EXPECT_EQ(TextOf("Correct Answer"),
              "The correct answer was " + std::to_string(q().result) + ".");
    EXPECT_TRUE(q().RandomQuestion->text().ends_with("?      <sprite=0>"));
    EXPECT_TRUE(Sounds().empty());  // sound switched off
    Run(1.0f);
    EXPECT_EQ(TextOf("Correct Answer"), "");
}

struct LanguageCase {
    const char* language;
    const char* message;  // nullptr: the label keeps its text
};

// GoogleTest finds this by argument-dependent lookup and prints the language on a failure instead
// of the struct's raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << '"' << c.language << '"';
}

class CorrectAnswerLanguageTest : public test::PlayFixture,
                                  public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CorrectAnswerLanguageTest, MessageFollowsTheStoredLanguage) {
    Load("EasySubtraction", GetParam().language);
    Run(1.0f);
    q().result = 12;
    // The buttons still hold choices for the result that was drawn, so they are made again around
    // 12; otherwise right and wrong would belong to the old question.
    q().GetComponent<GenerateGuessesList>()->generateGuessesList();
    // A marker that shows whether the label was written at all: a language without a message, such
    // as German here, must leave it.
    q().Answers->SetText("kept");
    ASSERT_TRUE(Press(WrongButton()));
    EXPECT_EQ(q().Answers->text(), GetParam().message ? GetParam().message : "kept");
    EXPECT_EQ(q().WrongCounter, 1);  // the rest of the wrong answer happens all the same
}

INSTANTIATE_TEST_SUITE_P(Languages, CorrectAnswerLanguageTest,
                         ::testing::Values(LanguageCase{"Turkish", "Doğru Cevap 12."},
                                           LanguageCase{"English", "The correct answer was 12."},
                                           LanguageCase{"German", nullptr},
                                           LanguageCase{"", nullptr}));

TEST_F(AnswerCheckingTest, PositionOutsideTheFourButtonsIsIgnored) {
    Load("EasyAddition");
    Run(1.0f);
    // Neither verdict value, so a write of 0 or 1 would show.
    q().TrueOrFalse = 7;
    // The positions just outside the valid 0 to 3.
    for (int condition : {-1, 4}) {
        q().GetComponent<GetAnswersGuesses>()->getAnswersGuesses(condition);
    }
    EXPECT_EQ(q().TrueOrFalse, 7);
    EXPECT_EQ(q().WrongCounter + q().TrueCounter, 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(AnswerCheckingTest, DuelWrongAnswersCostAPointNeverBelowZeroAndKeepTheQuestionOpen) {
    Load("EasyMathDuel");
    Run(4.5f);  // past the start and the "60" band
    // Empties the sounds of the start, so the list below holds those of the three wrong answers
    // alone.
    Sounds();
    ASSERT_TRUE(Press(WrongButton(1)));
    EXPECT_EQ(q().TrueCounter, 0);
    EXPECT_EQ(TextOf("Score 1"), "0");

    EXPECT_TRUE(q().RandomQuestion->text().ends_with("<sprite=0>"));
    // Replaces player 1's marked question, so a rewrite caused by player 2's answers would be
    // seen.
    q().RandomQuestion->SetText("player 1's");
    // Two wrong answers take 5 to 3, whereas player 1's score of 0 had nothing to lose.
    // WrongCounter takes no part in the duel's penalties.
    q().trueCounter2 = 5;
    ASSERT_TRUE(Press(WrongButton(2)));
    ASSERT_TRUE(Press(WrongButton(2)));
    EXPECT_EQ(q().trueCounter2, 3);
    EXPECT_EQ(TextOf("Score 2"), "3");
    EXPECT_EQ(q().WrongCounter, 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"wrong", "wrong", "wrong"}));
    // Only player 2's question shows the wrong mark; the question is still open.
    EXPECT_TRUE(q().randomQuestion2->text().ends_with("<sprite=0>"));
    EXPECT_EQ(q().RandomQuestion->text(), "player 1's");
    EXPECT_TRUE(Interactable(RightButton(1)));
    EXPECT_TRUE(Interactable(RightButton(2)));
}

TEST_F(AnswerCheckingTest, DuelRightAnswerEndsTheQuestionForBothPlayers) {
    Load("MediumMathDuel");
    Run(4.5f);
    ASSERT_TRUE(Press(RightButton(2)));
    EXPECT_EQ(q().trueCounter2, 1);
    EXPECT_EQ(TextOf("Score 2"), "1");
    // The shared flag and the eight buttons close together, so player 1's right answer after this
    // is refused and scores nothing.
    EXPECT_FALSE(ButtonActivities::buttonControl);
    for (int player : {1, 2}) {
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_FALSE(Interactable(Button(slot, player))) << Button(slot, player);
        }
    }
    EXPECT_FALSE(Press(RightButton(1)));
    EXPECT_EQ(q().TrueCounter, 0);
    Run(1.0f);
    EXPECT_TRUE(ButtonActivities::buttonControl);
    EXPECT_TRUE(Interactable(RightButton(1)));
}

}  // namespace
}  // namespace mathquiz
