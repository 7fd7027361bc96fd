// The animations of the 32 screens: every trigger the game fires on a screen's animator
// leads to a state of it, the duel's countdown keeps time with its sound, and the duel
// result celebrates the winner's half.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "menus/LoadScene.h"
#include "platform/Animator.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "quiz/GameOverPOP.h"
#include "quiz/TestingQuestions.h"
#include "support/PlayFixture.h"

namespace mathquiz::test {
namespace {

// Every trigger fired on the animator so far was taken, or would be taken from the
// state it plays now, into a state the animator has.
void ExpectTriggersLeadToStates(const platform::Animator& animator, std::size_t firstFired,
                                const std::string& where) {
    const auto& fired = animator.firedTriggers();
    for (std::size_t i = firstFired; i < fired.size(); ++i) {
        const platform::AnimatorTransition* t =
            animator.controller.TransitionFor(fired[i], animator.currentState());
        EXPECT_TRUE(t != nullptr && animator.controller.FindState(t->to) != nullptr)
            << where << ": \"" << fired[i] << "\" from \"" << animator.currentState() << "\"";
    }
    EXPECT_NE(animator.controller.FindState(animator.currentState()), nullptr) << where;
}

platform::Animator* TransitionOf(const platform::Engine& engine) {
    platform::Animator* found = nullptr;
    engine.ForEachObject([&found](platform::GameObject& object) {
        if (const auto* load = object.GetComponent<LoadScene>()) {
            found = load->transition;
        }
    });
    return found;
}

std::vector<std::string> ButtonNames(const platform::Engine& engine) {
    std::vector<std::string> names;
    engine.ForEachObject([&names](platform::GameObject& object) {
        if (object.activeInHierarchy() && object.GetComponent<platform::Button>() != nullptr) {
            names.push_back(object.name);
        }
    });
    return names;
}

using SceneAnimations = PlayFixture;

TEST_F(SceneAnimations, EveryTriggerAScreenFiresHasAStateInItsAnimator) {
    std::set<std::string> fired;
    int menus = 0;
    for (int index = 0; index < engine.SceneCount(); ++index) {
        const std::string scene = engine.SceneName(index);
        ASSERT_TRUE(engine.LoadSceneNow(index)) << scene;
        platform::Animator* transition = TransitionOf(engine);
        if (transition == nullptr) {
            continue;  // a play scene: its triggers are the duel results, below
        }
        ++menus;
        // The screen comes in, and the main menu's opening follows after a second.
        Run(1.5f);
        ExpectTriggersLeadToStates(*transition, 0, scene);
        EXPECT_TRUE(transition->pendingTriggers().empty()) << scene;
        fired.insert(transition->firedTriggers().begin(), transition->firedTriggers().end());

        // Every button of the screen, each on a freshly loaded screen.
        for (const std::string& name : ButtonNames(engine)) {
            // A switch pressed before may have hidden buttons (the links' "Hide"): undone,
            // so every button of the screen is there to press.
            engine.Settings().SetInt("hideSocialLinks", 0);
            ASSERT_TRUE(engine.LoadSceneNow(index));
            Run(1.5f);
            platform::Animator* animator = TransitionOf(engine);
            const std::size_t before = animator->firedTriggers().size();
            platform::GameObject* button = engine.Find(name);
            ASSERT_NE(button, nullptr) << scene << ": " << name;
            button->GetComponent<platform::Button>()->Press();
            ExpectTriggersLeadToStates(*animator, before, scene + ", " + name);
            fired.insert(animator->firedTriggers().begin() + static_cast<std::ptrdiff_t>(before),
                         animator->firedTriggers().end());
        }
    }
    EXPECT_EQ(menus, 13);
    EXPECT_EQ(fired,
              (std::set<std::string>{"Start", "MainMenu", "FourOperationMenu", "DifficultMenu",
                                     "SettingsMenu", "HowToPlay", "Records", "PracticeSetup"}));
}

TEST_F(SceneAnimations, DuelResultsCelebrateTheWinnersHalfOrBothForADraw) {
    const struct {
        int score1;
        int score2;
        const char* trigger;
        bool glow1;
        bool glow2;
    } cases[] = {
        {5, 4, "Winner1", true, false},
        {4, 5, "Winner2", false, true},
        {0, 0, "NoWinner", true, true},
    };
    for (const char* scene : {"EasyMathDuel", "MediumMathDuel", "HardMathDuel"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(scene) + " " + c.trigger);
            Load(scene);
            Run(4.5f);
            q().TrueCounter = c.score1;
            q().trueCounter2 = c.score2;
            auto* over = engine.Find("Quiz")->GetComponent<GameOverPOP>();
            over->GameOverDuel();
            Run(0.6f);
            platform::Animator& transition = *over->transition;
            ASSERT_FALSE(transition.firedTriggers().empty());
            EXPECT_EQ(transition.firedTriggers().back(), c.trigger);
            EXPECT_TRUE(transition.pendingTriggers().empty());
            EXPECT_NE(transition.controller.FindState(transition.currentState()), nullptr);
            EXPECT_EQ(engine.Find("Glow 1")->animAlpha > 0.5f, c.glow1);
            EXPECT_EQ(engine.Find("Glow 2")->animAlpha > 0.5f, c.glow2);
            // The result animation settles before the result panel: nothing left to draw.
            Run(3.0f);
            EXPECT_FALSE(transition.WantsFrames());
        }
    }
}

TEST_F(SceneAnimations, DuelCountdownShowsThreeTwoOneWithTheCountdownBeeps) {
    Load("EasyMathDuel");
    const platform::GameObject& count = *engine.Find("Count 1");
    const platform::Label& label = *count.GetComponent<platform::Label>();
    // The first second: the panel is ready, no number yet.
    Run(0.5f);
    EXPECT_FLOAT_EQ(count.animAlpha, 0.0f);
    EXPECT_TRUE(Sounds().empty());
    // The countdown sound and the count start together.
    int frames = 0;
    std::vector<std::string> sounds;
    while (sounds.empty() && frames++ < 120) {
        Frames(1);
        sounds = Sounds();
    }
    ASSERT_EQ(sounds, std::vector<std::string>{"countdown"});
    const struct {
        float after;
        const char* text;
    } beats[] = {{0.3f, "3"}, {1.3f, "2"}, {2.3f, "1"}};
    float at = 0.0f;
    for (const auto& beat : beats) {
        Run(beat.after - at);
        at = beat.after;
        EXPECT_EQ(label.text(), beat.text) << "at " << beat.after;
        EXPECT_EQ(engine.Find("Count 2")->GetComponent<platform::Label>()->text(), beat.text);
        EXPECT_GT(count.animAlpha, 0.9f) << "at " << beat.after;
    }
    // With the fourth beep the panel gives way to the first question.
    Run(3.2f - at);
    EXPECT_FALSE(Shown("Animation Canvas"));
    EXPECT_TRUE(Shown("Original Canvas"));
}

// The window sleeps until the next input while the engine has nothing timed to do: after
// the animations of a screen have played, on a plain question, while paused; it keeps
// drawing while a clock runs or the duel counts down.
TEST_F(SceneAnimations, ScreensAskForFramesOnlyWhileSomethingMoves) {
    const struct {
        const char* scene;
        float after;
        bool pause;
        bool moving;
    } cases[] = {
        {"MainMenu", 3.0f, false, false},       {"Settings", 3.0f, false, false},
        {"EasyAddition", 2.0f, false, false},   {"EasyAddition", 2.0f, true, false},
        {"Easy10Seconds", 2.0f, false, true},   {"Easy10Seconds", 2.0f, true, false},
        {"Easy10Seconds", 14.0f, false, false}, {"EasyMathDuel", 2.0f, false, true},
        {"EasyMathDuel", 30.0f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.after) +
                     (c.pause ? ", paused" : ""));
        engine.SetTimeScale(1.0f);  // the time scale outlives a scene, as a pause left it
        Load(c.scene);
        Run(c.after);
        if (c.pause) {
            ASSERT_TRUE(Press("Pause Button"));
            Run(1.0f);
        }
        EXPECT_EQ(engine.HasTimedWork(), c.moving);
    }
}

}  // namespace
}  // namespace mathquiz::test
