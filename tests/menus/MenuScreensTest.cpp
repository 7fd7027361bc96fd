// The menu screens as the player meets them: the named buttons lead everywhere and
// back, the main menu alone opens with "Start", the settings screen's switches, language
// choice, links and note, the settings kept between runs, and the layout rules (big
// buttons, readable captions, every text in both languages).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "menus/DontDestroy.h"
#include "menus/Languages.h"
#include "menus/LoadScene.h"
#include "menus/LocalizedText.h"
#include "platform/Animator.h"
#include "platform/ColorContrast.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/FileSettingsStore.h"
#include "platform/Media.h"
#include "scenes/SceneList.h"
#include "support/Frames.h"
#include "support/GrownUpGate.h"
#include "support/MenuRoutes.h"
#include "support/Screens.h"
#include "support/ViewSizes.h"

namespace mathquiz {
namespace {

using platform::Engine;
using platform::Event;
using platform::GameObject;
using test::OpenScreen;

using test::kFrame;
using test::RunFor;

// The records screen writes its table and recent games itself, in the current language
// (its own tests read them in both).
bool WrittenByTheRecordsBoard(const GameObject& object) {
    // The walk starts at the parent, so the board object itself does not count as its own content.
    // Depth below the board does not matter, and once the nearest board is found the name prefix
    // decides alone. Another label under a board must still carry both languages.
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        if (up->name == "Records Board" || up->name == "Records Recent") {
            return object.name.starts_with("Best ") || object.name.starts_with("Recent ") ||
                   object.name.starts_with("Practice ");
        }
    }
    return false;
}

// The texts the practice setup writes in the current language: the set's name, what it
// says of a kept, shared or refused set, and the kept sets' names.
bool WrittenByThePracticeSetup(const GameObject& object) {
    // Matched by name alone, with no look at the parents, so an object with one of these names on
    // another screen would be let off the two-language rule as well.
    return object.name == "Practice Set Name Text" || object.name == "Practice Set Name" ||
           object.name == "Practice Message" || object.name.starts_with("Kept Set ") ||
           object.name == "Page Button Text";
}

// Scene names, not button names. The layout, opening and fading tests loop over this list, so a
// new menu screen comes under those rules only once it is added here.
const std::vector<std::string> kMenuScreens = {
    "MainMenu",     "FourOperations", "AdditionMenu",   "SubtractionMenu", "MultiplicationMenu",
    "DivisionMenu", "MixedMenu",      "TenSecondsMenu", "Settings",        "HowToPlayScreen",
    "DuelMenu",     "Records",        "PracticeSetup"};

// Presses the shown object of that name and lets a second pass, enough for any load.
void Press(Engine& engine, const std::string& name) {
    // The name is looked up at each press because a scene change replaces the objects. A failed
    // assertion here ends this helper only, not the test that called it, so the caller goes on
    // with its next step and may report further failures that follow from the first.
    GameObject* object = engine.Find(name);
    ASSERT_NE(object, nullptr) << name << " on " << engine.ActiveSceneName();
    EXPECT_TRUE(engine.Press(object->rect.Centre()).pressed)
        << name << " on " << engine.ActiveSceneName();
    RunFor(engine, 1.0f);
}

// Gives each test its own engine standing on the main menu in English. The language is stored
// before the scene loads, so the first captions are already the English ones, and no frame has run
// yet when the test body starts.
struct MenuScreensTest : ::testing::Test {
    MenuScreensTest() : engine(scenes::BuildList()) {
        platform::SetLanguage(engine.Settings(), mathquiz::kEnglish);
        engine.LoadSceneNow(scenes::kMainMenu);
    }
    Engine engine;
};

// The routes run one after another in the same engine, and each starts from the main menu that the
// route before it returned to. That is why the scene checks are assertions: once one screen is
// missed, the presses after it would land on the wrong screen. The time scale must be back at 1
// after leaving by the pause menu, or the next screens would not run at normal speed.
TEST_F(MenuScreensTest, NamedButtonsLeadToEveryPlaySceneAndBack) {
    for (const test::MenuRoute& route : test::PlaySceneRoutes()) {
        SCOPED_TRACE(route.screen);
        for (const std::string& name : route.presses) {
            Press(engine, name);
        }
        ASSERT_EQ(engine.ActiveSceneName(), route.screen);
        RunFor(engine, 4.0f);  // past the start animation (a duel counts down)
        Press(engine, "Pause Button");
        Press(engine, "Pause Menu Button");
        ASSERT_EQ(engine.ActiveSceneName(), "MainMenu");
        EXPECT_EQ(engine.timeScale(), 1.0f);
    }
    // One music object played all along.
    EXPECT_EQ(engine.CountComponents<DontDestroy>(), 1);
}

// The last press of each step opens the screen under test, and its Back button must lead to the
// screen named in `backTo`. For example, "Four Operations Button" then "Addition Button" goes two
// levels down, and Back must stop at FourOperations rather than at the main menu.
TEST_F(MenuScreensTest, BackButtonsLeadOneStepUp) {
    struct Step {
        std::vector<std::string> presses;  // from the main menu
        std::string backTo;
    };
    const std::vector<Step> steps = {
        {{"Four Operations Button"}, "MainMenu"},
        {{"Four Operations Button", "Addition Button"}, "FourOperations"},
        {{"Four Operations Button", "Subtraction Button"}, "FourOperations"},
        {{"Four Operations Button", "Multiplication Button"}, "FourOperations"},
        {{"Four Operations Button", "Division Button"}, "FourOperations"},
        {{"Mixed Button"}, "MainMenu"},
        {{"Ten Seconds Button"}, "MainMenu"},
        {{"Duel Button"}, "MainMenu"},
        {{"Settings Button"}, "MainMenu"},
        {{"How To Play Button"}, "MainMenu"},
        {{"Records Button"}, "MainMenu"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.presses.back());
        // Starting afresh for each step keeps a failed step from shifting the starting point of
        // the next.
        engine.LoadSceneNow(scenes::kMainMenu);
        for (const std::string& name : step.presses) {
            Press(engine, name);
        }
        Press(engine, "Back Button");
        EXPECT_EQ(engine.ActiveSceneName(), step.backTo);
    }
}

TEST_F(MenuScreensTest, ExitEndsTheGame) {
    Press(engine, "Exit Button");
    EXPECT_TRUE(engine.quitRequested());
}

// A host that cannot close the game (a browser tab) gets a main menu without Exit,
// and every other button stays where it was.
TEST_F(MenuScreensTest, WithoutQuittingTheMainMenuLeavesOutExitOnly) {
    // Declared ahead of the engine that is given its address, so it is destroyed after that
    // engine. It is set before the scene loads, because the main menu has to know while it is set
    // up whether Exit belongs on it.
    struct NoQuitHost : platform::Host {
        bool CanQuit() const override { return false; }
    } host;
    Engine web(scenes::BuildList());
    web.SetHost(&host);
    platform::SetLanguage(web.Settings(), mathquiz::kEnglish);
    web.LoadSceneNow(scenes::kMainMenu);
    // The fixture's engine, with its default host, serves as the reference: it must show Exit, and
    // its button rectangles are what the other engine's are compared with. The comparison is
    // exact, since leaving out Exit must not move the others at all.
    EXPECT_NE(engine.Find("Exit Button"), nullptr);
    EXPECT_EQ(web.Find("Exit Button"), nullptr);
    for (const char* name : {"Four Operations Button", "Mixed Button", "Ten Seconds Button",
                             "Duel Button", "Settings Button", "How To Play Button"}) {
        const GameObject* desktop = engine.Find(name);
        const GameObject* page = web.Find(name);
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->rect.x, desktop->rect.x) << name;
        EXPECT_EQ(page->rect.y, desktop->rect.y) << name;
        EXPECT_EQ(page->rect.h, desktop->rect.h) << name;
    }
}

// The quit waits for the click of the Exit press, and no longer than the click lasts.
TEST(ExitClick, TheQuitWaitsForTheClickAtMostItsLength) {
    for (const int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        Engine engine(scenes::BuildList());
        engine.Settings().SetInt("isSoundOn", soundOn);
        engine.LoadSceneNow(scenes::kMainMenu);
        RunFor(engine, 1.0f);
        EXPECT_EQ(platform::LongestSoundLeft(engine), 0.0);  // the music loops: never waited for
        GameObject* exit = engine.Find("Exit Button");
        ASSERT_NE(exit, nullptr);
        // Queued and run for a single frame instead of going through the Press helper, whose extra
        // second could outlast the click and leave nothing to measure.
        engine.QueuePress(exit->rect.Centre());
        engine.Frame(kFrame);
        ASSERT_TRUE(engine.quitRequested());
        const auto* click = engine.Find("Leaving Click")->GetComponent<platform::SoundSource>();
        const double left = platform::LongestSoundLeft(engine);
        // With sound on, the time left lies above zero and at most at the click's full length.
        // With sound off nothing is waited for, though the "Leaving Click" object still exists and
        // its length is read below.
        if (soundOn == 1) {
            EXPECT_GT(left, 0.0);
            EXPECT_LE(left, click->length);
        } else {
            EXPECT_EQ(left, 0.0);
        }
        // One frame more than the click's length, so that rounding in the summed frame times
        // cannot leave a sliver of the sound unplayed.
        RunFor(engine, click->length + kFrame);
        EXPECT_EQ(platform::LongestSoundLeft(engine), 0.0);
    }
}

// A first start on any screen leaves the settings and the music as one on the main menu.
TEST(FirstStart, OnAnyScreenBeginsAsOnTheMainMenu) {
    // Starts an engine on the given scene with an empty store and runs one frame. The store is
    // attached before the load so that the first-start defaults are written into it. The engine
    // works on the caller's store, so the store has to outlive it; the callers below declare the
    // store first for that reason.
    const auto startOn = [](int index, platform::MemorySettingsStore& store) {
        auto engine = std::make_unique<Engine>(scenes::BuildList());
        engine->SetSettings(store);
        EXPECT_TRUE(engine->LoadSceneNow(index));
        engine->Frame(kFrame);
        return engine;
    };
    platform::MemorySettingsStore onMenu;
    const auto menu = startOn(scenes::kMainMenu, onMenu);
    // Pins down the reference before anything is compared with it: if the main menu itself left
    // the music off, the other screens could match it and still be wrong.
    ASSERT_EQ(onMenu.GetInt("isMusicOn"), 1);
    for (const char* scene : {"EasyAddition", "Hard10Seconds", "EasyMathDuel", "Settings",
                              "DuelMenu", "HowToPlayScreen"}) {
        SCOPED_TRACE(scene);
        platform::MemorySettingsStore store;
        const auto engine = startOn(menu->IndexOfScene(scene), store);
        for (const char* key : {"isMusicOn", "isSoundOn"}) {
            EXPECT_TRUE(store.HasKey(key)) << key;
            EXPECT_EQ(store.GetInt(key), onMenu.GetInt(key)) << key;
        }
        EXPECT_EQ(engine->CountComponents<DontDestroy>(), 1);
        // Kept as a pointer to compare identity later. Finding some object tagged "Music" after
        // the next load would not be enough, as a second one could have replaced the first and
        // restarted the tune.
        const GameObject* music = engine->FindWithTag("Music");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->GetComponent<platform::SoundSource>()->IsPlaying());
        EXPECT_EQ(engine->screenSleepTimeout(), platform::kNeverSleep);
        // The music stays the one object across the screens that follow.
        engine->LoadSceneNow(scenes::kMainMenu);
        engine->Frame(kFrame);
        EXPECT_EQ(engine->FindWithTag("Music"), music);
        EXPECT_EQ(engine->CountComponents<DontDestroy>(), 1);
    }
}

// A language stored by hand that the game does not speak: the screens still speak
// English, buttons and all, while the game's own messages keep to the two languages.
TEST(UnknownLanguage, EveryCaptionOfEveryScreenFallsBackToEnglish) {
    // The lower-case "turkish" is expected to give English too, so a stored language has to match
    // exactly and is not corrected for case.
    for (const char* stored : {"turkish", "", "German"}) {
        Engine engine(scenes::BuildList());
        platform::SetLanguage(engine.Settings(), stored);
        for (int index = 0; index < engine.SceneCount(); ++index) {
            SCOPED_TRACE(engine.SceneName(index) + " with \"" + stored + "\"");
            engine.LoadSceneNow(index);
            engine.Frame(kFrame);
            // Counted so that a screen on which no localized caption was found fails, instead of
            // passing because nothing was compared.
            int captions = 0;
            engine.ForEachObject([&](GameObject& object) {
                const auto* text = object.GetComponent<mathquiz::LocalizedText>();
                if (text == nullptr) {
                    return;
                }
                ++captions;
                EXPECT_EQ(object.GetComponent<platform::Label>()->text(), text->english)
                    << object.name;
            });
            EXPECT_GT(captions, 0);
        }
    }
}

// Time is counted from the opening of each screen. The two runs of 0.95 and 0.1 seconds stop just
// before and just after the one-second mark, at 0.95 and 1.05, so a trigger that comes early or
// late by more than a twentieth of a second is caught. The list must equal a single "Start", so
// firing twice fails as well.
TEST_F(MenuScreensTest, OnlyTheMainMenuOpensWithStartOneSecondIn) {
    for (const std::string& screen : kMenuScreens) {
        SCOPED_TRACE(screen);
        OpenScreen(engine, screen);
        // Belongs to the screen just opened, so it is fetched anew in each round and must not be
        // kept past the next OpenScreen.
        const auto& animator = *engine.Find("Screen")->GetComponent<LoadScene>()->transition;
        RunFor(engine, 0.95f);
        EXPECT_TRUE(animator.firedTriggers().empty());
        RunFor(engine, 0.1f);
        if (screen == "MainMenu") {
            EXPECT_EQ(animator.firedTriggers(), std::vector<std::string>{"Start"});
            EXPECT_EQ(animator.currentState(), "Opening");
        } else {
            EXPECT_TRUE(animator.firedTriggers().empty());
        }
    }
}

// The trigger a button fires as it leaves its screen is the one the screen fades out on,
// whichever way it leaves: into a screen below, or back up.
TEST_F(MenuScreensTest, EveryButtonThatLeavesAMenuFadesItOut) {
    for (const std::string& screen : kMenuScreens) {
        OpenScreen(engine, screen);
        RunFor(engine, 0.5f);  // in, and settled
        // Names are collected rather than pointers, because the screen is opened again for each
        // button and the objects seen here do not last through that.
        std::vector<std::string> buttons;
        engine.ForEachObject([&](GameObject& object) {
            if (object.activeInHierarchy() && object.GetComponent<platform::Button>() != nullptr) {
                buttons.push_back(object.name);
            }
        });
        int leaving = 0;
        for (const std::string& name : buttons) {
            SCOPED_TRACE(screen + ": " + name);
            OpenScreen(engine, screen);
            RunFor(engine, 0.5f);  // in, and settled
            // Throws away the events of opening the screen, such as the main menu's own triggers,
            // so that a trigger found after the press comes from the press.
            engine.TakeEvents();
            const GameObject* button = engine.Find(name);
            if (button == nullptr) {
                continue;  // a switch pressed before hid it (the links)
            }
            engine.QueuePress(button->rect.Centre());
            // A single frame is enough for the press to fire its trigger and too short for the
            // next scene to replace this one, so "Screen" is still the object that is fading out.
            engine.Frame(kFrame);
            bool fired = false;
            for (const Event& event : engine.TakeEvents()) {
                fired = fired || event.kind == Event::Kind::Trigger;
            }
            // Buttons that fire no trigger, such as the settings switches, stay on the screen and
            // are passed over. The count after the loop makes sure that at least one button on
            // every menu did leave.
            if (fired) {
                ++leaving;
                EXPECT_EQ(engine.Find("Screen")->GetComponent<platform::Animator>()->currentState(),
                          "Leaving");
            }
        }
        EXPECT_GT(leaving, 0) << screen;
    }
}

// Every button big and readable at every window size, every text written in both
// languages.
TEST_F(MenuScreensTest, ScreensFollowTheLayoutRulesInBothLanguages) {
    // Every screen paired with every window size, worked out once and used for both looks below.
    // Each size adds 13 pairs, one for each menu screen.
    std::vector<std::pair<std::string, test::WindowSize>> atEverySize;
    for (const std::string& screen : kMenuScreens) {
        for (const test::WindowSize& size : test::kWindowSizes) {
            atEverySize.emplace_back(screen, size);
        }
    }
    // Both looks of every switch, both languages.
    const std::vector<std::pair<std::string, int>> looks = {{mathquiz::kTurkish, 1},
                                                            {mathquiz::kEnglish, 0}};
    for (const auto& [language, switches] : looks) {
        engine.Settings().SetInt("isMusicOn", switches);
        engine.Settings().SetInt("isSoundOn", switches);
        engine.Settings().SetInt("hideSocialLinks", switches);
        platform::SetLanguage(engine.Settings(), language);
        for (const auto& [screen, size] : atEverySize) {
            SCOPED_TRACE(testing::Message() << screen << " in " << language << " at " << size.width
                                            << " x " << size.height);
            // The view is set before the screen opens, so the screen is set up under the size it
            // is measured at, and the frame after that lets it settle.
            engine.SetView(test::ViewOf(size));
            OpenScreen(engine, screen);
            engine.Frame(kFrame);
            int buttons = 0;
            engine.ForEachObject([&](GameObject& object) {
                if (!object.activeInHierarchy()) {
                    return;
                }
                if (object.GetComponent<platform::Button>() != nullptr) {
                    ++buttons;
                    // The shorter side has to reach the least target, so a wide but flat button
                    // fails. The 0.01 allows for float rounding in the scaled layout. The four
                    // checks after it keep the whole button inside the view.
                    EXPECT_GE(std::min(object.rect.w, object.rect.h),
                              test::LeastTarget(engine.view()) - 0.01f)
                        << object.name;
                    EXPECT_GE(object.rect.x, 0.0f) << object.name;
                    EXPECT_GE(object.rect.y, 0.0f) << object.name;
                    EXPECT_LE(object.rect.x + object.rect.w, engine.view().width);
                    EXPECT_LE(object.rect.y + object.rect.h, engine.view().height);
                }
                const auto* label = object.GetComponent<platform::Label>();
                if (label == nullptr) {
                    return;
                }
                const auto* text = object.GetComponent<mathquiz::LocalizedText>();
                // The exemption holds only for a label without a LocalizedText. One of these
                // objects that does have the component goes through the same checks as any other
                // caption.
                if (text == nullptr &&
                    (WrittenByTheRecordsBoard(object) || WrittenByThePracticeSetup(object))) {
                    return;
                }
                // Returns from this lambda only, so the walk goes on and each object lacking its
                // texts is reported, not just the first. The lambda must keep returning nothing
                // for the assertion to compile.
                ASSERT_NE(text, nullptr) << object.name << " has no text in both languages";
                EXPECT_FALSE(text->turkish.empty()) << object.name;
                EXPECT_FALSE(text->english.empty()) << object.name;
                EXPECT_EQ(label->text(),
                          language == mathquiz::kTurkish ? text->turkish : text->english)
                    << object.name;
                // A caption on a button stands against the button's face.
                GameObject* face = object.parent();
                const auto* button = face ? face->GetComponent<platform::Button>() : nullptr;
                const auto* image = face ? face->GetComponent<platform::Image>() : nullptr;
                if (button != nullptr && image != nullptr) {
                    // The face the player sees is the image's colour multiplied by the button's
                    // tint, channel by channel, in whole numbers. A white image under a tint of 55
                    // gives 255 * 55 / 255 = 55, and a channel of 200 gives 43. Measuring the
                    // image alone would judge a switched-off, grey button as if it were white. The
                    // alpha is fixed at 255, so the contrast is that of an opaque face.
                    const platform::Color tint = button->colors.normalColor;
                    const platform::Color shown{
                        static_cast<std::uint8_t>(image->color.r * tint.r / 255),
                        static_cast<std::uint8_t>(image->color.g * tint.g / 255),
                        static_cast<std::uint8_t>(image->color.b * tint.b / 255), 255};
                    // 4.5 to 1 is the contrast that WCAG level AA asks of normal-size text; it is
                    // applied here to every button caption, whatever its size.
                    EXPECT_GE(platform::ContrastRatio(shown, label->color), 4.5) << object.name;
                }
            });
            EXPECT_GT(buttons, 0);
        }
    }
}

TEST_F(MenuScreensTest, SettingsScreenSwitchesChoosesTheLanguageAndOpensTheLinks) {
    Press(engine, "Settings Button");
    ASSERT_EQ(engine.ActiveSceneName(), "Settings");
    // Expects the button to be on the screen, as the result of Find is used unchecked. The tint
    // tells which option is in effect: white for the chosen one and grey for the other, so each
    // pair has to swap colours together.
    const auto normal = [this](const char* name) {
        return engine.Find(name)->GetComponent<platform::Button>()->colors.normalColor;
    };
    const platform::Color white{255, 255, 255, 255};
    const platform::Color grey{55, 48, 48, 255};
    EXPECT_EQ(normal("Music On Button"), white);
    EXPECT_EQ(normal("Music Off Button"), grey);
    EXPECT_EQ(normal("English Button"), white);
    EXPECT_EQ(normal("Turkish Button"), grey);

    engine.TakeEvents();
    Press(engine, "Music Off Button");
    // The music object stays and only its source falls silent, which is why it can still be found
    // by its tag. The setting is checked as well, since silence alone would not last into the next
    // run.
    EXPECT_FALSE(engine.FindWithTag("Music")->GetComponent<platform::SoundSource>()->IsPlaying());
    EXPECT_EQ(engine.Settings().GetInt("isMusicOn"), 0);
    EXPECT_EQ(normal("Music On Button"), grey);
    EXPECT_EQ(normal("Music Off Button"), white);

    Press(engine, "Sound Off Button");
    EXPECT_EQ(engine.Settings().GetInt("isSoundOn"), 0);
    EXPECT_EQ(normal("Sound On Button"), grey);
    Press(engine, "Sound On Button");
    EXPECT_EQ(engine.Settings().GetInt("isSoundOn"), 1);

    Press(engine, "Turkish Button");
    EXPECT_EQ(platform::CurrentLanguage(engine.Settings()), mathquiz::kTurkish);
    EXPECT_EQ(engine.Find("Title")->GetComponent<platform::Label>()->text(), "Ayarlar");
    EXPECT_EQ(engine.Find("Back Button Text")->GetComponent<platform::Label>()->text(), "Geri");
    EXPECT_EQ(normal("Turkish Button"), white);
    Press(engine, "English Button");
    EXPECT_EQ(engine.Find("Title")->GetComponent<platform::Label>()->text(), "Settings");

    // Drops the clicks of the switch presses above, so that those counted below belong to the two
    // links alone.
    engine.TakeEvents();
    for (const char* link : {"Instagram Button", "Twitter Button"}) {
        Press(engine, link);
        test::PassGrownUpGate(engine);
    }
    std::vector<std::string> opened;
    int clicks = 0;
    for (const Event& event : engine.TakeEvents()) {
        if (event.kind == Event::Kind::OpenUrl) {
            opened.push_back(event.value);
        }
        clicks += event.kind == Event::Kind::Sound && event.value == "click" ? 1 : 0;
    }
    // Order counts as well as content: one address for each link, in the order pressed. The two
    // clicks are the total for both links with their gates, so passing a gate must not add
    // another.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://www.instagram.com/", "https://twitter.com/"}));
    EXPECT_EQ(clicks, 2);
}

// The links show as designed until a parent hides them; the choice lasts beyond the
// screen, and "Show" brings them back.
TEST_F(MenuScreensTest, FollowUsLinksHideAndShowAgainBySwitch) {
    Press(engine, "Settings Button");
    const auto normal = [this](const char* name) {
        return engine.Find(name)->GetComponent<platform::Button>()->colors.normalColor;
    };
    const platform::Color white{255, 255, 255, 255};
    const platform::Color grey{55, 48, 48, 255};
    // Checks that both links and their heading appear and vanish together, then answers for all
    // three. A heading left over without its links is reported here, whichever state the caller
    // expects.
    const auto linksShown = [this] {
        const bool instagram = engine.Find("Instagram Button") != nullptr;
        EXPECT_EQ(engine.Find("Twitter Button") != nullptr, instagram);
        EXPECT_EQ(engine.Find("Links Heading") != nullptr, instagram);
        return instagram;
    };
    EXPECT_TRUE(linksShown());
    // Nothing is stored until a parent makes a choice, so a missing key has to mean that the links
    // are shown.
    EXPECT_FALSE(engine.Settings().HasKey("hideSocialLinks"));
    EXPECT_EQ(normal("Show Links Button"), white);
    EXPECT_EQ(normal("Hide Links Button"), grey);

    Press(engine, "Hide Links Button");
    test::PassGrownUpGate(engine);
    RunFor(engine, 0.1f);
    EXPECT_FALSE(linksShown());
    EXPECT_EQ(engine.Settings().GetInt("hideSocialLinks"), 1);
    EXPECT_EQ(normal("Show Links Button"), grey);
    EXPECT_EQ(normal("Hide Links Button"), white);

    Press(engine, "Back Button");
    // Loads the scene directly and runs no frame, unlike Press. The links must therefore be hidden
    // by the load itself; hiding them in the first update would let them flash up.
    engine.LoadSceneNow(engine.IndexOfScene("Settings"));
    EXPECT_FALSE(linksShown());  // before the screen's first frame
    RunFor(engine, 1.0f);

    Press(engine, "Show Links Button");
    test::PassGrownUpGate(engine);
    RunFor(engine, 0.1f);
    EXPECT_TRUE(linksShown());
    EXPECT_EQ(engine.Settings().GetInt("hideSocialLinks"), 0);
}

// Nothing a young child should not do alone happens at a tap: the links out of the game,
// the switch that hides them and clearing the records each wait behind a grown-up's gate,
// which taps, however many, never pass, and three seconds held down do.
TEST_F(MenuScreensTest, AGrownUpsGateStandsBeforeEveryLinkTheLinksSwitchAndClearing) {
    // `screen` is the main menu button that leads to the errand's screen, `button` the one behind
    // the gate, and `done` tells whether the errand was carried out.
    struct Errand {
        const char* screen;
        const char* button;
        std::function<bool(Engine&)> done;
    };
    // Empties the event queue as it looks, so each call answers only for what happened since the
    // last one. The check after the cancelled gate therefore leaves nothing behind for the check
    // after the passed one.
    const auto opened = [](Engine& e) {
        bool any = false;
        for (const Event& event : e.TakeEvents()) {
            any = any || event.kind == Event::Kind::OpenUrl;
        }
        return any;
    };
    const Errand errands[] = {
        {"Settings Button", "Instagram Button", opened},
        {"Settings Button", "Twitter Button", opened},
        {"Settings Button", "Hide Links Button",
         [](Engine& e) { return e.Settings().GetInt("hideSocialLinks") == 1; }},
        {"Records Button", "Clear Records Button",
         [](Engine& e) { return e.Find("Clear Confirm Panel") != nullptr; }},
    };
    for (const Errand& errand : errands) {
        SCOPED_TRACE(errand.button);
        engine.LoadSceneNow(scenes::kMainMenu);
        // Set back for every errand, as the links errands need their buttons on the screen and the
        // hiding errand must begin with its condition unmet. It is done before the settings screen
        // opens.
        engine.Settings().SetInt("hideSocialLinks", 0);
        RunFor(engine, 1.0f);
        Press(engine, errand.screen);
        engine.TakeEvents();
        Press(engine, errand.button);
        ASSERT_NE(engine.Find("Grown-up Gate"), nullptr);
        for (int tap = 0; tap < 10; ++tap) {  // a child's flurry of taps on the gate
            // Uses the engine's own press and a short run, since the helper's full second between
            // taps would be no flurry. Ten taps 0.2 seconds apart take two seconds in all, and the
            // gate button must still be there for each of them.
            engine.Press(engine.Find("Gate Hold Button")->rect.Centre());
            RunFor(engine, 0.2f);
        }
        Press(engine, "Gate Cancel Button");
        EXPECT_EQ(engine.Find("Grown-up Gate"), nullptr);
        // Waits as long as a full hold takes, so a hold begun by one of the taps and still
        // counting after the cancel would show itself here.
        RunFor(engine, 3.0f);
        EXPECT_FALSE(errand.done(engine));

        Press(engine, errand.button);
        test::PassGrownUpGate(engine);
        RunFor(engine, 0.1f);
        EXPECT_TRUE(errand.done(engine));
    }
}

// A switch's caption stands beside the check on the option in effect and in the middle
// of the switch on the other, and moves as soon as the choice does.
TEST_F(MenuScreensTest, SwitchCaptionsStandBesideTheirCheckOrInTheMiddle) {
    Press(engine, "Settings Button");
    // On the chosen option the caption starts at or beyond the check's right edge: a check at x 10
    // and 20 wide puts the caption at 30 or more. On the other option the check cannot be found,
    // and the caption spans the whole face, which puts it in the middle.
    const auto expectPlaces = [this](const std::string& chosen, const std::string& other) {
        const GameObject* check = engine.Find(chosen + " Check");
        ASSERT_NE(check, nullptr) << chosen;
        EXPECT_GE(engine.Find(chosen + " Text")->rect.x, check->rect.x + check->rect.w) << chosen;
        EXPECT_EQ(engine.Find(other + " Check"), nullptr) << other;
        const platform::Rect caption = engine.Find(other + " Text")->rect;
        const platform::Rect face = engine.Find(other)->rect;
        EXPECT_EQ(caption.Centre().x, face.Centre().x) << other;
        EXPECT_EQ(caption.w, face.w) << other;
    };
    expectPlaces("Music On Button", "Music Off Button");
    expectPlaces("English Button", "Turkish Button");
    Press(engine, "Music Off Button");
    expectPlaces("Music Off Button", "Music On Button");
}

TEST_F(MenuScreensTest, SettingsNoteRemovesItselfAfterItsAnimation) {
    Press(engine, "Settings Button");  // one second on the screen
    EXPECT_NE(engine.Find("Saved Note"), nullptr);
    // The note is still there after the second that the press lets pass and must be gone 2.1
    // seconds later. Finding the Back button afterwards shows that only the note was removed and
    // not the screen with it.
    RunFor(engine, 2.1f);
    EXPECT_EQ(engine.Find("Saved Note"), nullptr);
    EXPECT_NE(engine.Find("Back Button"), nullptr);
}

TEST(MenuSettingsFile, FirstStartDefaultsAndMusicOffStayForTheNextRun) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "mathquiz-menus-XXXXXX").string();
    // Replaces the X's in place with a unique ending, which is why the string is not const and why
    // the settings path is built only after this call.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string file = folder + "/settings.json";
    std::ostringstream log;
    {
        // The store is declared before the engine that uses it, so the engine goes first when the
        // block ends. The second block opens a new store on the same file, so what it reads can
        // only have come from the disk.
        platform::FileSettingsStore store(file, log);
        Engine engine(scenes::BuildList());
        engine.SetSettings(store);
        engine.LoadSceneNow(scenes::kMainMenu);
        EXPECT_TRUE(
            engine.FindWithTag("Music")->GetComponent<platform::SoundSource>()->IsPlaying());
        Press(engine, "Settings Button");
        Press(engine, "Music Off Button");
    }
    {
        platform::FileSettingsStore store(file, log);
        EXPECT_EQ(store.GetInt("isMusicOn"), 0);
        EXPECT_EQ(store.GetInt("isSoundOn"), 1);
        Engine engine(scenes::BuildList());
        engine.SetSettings(store);
        engine.LoadSceneNow(scenes::kMainMenu);
        RunFor(engine, 1.0f);
        EXPECT_FALSE(
            engine.FindWithTag("Music")->GetComponent<platform::SoundSource>()->IsPlaying());
        // No events have been taken since this engine started, so this covers the whole run: the
        // music must not even begin and then be stopped.
        for (const Event& event : engine.TakeEvents()) {
            EXPECT_FALSE(event.kind == Event::Kind::Sound && event.value == "music");
        }
    }
    // Both stores write their messages to this log, so an empty one means that neither the first
    // start without a file nor the second reading had anything to report.
    EXPECT_EQ(log.str(), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mathquiz
