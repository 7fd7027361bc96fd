// The four answer choices: the shuffle of their places, the narrow and the wide rule for
// distractors, which scenes use which, and the copy onto player 2's labels.

#include "answering/GenerateGuessesList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Random.h"
#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

using GenerateGuessesListTest = test::PlayFixture;

std::vector<std::string> Texts(const std::array<platform::Label*, 4>& labels) {
    std::vector<std::string> texts;
    for (const platform::Label* label : labels) {
        texts.push_back(label->text());
    }
    return texts;
}

TEST_F(GenerateGuessesListTest, NarrowRuleRedrawsRepeatsAndPlacesByTheShuffledList) {
    Load("EasyMathDuel");
    TestingQuestions& g = q();
    g.result = 0;
    platform::ScriptedDraws draws({
        1, 1, 3,  0,  // shuffle: 0123 -> 1023 -> 1023 -> 1032 -> 2031
        6, 8, -3,     // first distractor
        7, 7, 0,      // equals the result: drawn again
        6, 7, -3,     // equals the first distractor: drawn again
        7, 8, 7,      // second distractor
        6, 7, -6,     // third distractor
    });
    g.GetComponent<GenerateGuessesList>()->generateGuessesList();

    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(g.GuessList, (std::array<int, 4>{2, 0, 3, 1}));
    EXPECT_EQ(g.randomResultList, (std::array<int, 4>{0, -3, 7, -6}));
    // The candidate range is result - s up to result + t, t excluded.
    EXPECT_EQ(draws.asked()[6].low, -6);
    EXPECT_EQ(draws.asked()[6].high, 8);
    const std::vector<std::string> shown{"-3", "-6", "0", "7"};
    EXPECT_EQ(Texts(g.Guesses), shown);
    EXPECT_EQ(Texts(g.Guesses2), shown);  // player 2 reads the same choices in the same places
}

TEST_F(GenerateGuessesListTest, WideRuleDrawsMultiplesOfTenFromItsTable) {
    Load("HardAddition");
    TestingQuestions& g = q();
    g.result = 35;
    platform::ScriptedDraws draws({
        0, 1, 2, 3,  // shuffle leaves 0123
        0, 16, 15,   // entry 15: 35 + 80
        2, 13, 2,    // entry 2: 35 - 30
        1, 16, 15,   // entry 15 again: drawn again
        0, 13, 8,    // entry 8: 35 + 10
    });
    g.GetComponent<GenerateGuessesList>()->generateGuessesList();

    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(g.SpecialList[0], 25);
    EXPECT_EQ(g.SpecialList[7], -45);
    EXPECT_EQ(g.SpecialList[8], 45);
    EXPECT_EQ(g.SpecialList[16], 125);  // in the table, never drawn
    EXPECT_EQ(g.randomResultList, (std::array<int, 4>{35, 115, 5, 45}));
    EXPECT_EQ(Texts(g.Guesses), (std::vector<std::string>{"35", "115", "5", "45"}));
}

struct RuleCase {
    const char* scene;
    int operation;  // CheckFunctionNumber
    bool wide;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.scene << " operation " << c.operation;
}

class DistractorRuleTest : public test::PlayFixture,
                           public ::testing::WithParamInterface<RuleCase> {};

TEST_P(DistractorRuleTest, SceneAndOperationChooseTheRule) {
    const RuleCase c = GetParam();
    Load(c.scene);
    q().result = 40;
    q().CheckFunctionNumber = c.operation;
    // A script that fits only the expected rule: the other one throws.
    std::vector<int> script{0, 1, 2, 3};
    const std::vector<int> narrow{6, 7, 41, 6, 7, 42, 6, 7, 43};
    const std::vector<int> wide{0, 13, 0, 0, 13, 1, 0, 13, 2};
    const auto& rule = c.wide ? wide : narrow;
    script.insert(script.end(), rule.begin(), rule.end());
    platform::ScriptedDraws draws(script);
    EXPECT_NO_THROW(q().GetComponent<GenerateGuessesList>()->generateGuessesList());
    EXPECT_EQ(draws.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DistractorRuleTest,
    ::testing::Values(RuleCase{"HardAddition", 0, true}, RuleCase{"HardSubtraction", 0, true},
                      RuleCase{"HardMultiplication", 0, true}, RuleCase{"HardMixed", 2, true},
                      RuleCase{"Hard10Seconds", 3, true}, RuleCase{"HardMathDuel", 4, true},
                      RuleCase{"HardMixed", 5, false}, RuleCase{"HardMathDuel", 5, false},
                      RuleCase{"HardDivision", 0, false}, RuleCase{"MediumAddition", 0, false},
                      RuleCase{"EasyMixed", 2, false}));

TEST_F(GenerateGuessesListTest, ManyQuestionsGiveDistinctChoicesAndTheAnswerEverywhere) {
    Load("EasyAddition");
    platform::SeedRandom(7);
    std::set<int> places;
    for (int round = 0; round < 200; ++round) {
        q().result = round % 9;  // small results reach negative distractors
        q().GetComponent<GenerateGuessesList>()->generateGuessesList();
        const auto& values = q().randomResultList;
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 4u);
        for (int v : values) {
            EXPECT_LE(std::abs(v - q().result), 7);
        }
        places.insert(q().GuessList[0]);
        EXPECT_EQ(q().Guesses[static_cast<std::size_t>(q().GuessList[0])]->text(),
                  std::to_string(q().result));
    }
    EXPECT_EQ(places.size(), 4u);
}

}  // namespace
}  // namespace mathquiz
