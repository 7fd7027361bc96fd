// The music object, the music and sound switches and the click sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/ClickSoundFixed.h"
#include "menus/DontDestroy.h"
#include "menus/ManageAudio.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Media.h"
#include "scenes/SceneList.h"
#include "support/Screens.h"

namespace mathquiz {
namespace {

using platform::Event;

// Counts the writes, to see that a press changes nothing.
class CountingStore : public platform::MemorySettingsStore {
  public:
    // Counts whole-number writes, even those that store the value already there, and then passes
    // them on so that reads still work.
    void SetInt(const std::string& key, int value) override {
        ++writes;
        MemorySettingsStore::SetInt(key, value);
    }
    // Open to the tests, which set it back to 0 after their own preparations.
    int writes = 0;
};

// Takes every waiting event, not just those of the clip. Events of other kinds are lost to later
// checks, and a second call counts from this one on.
int SoundsOf(platform::Engine& engine, const std::string& clip) {
    int count = 0;
    for (const Event& event : engine.TakeEvents()) {
        count += event.kind == Event::Kind::Sound && event.value == clip ? 1 : 0;
    }
    return count;
}

platform::Button& AddSwitch(platform::Engine& engine, const std::string& name) {
    auto& button = engine.CreateObject(name).AddComponent<platform::Button>();
    // Each field gets a value of its own and the normal colour keeps its default, so a change to
    // the wrong field shows up when the whole block is compared.
    button.colors.highlightedColor = {1, 2, 3, 255};
    button.colors.pressedColor = {4, 5, 6, 255};
    button.colors.selectedColor = {7, 8, 9, 255};
    button.colors.disabledColor = {10, 11, 12, 128};
    button.colors.colorMultiplier = 1.5f;
    button.colors.fadeDuration = 0.25f;
    return button;
}

void AddSwitches(platform::Engine& engine) {
    // This reference is used while four more objects are created, so it relies on the engine not
    // moving its components.
    auto& audio = engine.CreateObject("Audio").AddComponent<ManageAudio>();
    audio.MusicOn = &AddSwitch(engine, "Music On");
    audio.MusicOff = &AddSwitch(engine, "Music Off");
    audio.SoundOn = &AddSwitch(engine, "Sound On");
    audio.SoundOff = &AddSwitch(engine, "Sound Off");
}

// A main menu with the music object, the settings screen with the switches, and another
// screen with the same switches that must never recolour them.
std::vector<platform::SceneDefinition> Scenes() {
    return {
        {"MainMenu", scenes::MusicObject},
        {"Settings", AddSwitches},
        {"Other", AddSwitches},
    };
}

ManageAudio& Audio(platform::Engine& engine) {
    // Nothing is checked for null, so a screen with the switches must be open.
    return *engine.Find("Audio")->GetComponent<ManageAudio>();
}

platform::SoundSource& Music(platform::Engine& engine) {
    // Found by its tag and not through the screen, so it also works after the main menu, where the
    // object was made, has been left.
    return *engine.FindWithTag("Music")->GetComponent<platform::SoundSource>();
}

platform::Color Normal(platform::Engine& engine, const std::string& name) {
    return engine.Find(name)->GetComponent<platform::Button>()->colors.normalColor;
}

TEST(DontDestroy, FirstStartStoresTheDefaultsPlaysTheMusicAndKeepsTheScreenAwake) {
    platform::Engine engine(Scenes());
    test::OpenScreen(engine, "MainMenu");
    EXPECT_EQ(engine.Settings().GetInt("isMusicOn"), 1);
    EXPECT_EQ(engine.Settings().GetInt("isSoundOn"), 1);
    EXPECT_TRUE(Music(engine).IsPlaying());
    EXPECT_EQ(engine.screenSleepTimeout(), platform::kNeverSleep);
}

TEST(DontDestroy, StoredSwitchesAreKeptAndMusicOffStaysSilent) {
    CountingStore store;
    store.SetInt("isMusicOn", 0);
    store.SetInt("isSoundOn", 0);
    // The two writes above are the test's own; from here on the count belongs to the code under
    // test.
    store.writes = 0;
    platform::Engine engine(Scenes());
    // Has to come before the first screen opens, since the music object reads its switches there.
    engine.SetSettings(store);
    test::OpenScreen(engine, "MainMenu");
    EXPECT_FALSE(Music(engine).IsPlaying());
    // Rules out music that started and was stopped again, which IsPlaying alone would not show.
    EXPECT_EQ(SoundsOf(engine, "music"), 0);
    EXPECT_EQ(store.GetInt("isSoundOn"), 0);
    EXPECT_EQ(store.writes, 0);
}

TEST(DontDestroy, OneMusicObjectPlaysOnWithoutABreakAcrossScreens) {
    platform::Engine engine(Scenes());
    test::OpenScreen(engine, "MainMenu");
    // The address is kept to tell the first object from a new one under the same tag.
    platform::SoundSource* music = &Music(engine);
    // Drops the event of the first start, so the count at the end sees restarts only.
    engine.TakeEvents();
    // Comes back to the main menu twice, and each time its setup runs again and could leave a
    // second music object.
    for (const char* screen : {"Settings", "MainMenu", "Other", "MainMenu"}) {
        test::OpenScreen(engine, screen);
        engine.Frame(1 / 60.f);
        EXPECT_EQ(engine.CountComponents<DontDestroy>(), 1);
        EXPECT_EQ(&Music(engine), music);
        EXPECT_TRUE(music->IsPlaying());
    }
    EXPECT_EQ(SoundsOf(engine, "music"), 0);  // never started again
}

TEST(ManageAudio, MusicOnWhilePlayingChangesNothingAndTheSwitchesStoreTheirSetting) {
    CountingStore store;
    platform::Engine engine(Scenes());
    engine.SetSettings(store);
    // The main menu comes first because it makes the music object; the settings screen alone has
    // only the switches.
    test::OpenScreen(engine, "MainMenu");
    test::OpenScreen(engine, "Settings");
    engine.TakeEvents();
    // Reset after both loads, as storing the defaults on a first start also counts as writes.
    store.writes = 0;

    Audio(engine).PlayMenuMusic();
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(SoundsOf(engine, "music"), 0);

    Audio(engine).StopMenuMusic();
    EXPECT_FALSE(Music(engine).IsPlaying());
    EXPECT_EQ(store.GetInt("isMusicOn"), 0);
    Audio(engine).PlayMenuMusic();
    EXPECT_TRUE(Music(engine).IsPlaying());
    EXPECT_EQ(store.GetInt("isMusicOn"), 1);
    // The earlier count emptied the queue, so this one start is the one after the stop.
    EXPECT_EQ(SoundsOf(engine, "music"), 1);

    Audio(engine).StopSound();
    EXPECT_EQ(store.GetInt("isSoundOn"), 0);
    Audio(engine).PlaySound();
    EXPECT_EQ(store.GetInt("isSoundOn"), 1);
}

TEST(ManageAudio, SwitchesFollowTheStoreWithinAFrameOnTheSettingsScreenOnly) {
    const platform::Color white{255, 255, 255, 255};
    const platform::Color grey{55, 48, 48, 255};
    struct Case {
        int music, sound;
        platform::Color musicOn, musicOff, soundOn, soundOff;
    };
    const Case cases[] = {
        {1, 1, white, grey, white, grey}, {0, 1, grey, white, white, grey},
        {1, 0, white, grey, grey, white}, {0, 0, grey, white, grey, white},
        {7, 7, grey, white, grey, white},  // anything but 1 reads as off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.sound));
        platform::Engine engine(Scenes());
        // The main menu is skipped, so there is no music object here and the colours must come
        // from the stored values alone.
        test::OpenScreen(engine, "Settings");
        const platform::ColorBlock before =
            engine.Find("Sound Off")->GetComponent<platform::Button>()->colors;
        engine.Settings().SetInt("isMusicOn", c.music);
        engine.Settings().SetInt("isSoundOn", c.sound);
        engine.Frame(1 / 60.f);
        EXPECT_EQ(Normal(engine, "Music On"), c.musicOn);
        EXPECT_EQ(Normal(engine, "Music Off"), c.musicOff);
        EXPECT_EQ(Normal(engine, "Sound On"), c.soundOn);
        EXPECT_EQ(Normal(engine, "Sound Off"), c.soundOff);
        // Only the normal colour changes.
        platform::ColorBlock after =
            engine.Find("Sound Off")->GetComponent<platform::Button>()->colors;
        // With the normal colour put back, comparing the whole block finds a change in any other
        // field.
        after.normalColor = before.normalColor;
        EXPECT_EQ(after, before);
    }

    platform::Engine engine(Scenes());
    // Has the same component and buttons as the settings screen, so the screen's name is the only
    // difference.
    test::OpenScreen(engine, "Other");
    const platform::Color untouched = Normal(engine, "Music Off");
    engine.Settings().SetInt("isMusicOn", 0);
    for (int frame = 0; frame < 10; ++frame) {
        engine.Frame(1 / 60.f);
    }
    EXPECT_EQ(Normal(engine, "Music Off"), untouched);
    // Music that is off would turn one switch white and the other grey. Whatever colour both start
    // with, at least one of the two checks would then fail.
    EXPECT_EQ(Normal(engine, "Music On"), untouched);
}

// A screen whose one button clicks and leaves for the next screen.
std::vector<platform::SceneDefinition> ClickScenes() {
    const auto setup = [](platform::Engine& engine) {
        platform::GameObject& click = engine.CreateObject("Click");
        auto& source = click.AddComponent<platform::SoundSource>();
        source.clip = "click";
        auto& fixed = click.AddComponent<ClickSoundFixed>();
        fixed.ClickSound = &source;
        platform::GameObject& leave = engine.CreateObject("Leave");
        leave.rect = {0, 0, 100, 100};
        // The click object must still exist when this runs, because the lambda holds a reference
        // to its component. The sound is asked for before the load, while the first screen is
        // still there.
        leave.AddComponent<platform::Button>().onClick = [&engine, &fixed] {
            fixed.PlayClickSound();
            engine.LoadScene(1);
        };
    };
    // The second screen has no setup, so a "Click" found there can only have been carried over.
    return {{"First", setup}, {"Second", nullptr}};
}

TEST(ClickSoundFixed, OutlivesTheLoadItsPressStartsAndIsGoneOneSecondLater) {
    // The value serves twice, as the stored switch and as the number of click sounds expected.
    // With 0 the object must still live and go in the same way.
    for (const int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        platform::Engine engine(ClickScenes());
        engine.Settings().SetInt("isSoundOn", soundOn);
        test::OpenScreen(engine, "First");
        engine.Frame(1 / 60.f);
        engine.TakeEvents();

        // The press waits for the next frame, which handles it and also finishes the load it asks
        // for.
        engine.QueuePress({50, 50});
        engine.Frame(1 / 60.f);
        ASSERT_EQ(engine.ActiveSceneName(), "Second");
        EXPECT_NE(engine.Find("Click"), nullptr);
        EXPECT_EQ(SoundsOf(engine, "click"), soundOn);
        // 58 frames are 0.967 s, or 0.983 s with the frame of the press, so the object must still
        // be there. The two frames after the check bring it to 60 since the press, a full second.
        for (int frame = 0; frame < 58; ++frame) {
            engine.Frame(1 / 60.f);
        }
        EXPECT_NE(engine.Find("Click"), nullptr);
        engine.Frame(1 / 60.f);
        engine.Frame(1 / 60.f);
        EXPECT_EQ(engine.Find("Click"), nullptr);
    }
}

TEST(ClickSoundFixed, AnUnpressedClickGoesWithItsScreen) {
    platform::Engine engine(ClickScenes());
    test::OpenScreen(engine, "First");
    engine.Frame(1 / 60.f);
    // Loaded again and again without a press, as a script or a quick return does.
    for (int load = 0; load < 5; ++load) {
        test::OpenScreen(engine, "First");
        engine.Frame(1 / 60.f);
    }
    // Only a press may make the object outlast its screen; if it were kept from the start, each
    // load would add one more.
    EXPECT_TRUE(engine.keptRoots().empty());
    test::OpenScreen(engine, "Second");
    EXPECT_EQ(engine.Find("Click"), nullptr);
    EXPECT_TRUE(engine.keptRoots().empty());
}

}  // namespace
}  // namespace mathquiz
