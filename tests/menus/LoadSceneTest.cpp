// Moving between screens: every transition operation's trigger, destination and the
// destination's build index, the load a frame after the press, the direct way back,
// quitting and the main menu's opening trigger.

#include "menus/LoadScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "scenes/SceneList.h"
#include "support/Screens.h"

namespace mathquiz {
namespace {

using platform::Event;
using test::OpenScreen;

// The game's 33 scene names, each scene holding one screen-wide button and a LoadScene
// with its transition animator.
std::vector<platform::SceneDefinition> NavigationScenes() {
    std::vector<platform::SceneDefinition> list = scenes::BuildList();
    for (auto& scene : list) {
        // Only the setup is replaced. Names and order still come from the game's build list, so
        // the indexes checked below are the real ones.
        scene.setup = [](platform::Engine& engine) {
            platform::GameObject& screen = engine.CreateObject("Screen");
            // The button fills the screen, so the press at its centre, 540 and 960, is sure to hit
            // it.
            screen.rect = {0, 0, 1080, 1920};
            screen.AddComponent<platform::Button>();
            auto& load = screen.AddComponent<LoadScene>();
            load.transition = &screen.AddComponent<platform::Animator>();
        };
    }
    return list;
}

// Looks the object up at each call. Every scene builds its own Screen, so a reference obtained
// before a load must not be used after it.
LoadScene& Navigation(platform::Engine& engine) {
    return *engine.Find("Screen")->GetComponent<LoadScene>();
}

// Takes the whole waiting batch and keeps one kind. Events of other kinds are dropped with the
// batch, so a test that needs two kinds at the same moment has to take the events once and sort
// them itself.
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
        const char* screen;  // the screen it leads to
        int index;           // that screen's build index, fixed by the game's rules
    };
// Makes the member pointer and the printed name from the same word, so a failure message cannot
// name a different operation from the one that ran.
#define MQ_TRANSITION(op, trigger, screen, index) \
    { &LoadScene::op, #op, trigger, screen, index }
    // The trigger belongs to the screen being left, not to the destination: EasyAdditionScene
    // fires DifficultMenu and leads to EasyAddition. Between them the rows reach every index from
    // 0 to 32.
    const Transition transitions[] = {
        MQ_TRANSITION(LoadSettingToMainMenu, "SettingsMenu", "MainMenu", 0),
        MQ_TRANSITION(LoadHowToPlayToMainMenu, "HowToPlay", "MainMenu", 0),
        MQ_TRANSITION(LoadFourOperationMenuToMainMenu, "FourOperationMenu", "MainMenu", 0),
        MQ_TRANSITION(LoadDifficultMenuToMainMenu, "DifficultMenu", "MainMenu", 0),
        MQ_TRANSITION(MainMenuToLoadFourOperations, "MainMenu", "FourOperations", 1),
        MQ_TRANSITION(AdditionMenuToLoadFourOperations, "DifficultMenu", "FourOperations", 1),
        MQ_TRANSITION(LoadAdditionMenuScene, "FourOperationMenu", "AdditionMenu", 2),
        MQ_TRANSITION(EasyAdditionScene, "DifficultMenu", "EasyAddition", 3),
        MQ_TRANSITION(MediumAdditionScene, "DifficultMenu", "MediumAddition", 4),
        MQ_TRANSITION(HardAdditionScene, "DifficultMenu", "HardAddition", 5),
        MQ_TRANSITION(LoadASubtractionMenuScene, "FourOperationMenu", "SubtractionMenu", 6),
        MQ_TRANSITION(EasySubtractionScene, "DifficultMenu", "EasySubtraction", 7),
        MQ_TRANSITION(MediumSubtractionScene, "DifficultMenu", "MediumSubtraction", 8),
        MQ_TRANSITION(HardSubtractionScene, "DifficultMenu", "HardSubtraction", 9),
        MQ_TRANSITION(LoadMultiplicationMenuScene, "FourOperationMenu", "MultiplicationMenu", 10),
        MQ_TRANSITION(EasyMultiplicationScene, "DifficultMenu", "EasyMultiplication", 11),
        MQ_TRANSITION(MediumMultiplicationScene, "DifficultMenu", "MediumMultiplication", 12),
        MQ_TRANSITION(HardMultiplicationScene, "DifficultMenu", "HardMultiplication", 13),
        MQ_TRANSITION(LoadDivisionMenuScene, "FourOperationMenu", "DivisionMenu", 14),
        MQ_TRANSITION(EasyDivisionScene, "DifficultMenu", "EasyDivision", 15),
        MQ_TRANSITION(MediumDivisionScene, "DifficultMenu", "MediumDivision", 16),
        MQ_TRANSITION(HardDivisionScene, "DifficultMenu", "HardDivision", 17),
        MQ_TRANSITION(LoadMixedMenuScene, "MainMenu", "MixedMenu", 18),
        MQ_TRANSITION(EasyMixedScene, "DifficultMenu", "EasyMixed", 19),
        MQ_TRANSITION(MediumMixedScene, "DifficultMenu", "MediumMixed", 20),
        MQ_TRANSITION(HardMixedScene, "DifficultMenu", "HardMixed", 21),
        MQ_TRANSITION(Load10SecondsMenuScene, "MainMenu", "TenSecondsMenu", 22),
        MQ_TRANSITION(Easy10SecondsScene, "DifficultMenu", "Easy10Seconds", 23),
        MQ_TRANSITION(Medium10SecondsScene, "DifficultMenu", "Medium10Seconds", 24),
        MQ_TRANSITION(Hard10SecondsScene, "DifficultMenu", "Hard10Seconds", 25),
        MQ_TRANSITION(SettingsScene, "MainMenu", "Settings", 26),
        MQ_TRANSITION(HowToPlayScene, "MainMenu", "HowToPlayScreen", 27),
        MQ_TRANSITION(LoadMathDuelScene, "MainMenu", "DuelMenu", 28),
        MQ_TRANSITION(EasyMathDuelScene, "DifficultMenu", "EasyMathDuel", 29),
        MQ_TRANSITION(MediumMathDuelScene, "DifficultMenu", "MediumMathDuel", 30),
        MQ_TRANSITION(HardMathDuelScene, "DifficultMenu", "HardMathDuel", 31),
        MQ_TRANSITION(RecordsScene, "MainMenu", "Records", 32),
        MQ_TRANSITION(LoadRecordsToMainMenu, "Records", "MainMenu", 0),
    };
#undef MQ_TRANSITION
    // The same operation loads the same screen from any screen: start from a few.
    for (const std::string from :
         {"MainMenu", "FourOperations", "AdditionMenu", "Settings", "HowToPlayScreen"}) {
        for (const Transition& t : transitions) {
            SCOPED_TRACE(std::string(t.name) + " from " + from);
            // A new engine for each pair, so no scene, event or pending load is left over from the
            // row before.
            platform::Engine engine(NavigationScenes());
            OpenScreen(engine, from);
            LoadScene& load = Navigation(engine);
            const auto operation = t.operation;
            // Runs the operation from a button, as in play, so it starts inside a frame. Calling
            // it directly would not show that the load waits for the next frame.
            engine.Find("Screen")->GetComponent<platform::Button>()->onClick = [&load, operation] {
                (load.*operation)();
            };
            // Drops the events from opening the screen; the count of 1 below depends on it.
            engine.TakeEvents();

            // The press is delivered at the start of a frame: the trigger fires at once,
            // the scene stays for the rest of that frame.
            engine.QueuePress({540, 960});
            engine.Frame(1 / 60.f);
            const std::vector<Event> first = engine.TakeEvents();
            // Exactly one event means the trigger fired once and no load slipped into the same
            // frame.
            ASSERT_EQ(first.size(), 1u);
            EXPECT_EQ(first[0].kind, Event::Kind::Trigger);
            EXPECT_EQ(first[0].value, t.trigger);
            EXPECT_EQ(engine.ActiveSceneName(), from);

            engine.Frame(1 / 60.f);
            const std::vector<Event> loads = EventsOf(engine, Event::Kind::Load);
            ASSERT_EQ(loads.size(), 1u);
            // The index is checked against the rules and the name against the build list. If a
            // scene were moved in the list, one of the two would fail even though the right screen
            // might still open.
            EXPECT_EQ(loads[0].index, t.index);
            EXPECT_EQ(engine.SceneName(loads[0].index), t.screen);
            EXPECT_EQ(engine.ActiveSceneName(), t.screen);
        }
    }
}

// Covers the direct way back, which loads without an animation trigger, and then quitting from the
// main menu.
TEST(LoadScene, MainSceneWithoutTriggerAndExitQuits) {
    platform::Engine engine(NavigationScenes());
    OpenScreen(engine, "Settings");
    engine.TakeEvents();
    Navigation(engine).LoadMainScene();
    // The call was made between frames, so a single frame is enough to carry out the load.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(EventsOf(engine, Event::Kind::Trigger).empty());

    // Navigation is asked again because the main menu has a Screen object of its own.
    Navigation(engine).ExitGame();
    EXPECT_TRUE(engine.quitRequested());
}

// Goes through every scene in the build list, so a screen that wrongly fires the opening trigger
// is caught as well as a main menu that does not.
TEST(LoadScene, MainMenuAloneFiresStartOneSecondAfterItStarts) {
    for (int index = 0; index < scenes::kSceneCount; ++index) {
        platform::Engine engine(NavigationScenes());
        engine.LoadSceneNow(index);
        SCOPED_TRACE(engine.ActiveSceneName());
        const platform::Animator& animator = *Navigation(engine).transition;
        // Each check comes before its frame, so the last one sees 49 frames, or 0.98 seconds.
        for (int frame = 0; frame < 50; ++frame) {  // 50 frames of 1/50 s: one second
            EXPECT_TRUE(animator.firedTriggers().empty());
            engine.Frame(1 / 50.f);
        }
        // The extra frame leaves room for rounding: fifty additions of 1/50 may end just short of
        // one second, so the trigger may come on frame 50 or 51.
        engine.Frame(1 / 50.f);
        const std::vector<std::string> expected = engine.ActiveSceneName() == "MainMenu"
                                                      ? std::vector<std::string>{"Start"}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(animator.firedTriggers(), expected);
        // Two more seconds show that the trigger is not repeated.
        for (int frame = 0; frame < 100; ++frame) {
            engine.Frame(1 / 50.f);
        }
        EXPECT_EQ(animator.firedTriggers(), expected);
    }
}

// Leaves the main menu and comes back, to show that the one-second wait belongs to each opening of
// the scene and not to the program's first start.
TEST(LoadScene, ReturningToTheMainMenuFiresStartAgain) {
    platform::Engine engine(NavigationScenes());
    OpenScreen(engine, "MainMenu");
    Navigation(engine).SettingsScene();
    // Two seconds, longer than the opening delay, so a wait left over from the first main menu
    // would have run out before the return.
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame(1 / 60.f);
    }
    ASSERT_EQ(engine.ActiveSceneName(), "Settings");
    Navigation(engine).LoadSettingToMainMenu();
    engine.Frame(1 / 60.f);
    ASSERT_EQ(engine.ActiveSceneName(), "MainMenu");
    // At 60 frames a second this is about 1.03 seconds, just past the delay.
    for (int frame = 0; frame < 62; ++frame) {
        engine.Frame(1 / 60.f);
    }
    // The animator is looked up after the return, so the list belongs to the newly opened menu and
    // must hold a single Start.
    EXPECT_EQ(Navigation(engine).transition->firedTriggers(), std::vector<std::string>{"Start"});
}

}  // namespace
}  // namespace mathquiz
