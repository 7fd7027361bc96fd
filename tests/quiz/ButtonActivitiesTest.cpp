// Switching the answer buttons as a group, and the process-wide flag of the duel.

#include "quiz/ButtonActivities.h"

#include <gtest/gtest.h>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

using ButtonActivitiesTest = test::PlayFixture;

const std::vector<std::string> kDuelButtons{"Guess 1-1", "Guess 1-2", "Guess 1-3", "Guess 1-4",
                                            "Guess 2-1", "Guess 2-2", "Guess 2-3", "Guess 2-4"};

TEST_F(ButtonActivitiesTest, SinglePlayerSwitchesTheAnswerButtonsWithThePassButton) {
    Load("Hard10Seconds");
    Run(1.0f);
    auto* buttons = q().GetComponent<ButtonActivities>();
    for (bool on : {false, true}) {
        on ? buttons->activeButtons() : buttons->disableButtons();
        for (const char* name : {"Guess 1", "Guess 2", "Guess 3", "Guess 4", "Pass Button"}) {
            EXPECT_EQ(Interactable(name), on) << name;
        }
    }
    EXPECT_FALSE(ButtonActivities::buttonControl);  // a single-player scene leaves it alone
}

TEST_F(ButtonActivitiesTest, DuelSwitchesAllEightButtonsAndKeepsTheFlag) {
    Load("HardMathDuel");
    Run(4.0f);
    EXPECT_TRUE(ButtonActivities::buttonControl);  // the start switched them on
    auto* buttons = q().GetComponent<ButtonActivities>();
    for (bool on : {false, true}) {
        on ? buttons->activeButtons() : buttons->disableButtons();
        EXPECT_EQ(ButtonActivities::buttonControl, on);
        for (const std::string& name : kDuelButtons) {
            EXPECT_EQ(Interactable(name), on) << name;
        }
    }
}

TEST_F(ButtonActivitiesTest, DuelStartSwitchesButtonsOnOnlyWhenTheLastDuelLeftThemOff) {
    for (bool leftOn : {false, true}) {
        ButtonActivities::buttonControl = leftOn;
        Load("EasyMathDuel");
        for (platform::Button* button :
             {q().guess2to1, q().guess2to2, q().guess2to3, q().guess2to4}) {
            button->SetInteractable(false);
        }
        Run(4.0f);
        // A flag left on from an earlier duel trusts the buttons to be on already.
        EXPECT_EQ(Interactable("Guess 2-3"), !leftOn) << leftOn;
    }
}

}  // namespace
}  // namespace mathquiz
