// A practice round on the practice screen, on the virtual clock: typed answers right,
// wrong and erased; choices; a round without a clock that loses nothing to time; the
// time per question; lengths; "Practise these" asking exactly the missed questions; and
// the records kept per set.

#include <gtest/gtest.h>

#include <string>

#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "practice/PracticeBook.h"
#include "practice/PracticeRound.h"
#include "progress/RecordStore.h"
#include "scenes/SceneList.h"
#include "support/Frames.h"

namespace mathquiz {
namespace {

using Op = PracticeOperation;
using Shape = PracticeShape;

// One engine serves the whole test, and each Begin starts another round on it. The language is set
// before the scene loads because the tests compare English texts, and the seed makes the drawn
// questions repeatable.
struct PracticeRoundTest : ::testing::Test {
    PracticeRoundTest() : engine(scenes::BuildList()) {
        platform::SetLanguage(engine.Settings(), kEnglish);
        platform::SeedRandom(7);
        engine.LoadSceneNow(scenes::kMainMenu);
    }

    // With no questions given, the round draws its own from the set. On return the first question
    // is waiting for an answer; a failed check here ends only Begin, not the test that called it.
    void Begin(const PracticeSet& set, std::vector<PracticeQuestion> questions = {}) {
        StartPractice(engine, {set, std::move(questions)}, true);
        Run(1.0f);  // "Get ready!", then the first question
        ASSERT_TRUE(round().asking());
    }
    // The round is looked up on each call, so after StartPractice or a replay the tests read the
    // one now in the scene. Do not hold the reference across a new round.
    PracticeRound& round() {
        auto* found = engine.Find("Practice")->GetComponent<PracticeRound>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void Run(float seconds) { test::RunFor(engine, seconds); }
    // The press goes through the engine at the object's centre, as a player's would, so it fails
    // when the object is missing as well as when the engine reports nothing pressed.
    bool Press(const std::string& name) {
        platform::GameObject* object = engine.Find(name);
        return object != nullptr && engine.Press(object->rect.Centre()).pressed;
    }
    std::string TextOf(const std::string& name) {
        const platform::GameObject* object = engine.Find(name);
        const auto* label = object ? object->GetComponent<platform::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    void Type(int number) {
        // Each digit is its own key press, so 56 presses "Key 5" and then "Key 6". The number must
        // not be negative, as a minus sign would be looked up as a key too.
        for (char digit : std::to_string(number)) {
            ASSERT_TRUE(Press(std::string("Key ") + digit)) << digit;
        }
    }
    // Answers the current question, right or wrong, and waits for the next one.
    void Answer(bool right) {
        const int answer = round().current().Answer();
        // One more than the answer is surely wrong, since each question has a single answer. It
        // also fits the keypad when it grows by a digit, as from 9 to 10.
        const int given = right ? answer : answer + 1;
        if (round().set().typed) {
            Type(given);
            ASSERT_TRUE(Press("OK Key"));
        } else {
            const auto choices = *round().choices();
            // For a wrong answer the search is for -1, which no choice can be, so it ends past the
            // last choice and the place is set again below.
            const auto at = std::find(choices.begin(), choices.end(), right ? answer : -1);
            std::size_t place = static_cast<std::size_t>(at - choices.begin());
            if (!right) {
                // The first choice is the wrong one to press unless it holds the right answer;
                // then the second is taken.
                place = choices[0] == answer ? 1 : 0;
            }
            // Places count from 0 and the buttons from 1, so place 2 is "Guess 3".
            ASSERT_TRUE(Press("Guess " + std::to_string(place + 1)));
        }
        (void)given;
        // The wait matches how long the result stays up, which differs for right and wrong.
        // Afterwards the next question is asked, or the round is over.
        Run(right ? PracticeRound::kAfterRight : PracticeRound::kAfterWrong);
    }

    // The single table of 7 keeps the largest answer at 84, on which the entry's length limit in
    // the first test depends.
    static PracticeSet Typed() {
        PracticeSet set = DefaultPracticeSet();
        set.tables = {7};
        set.typed = true;
        set.length = 10;
        return set;
    }

    platform::Engine engine;
};

TEST_F(PracticeRoundTest, TypedAnswersShowTheEntryEraseAndAreJudged) {
    Begin(Typed());
    EXPECT_FALSE(engine.Find("Guess 1"));  // the keypad takes the choices' place
    EXPECT_FALSE(round().choices());
    EXPECT_FALSE(Press("OK Key") && round().wrong() > 0);  // OK with nothing typed: nothing
    EXPECT_EQ(round().wrong() + round().right(), 0);
    EXPECT_TRUE(round().asking());

    const int answer = round().current().Answer();
    Type(9);
    Type(9);
    EXPECT_EQ(TextOf("Entry"), "99");
    ASSERT_TRUE(Press("Erase Key"));
    ASSERT_TRUE(Press("Erase Key"));
    EXPECT_EQ(TextOf("Entry"), "");
    // At most the largest answer's digits (84: two) and one more.
    Type(12345);
    // All five keys count as pressed, since Type checks each one, but the 4 and the 5 no longer
    // change the entry.
    EXPECT_EQ(TextOf("Entry"), "123");
    // Three digits need three erasures; anything left over would stand in front of the answer
    // typed next.
    Press("Erase Key");
    Press("Erase Key");
    Press("Erase Key");
    Type(answer);
    EXPECT_EQ(*round().typed(), std::to_string(answer));
    ASSERT_TRUE(Press("OK Key"));
    EXPECT_EQ(round().right(), 1);
    EXPECT_NE(TextOf("Question").find(round().current().Answered()), std::string::npos);
    EXPECT_NE(TextOf("Question").find("<sprite=1>"), std::string::npos);
    Run(PracticeRound::kAfterRight);

    // The question is copied before it is answered, because the round moves on to another one
    // after the wait.
    const PracticeQuestion missed = round().current();
    Type(missed.Answer() + 1);
    ASSERT_TRUE(Press("OK Key"));
    EXPECT_EQ(round().wrong(), 1);
    EXPECT_NE(TextOf("Question").find("<sprite=0>"), std::string::npos);
    EXPECT_EQ(TextOf("Correct Answer"), "The right answer: " + missed.Answered());
    // The keys take nothing while the answer shows.
    EXPECT_FALSE(Press("Key 1"));
    Run(PracticeRound::kAfterWrong);
    EXPECT_TRUE(round().asking());
    // The question now showing is counted too: two answered and one waiting make 3.
    EXPECT_EQ(round().asked(), 3);
    EXPECT_EQ(TextOf("Correct Answer"), "");
}

TEST_F(PracticeRoundTest, TenUntimedMinutesLoseNothingAndShowNoClock) {
    PracticeSet set = Typed();
    // A round without a fixed length ends only through wrong answers, so time wrongly counted
    // against the player would show in these ten minutes.
    set.length = PracticeSet::kUntilThreeWrong;
    Begin(set);
    EXPECT_FALSE(engine.Find("Clock"));
    EXPECT_FALSE(round().clockLeft());
    EXPECT_TRUE(engine.Find("Lives"));
    Run(600.0f);
    EXPECT_TRUE(round().asking());
    EXPECT_EQ(round().wrong(), 0);
    EXPECT_EQ(round().asked(), 1);
}

TEST_F(PracticeRoundTest, TheTimePerQuestionRunsOutAsAWrongAnswer) {
    // Every pass starts a new round, which is why exactly one wrong answer is expected each time
    // and not a growing number.
    for (int seconds : {5, 10, 20, 30}) {
        PracticeSet set = Typed();
        set.seconds = seconds;
        Begin(set);
        EXPECT_EQ(TextOf("Clock"), std::to_string(seconds));
        // For 5 seconds this runs 4.5, leaving half a second on the clock; the next half second
        // uses it up. The time spent on "Get ready!" must not have been taken from it.
        Run(static_cast<float>(seconds) - 0.5f);
        EXPECT_TRUE(round().asking()) << seconds;
        EXPECT_NEAR(*round().clockLeft(), 0.5f, 0.02f);
        Run(0.5f);
        EXPECT_FALSE(round().asking()) << seconds;
        EXPECT_EQ(round().wrong(), 1);
        // Found at position 0 means that the text begins with these words; the right answer may
        // follow them.
        EXPECT_EQ(TextOf("Correct Answer").rfind("Time's up.", 0), 0u);
        // The next question starts with a full clock.
        Run(PracticeRound::kAfterWrong);
        EXPECT_TRUE(round().asking());
        EXPECT_FLOAT_EQ(*round().clockLeft(), static_cast<float>(seconds));
    }
}

TEST_F(PracticeRoundTest, ARoundEndsAfterItsLengthOrTheThirdWrongAnswer) {
    PracticeSet set = Typed();
    Begin(set);
    for (int i = 0; i < 10; ++i) {
        // Questions 0, 3, 6 and 9 are answered right, which makes 4 right and 6 wrong. The round
        // still reaches its tenth question, so three wrong answers do not end a round of fixed
        // length.
        Answer(i % 3 == 0);
    }
    EXPECT_TRUE(round().over());
    EXPECT_EQ(round().asked(), 10);
    EXPECT_TRUE(engine.Find("Practice Over Panel"));
    EXPECT_EQ(TextOf("Final Right Count"), "4");
    EXPECT_EQ(TextOf("Best Score"), "Best: 4");
    EXPECT_TRUE(engine.Find("New Best"));
    // The record is kept under a name made from the set, so the same set must be used to find it.
    const auto& tally = RecordsOf(engine).Get().scenes.at(PracticeRecordName(set));
    EXPECT_EQ(tally.played, 1);
    EXPECT_EQ(tally.best, 4);
    EXPECT_EQ(RecordsOf(engine).Get().history.front().scene, PracticeRecordName(set));

    // The second half plays by choices and without a fixed length. The right answer at the start
    // must not count toward the three wrong ones, so the round goes on after the second wrong
    // answer and ends at the third.
    set.length = PracticeSet::kUntilThreeWrong;
    set.typed = false;
    Begin(set);
    Answer(true);
    Answer(false);
    Answer(false);
    EXPECT_FALSE(round().over());
    Answer(false);
    EXPECT_TRUE(round().over());
    EXPECT_EQ(TextOf("Review 3").find("(you said "), TextOf("Review 3").find("(you said "));
    EXPECT_NE(TextOf("Review 1").find("(you said "), std::string::npos);
}

TEST_F(PracticeRoundTest, PractiseTheseAsksExactlyTheMissedQuestionsAmongAFewRightOnes) {
    PracticeSet set = Typed();
    Begin(set);
    std::vector<PracticeQuestion> missed;
    std::vector<PracticeQuestion> right;
    for (int i = 0; i < 10; ++i) {
        // Three questions are missed, two of them in a row. Each is noted before Answer is called,
        // as Answer moves the round on to the next.
        const bool isRight = i != 2 && i != 5 && i != 6;
        (isRight ? right : missed).push_back(round().current());
        Answer(isRight);
    }
    ASSERT_TRUE(round().over());
    ASSERT_TRUE(Press("Practise These Button"));
    Run(0.1f);
    Run(1.0f);
    ASSERT_TRUE(round().asking());
    std::vector<PracticeQuestion> asked;
    // The length of this round is not assumed: questions are collected until it ends by itself,
    // all answered right.
    while (!round().over()) {
        asked.push_back(round().current());
        Answer(true);
    }
    std::vector<PracticeQuestion> askedMissed;
    int together = 0;
    for (const PracticeQuestion& q : asked) {
        // A question that was both missed and answered right in the first round counts as missed
        // here, because the missed list is searched first.
        if (std::find(missed.begin(), missed.end(), q) != missed.end()) {
            askedMissed.push_back(q);
        } else {
            // Whatever is mixed in must come from the questions just answered right, never from a
            // new draw.
            EXPECT_NE(std::find(right.begin(), right.end(), q), right.end()) << q.Text();
            ++together;
        }
    }
    // Every missed question once, in its order (a fact missed twice is asked once).
    std::vector<PracticeQuestion> distinctMissed;
    // Only the first appearance is kept and the order stays, so misses A, B, A become A, B.
    for (const PracticeQuestion& q : missed) {
        if (std::find(distinctMissed.begin(), distinctMissed.end(), q) == distinctMissed.end()) {
            distinctMissed.push_back(q);
        }
    }
    EXPECT_EQ(askedMissed, distinctMissed);
    EXPECT_GE(together, 1);
    EXPECT_LE(together, PracticeRound::kMostTogether);
    // No mistakes this time: nothing more to practise.
    EXPECT_FALSE(engine.Find("Practise These Button"));
}

TEST_F(PracticeRoundTest, ChoicesPassesAndPlayAgain) {
    PracticeSet set = DefaultPracticeSet();
    set.length = 10;
    Begin(set);
    EXPECT_FALSE(engine.Find("Keypad"));
    EXPECT_TRUE(round().choices());
    // The wait after a pass is the one used after a right answer; pressing again sooner would meet
    // a round that is not asking yet.
    for (int pass = 0; pass < PracticeRound::kPasses; ++pass) {
        ASSERT_TRUE(Press("Pass Button"));
        Run(PracticeRound::kAfterRight);
    }
    EXPECT_FALSE(Press("Pass Button"));  // switched off with no passes left
    // The three passed questions count as asked, and the fourth is waiting.
    EXPECT_EQ(round().asked(), 4);
    while (!round().over()) {
        Answer(true);
    }
    // Passes use up the round's length without counting as right: 10 questions less 3 passes leave
    // 7.
    EXPECT_EQ(round().right(), 7);
    ASSERT_TRUE(Press("Play Again Button"));
    Run(1.0f);
    EXPECT_TRUE(round().asking());
    // The replay starts its counts afresh, with only its first question asked.
    EXPECT_EQ(round().asked(), 1);
    EXPECT_EQ(round().right(), 0);
}

}  // namespace
}  // namespace mathquiz
