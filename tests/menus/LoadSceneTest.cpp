// Moving between screens: every transition operation's trigger and destination, the
// load a frame after the press, the direct way back, quitting and the main menu's
// opening trigger.

#include "menus/LoadScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "scenes/SceneList.h"

namespace mathquiz {
namespace {

using platform::Event;

// The game's 33 scene names, each scene holding one screen-wide button and a LoadScene
// with its transition animator.
std::vector<platform::SceneDefinition> NavigationScenes() {
    std::vector<platform::SceneDefinition> list = scenes::BuildList();
    for (auto& scene : list) {
        scene.setup = [](platform::Engine& engine) {
            platform::GameObject& screen = engine.CreateObject("Screen");
            screen.rect = {0, 0, platform::kCanvasWidth, platform::kCanvasHeight};
            screen.AddComponent<platform::Button>();
            auto& load = screen.AddComponent<LoadScene>();
            load.transition = &screen.AddComponent<platform::Animator>();
        };
    }
    return list;
}

LoadScene& Navigation(platform::Engine& engine) {
    return *engine.Find("Screen")->GetComponent<LoadScene>();
}

std::vector<Event> EventsOf(platform::Engine& engine, Event::Kind kind) {
    std::vector<Event> found;
    for (Event& event : engine.TakeEvents()) {
        if (event.kind == kind) {
            found.push_back(event);
        }
    }
    return found;
}

TEST(LoadScene, EveryTransitionFiresItsTriggerAndLoadsItsSceneOnALaterFrame) {
    struct Transition {
        void (LoadScene::*operation)();
        const char* name;
        const char* trigger;
        int index;
    };
#define MQ_TRANSITION(op, trigger, index) \
    { &LoadScene::op, #op, trigger, index }
    const Transition transitions[] = {
        MQ_TRANSITION(LoadSettingToMainMenu, "SettingsMenu", 0),
        MQ_TRANSITION(LoadHowToPlayToMainMenu, "HowToPlay", 0),
        MQ_TRANSITION(LoadFourOperationMenuToMainMenu, "FourOperationMenu", 0),
        MQ_TRANSITION(LoadDifficultMenuToMainMenu, "DifficultMenu", 0),
        MQ_TRANSITION(MainMenuToLoadFourOperations, "MainMenu", 1),
        MQ_TRANSITION(AdditionMenuToLoadFourOperations, "DifficultMenu", 1),
        MQ_TRANSITION(LoadAdditionMenuScene, "FourOperationMenu", 2),
        MQ_TRANSITION(EasyAdditionScene, "DifficultMenu", 3),
        MQ_TRANSITION(MediumAdditionScene, "DifficultMenu", 4),
        MQ_TRANSITION(HardAdditionScene, "DifficultMenu", 5),
        MQ_TRANSITION(LoadASubtractionMenuScene, "FourOperationMenu", 6),
        MQ_TRANSITION(EasySubtractionScene, "DifficultMenu", 7),
        MQ_TRANSITION(MediumSubtractionScene, "DifficultMenu", 8),
        MQ_TRANSITION(HardSubtractionScene, "DifficultMenu", 9),
        MQ_TRANSITION(LoadMultiplicationMenuScene, "FourOperationMenu", 10),
        MQ_TRANSITION(EasyMultiplicationScene, "DifficultMenu", 11),
        MQ_TRANSITION(MediumMultiplicationScene, "DifficultMenu", 12),
        MQ_TRANSITION(HardMultiplicationScene, "DifficultMenu", 13),
        MQ_TRANSITION(LoadDivisionMenuScene, "FourOperationMenu", 14),
        MQ_TRANSITION(EasyDivisionScene, "DifficultMenu", 15),
        MQ_TRANSITION(MediumDivisionScene, "DifficultMenu", 16),
        MQ_TRANSITION(HardDivisionScene, "DifficultMenu", 17),
        MQ_TRANSITION(LoadMixedMenuScene, "MainMenu", 18),
        MQ_TRANSITION(EasyMixedScene, "DifficultMenu", 19),
        MQ_TRANSITION(MediumMixedScene, "DifficultMenu", 20),
        MQ_TRANSITION(HardMixedScene, "DifficultMenu", 21),
        MQ_TRANSITION(Load10SecondsMenuScene, "MainMenu", 22),
        MQ_TRANSITION(Easy10SecondsScene, "DifficultMenu", 23),
        MQ_TRANSITION(Medium10SecondsScene, "DifficultMenu", 24),
        MQ_TRANSITION(Hard10SecondsScene, "DifficultMenu", 25),
        MQ_TRANSITION(SettingsScene, "MainMenu", 26),
        MQ_TRANSITION(HowToPlayScene, "MainMenu", 27),
        MQ_TRANSITION(LoadMathDuelScene, "MainMenu", 28),
        MQ_TRANSITION(EasyMathDuelScene, "DifficultMenu", 29),
        MQ_TRANSITION(MediumMathDuelScene, "DifficultMenu", 30),
        MQ_TRANSITION(HardMathDuelScene, "DifficultMenu", 31),
        MQ_TRANSITION(RecordsScene, "MainMenu", 32),
        MQ_TRANSITION(LoadRecordsToMainMenu, "Records", 0),
    };
#undef MQ_TRANSITION
    // The same operation loads the same index from any screen: start from a few.
    for (const int from : {0, 1, 2, 26, 27}) {
        for (const Transition& t : transitions) {
            SCOPED_TRACE(std::string(t.name) + " from index " + std::to_string(from));
            platform::Engine engine(NavigationScenes());
            engine.LoadSceneNow(from);
            LoadScene& load = Navigation(engine);
            const auto operation = t.operation;
            engine.Find("Screen")->GetComponent<platform::Button>()->onClick = [&load, operation] {
                (load.*operation)();
            };
            engine.TakeEvents();

            // The press is delivered at the start of a frame: the trigger fires at once,
            // the scene stays for the rest of that frame.
            engine.QueuePress({540, 960});
            engine.Frame(1 / 60.f);
            const std::vector<Event> first = engine.TakeEvents();
            ASSERT_EQ(first.size(), 1u);
            EXPECT_EQ(first[0].kind, Event::Kind::Trigger);
            EXPECT_EQ(first[0].value, t.trigger);
            EXPECT_EQ(engine.ActiveSceneIndex(), from);

            engine.Frame(1 / 60.f);
            const std::vector<Event> loads = EventsOf(engine, Event::Kind::Load);
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].index, t.index);
            EXPECT_EQ(engine.ActiveSceneIndex(), t.index);
        }
    }
}

TEST(LoadScene, MainSceneWithoutTriggerAndExitQuits) {
    platform::Engine engine(NavigationScenes());
    engine.LoadSceneNow(26);
    engine.TakeEvents();
    Navigation(engine).LoadMainScene();
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.ActiveSceneIndex(), 0);
    EXPECT_TRUE(EventsOf(engine, Event::Kind::Trigger).empty());

    Navigation(engine).ExitGame();
    EXPECT_TRUE(engine.quitRequested());
}

TEST(LoadScene, MainMenuAloneFiresStartOneSecondAfterItStarts) {
    for (int index = 0; index < scenes::kSceneCount; ++index) {
        SCOPED_TRACE(index);
        platform::Engine engine(NavigationScenes());
        engine.LoadSceneNow(index);
        const platform::Animator& animator = *Navigation(engine).transition;
        for (int frame = 0; frame < 50; ++frame) {  // 50 frames of 1/50 s: one second
            EXPECT_TRUE(animator.firedTriggers().empty());
            engine.Frame(1 / 50.f);
        }
        engine.Frame(1 / 50.f);
        const std::vector<std::string> expected =
            index == 0 ? std::vector<std::string>{"Start"} : std::vector<std::string>{};
        EXPECT_EQ(animator.firedTriggers(), expected);
        for (int frame = 0; frame < 100; ++frame) {
            engine.Frame(1 / 50.f);
        }
        EXPECT_EQ(animator.firedTriggers(), expected);
    }
}

TEST(LoadScene, ReturningToTheMainMenuFiresStartAgain) {
    platform::Engine engine(NavigationScenes());
    engine.LoadSceneNow(0);
    Navigation(engine).SettingsScene();
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame(1 / 60.f);
    }
    ASSERT_EQ(engine.ActiveSceneIndex(), 26);
    Navigation(engine).LoadSettingToMainMenu();
    engine.Frame(1 / 60.f);
    ASSERT_EQ(engine.ActiveSceneIndex(), 0);
    for (int frame = 0; frame < 62; ++frame) {
        engine.Frame(1 / 60.f);
    }
    EXPECT_EQ(Navigation(engine).transition->firedTriggers(), std::vector<std::string>{"Start"});
}

}  // namespace
}  // namespace mathquiz
