// The engine's own behaviour: start order, frame order, deferred loads, kept-alive
// objects, destruction, lookups and hit testing.

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace platform {
namespace {

// Small scenes, each built by a setup function inside its test, are loaded into an engine and
// stepped by hand. Their components write callbacks and finished waits into one shared log, so an
// expected order is a plain list of strings; others keep the time steps they get or state how long
// they stay quiet. The log is static and outlives each test, so the fixture empties it first, and
// some tests empty it again after loading to drop the start-up lines. Time moves by the seconds
// passed to Frame, so no test sleeps.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Writes every step it goes through into the log, with its object's name.
class Recorder : public Component {
  public:
    void Awake() override { Log().push_back("awake " + gameObject().name); }
    void Start() override { Log().push_back("start " + gameObject().name); }
    void Update(float) override { Log().push_back("update " + gameObject().name); }
    void OnFocusLost() override { Log().push_back("focus lost " + gameObject().name); }
};

// A free function, so that any component here can start it. The text is a parameter by value and
// therefore stays alive in the coroutine frame during the wait.
Continuation LogAfter(float seconds, std::string what) {
    co_await WaitForSeconds(seconds);
    Log().push_back(what);
}

class Starter : public Component {
  public:
    // A zero wait begun in Start goes on in the first frame, not during the load, so a test can
    // clear the log in between and still see it.
    void Start() override { StartCoroutine(LogAfter(0.0f, "continuation")); }
};

// Only components can be added to, looked up on and counted over objects: naming any
// other class does not compile.
template <class T>
concept Attachable = requires(GameObject& object, const Engine& engine) {
    // A failed constraint inside a requires expression gives false instead of an error, which is
    // what lets the refusals below be asserted. That works for constraints in the templates'
    // declarations; a check inside a function body would not be seen here.
    object.AddComponent<T>();
    object.GetComponent<T>();
    engine.CountComponents<T>();
};
static_assert(Attachable<Recorder>);
static_assert(!Attachable<std::string>);
static_assert(!Attachable<GameObject>);

struct EngineTest : ::testing::Test {
    void SetUp() override { Log().clear(); }
};

TEST_F(EngineTest, SceneStartsWithAllCreationStepsBeforeAllStartSteps) {
    Engine engine({{"One", [](Engine& e) {
                        e.CreateObject("a").AddComponent<Recorder>();
                        e.CreateObject("b").AddComponent<Recorder>();
                    }}});
    ASSERT_TRUE(engine.LoadSceneNow(0));
    EXPECT_EQ(engine.ActiveSceneName(), "One");
    // Both objects are awake before either starts, so a Start may rely on what another object of
    // the scene set up in its Awake.
    EXPECT_EQ(Log(), (std::vector<std::string>{"awake a", "awake b", "start a", "start b"}));
}

TEST_F(EngineTest, FrameRunsUpdatesBeforeContinuations) {
    Engine engine({{"One", [](Engine& e) {
                        auto& o = e.CreateObject("a");
                        o.AddComponent<Recorder>();
                        o.AddComponent<Starter>();
                    }}});
    engine.LoadSceneNow(0);
    Log().clear();
    engine.Frame(0.1f);
    EXPECT_EQ(Log(), (std::vector<std::string>{"update a", "continuation"}));
}

TEST_F(EngineTest, FocusLossReachesEveryShownComponentAtOnce) {
    Engine engine({{"One", [](Engine& e) {
                        e.CreateObject("a").AddComponent<Recorder>();
                        e.CreateObject("hidden").AddComponent<Recorder>();
                        GameObject& kept = e.CreateObject("kept");
                        kept.AddComponent<Recorder>();
                        e.DontDestroyOnLoad(kept);
                    }}});
    engine.LoadSceneNow(0);
    // Hidden only after the load, so this component has already started and is passed over purely
    // because its object is not shown.
    engine.Find("hidden")->SetActive(false);
    Log().clear();
    engine.ReportFocusLost();
    EXPECT_EQ(Log(), (std::vector<std::string>{"focus lost a", "focus lost kept"}));
    // The report reached the components without a frame being run, and loading a scene does not
    // count as one either.
    EXPECT_EQ(engine.FrameCount(), 0u);
}

TEST_F(EngineTest, LoadAskedDuringAFrameTakesEffectAtItsEnd) {
    Engine engine({{"One", [](Engine& e) { e.CreateObject("a").AddComponent<Recorder>(); }},
                   {"Two", [](Engine& e) { e.CreateObject("b").AddComponent<Recorder>(); }}});
    engine.LoadSceneNow(0);
    engine.LoadScene(1);
    EXPECT_EQ(engine.ActiveSceneName(), "One");
    Log().clear();
    engine.Frame(0.1f);
    EXPECT_EQ(engine.ActiveSceneName(), "Two");
    EXPECT_EQ(engine.ActiveSceneIndex(), 1);
    // The old scene still gets its update in the frame that asked for nothing new; the next scene
    // is then built and started within that same frame, but its first update waits for the
    // following one.
    EXPECT_EQ(Log(), (std::vector<std::string>{"update a", "awake b", "start b"}));
    EXPECT_EQ(engine.Find("a"), nullptr);
}

TEST_F(EngineTest, KeptAliveObjectsSurviveLoadsAndTheTimeScaleStays) {
    Engine engine({{"One", [](Engine& e) { e.CreateObject("keep"); }}, {"Two", nullptr}});
    engine.LoadSceneNow(0);
    engine.DontDestroyOnLoad(*engine.Find("keep"));
    engine.SetTimeScale(0.0f);
    engine.LoadSceneNow(1);
    EXPECT_NE(engine.Find("keep"), nullptr);
    // A load does not reset the time scale, so a scene left while paused hands the pause on until
    // something sets the scale again.
    EXPECT_EQ(engine.timeScale(), 0.0f);
}

TEST_F(EngineTest, ObjectKeptAliveByTheSetupStillStarts) {
    Engine engine({{"One", [](Engine& e) {
                        auto& kept = e.CreateObject("kept");
                        kept.AddComponent<Recorder>();
                        e.DontDestroyOnLoad(kept);
                    }}});
    engine.LoadSceneNow(0);
    // Keeping an object alive during the setup must neither skip its start step nor run it twice.
    EXPECT_EQ(Log(), (std::vector<std::string>{"awake kept", "start kept"}));
}

TEST_F(EngineTest, LookupsSeeOnlyShownObjects) {
    Engine engine({{"One", [](Engine& e) {
                        auto& panel = e.CreateObject("panel");
                        auto& child = panel.CreateChild("child");
                        child.tag = "Music";
                        child.AddComponent<Recorder>();
                    }}});
    engine.LoadSceneNow(0);
    EXPECT_EQ(engine.CountComponents<Recorder>(), 1);
    // Only the parent is switched off; the child disappears from lookups by name, by tag and by
    // component because an object counts as shown only when its parent is shown too.
    engine.Find("panel")->SetActive(false);
    EXPECT_EQ(engine.Find("child"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Music"), nullptr);
    EXPECT_EQ(engine.CountComponents<Recorder>(), 0);
}

TEST_F(EngineTest, DestroyIsImmediateForLookupsAndDelayedOnesWaitGameTime) {
    Engine engine({{"One", [](Engine& e) {
                        e.CreateObject("now");
                        e.CreateObject("later");
                    }}});
    engine.LoadSceneNow(0);
    engine.Destroy(*engine.Find("now"));
    EXPECT_EQ(engine.Find("now"), nullptr);
    // The delay counts game time: the 5-second frame at scale 0 adds nothing, then 0.5 + 0.5
    // reaches 1.0 without rounding, as both halves are exact in binary.
    engine.Destroy(*engine.Find("later"), 1.0f);
    engine.SetTimeScale(0.0f);
    engine.Frame(5.0f);
    EXPECT_NE(engine.Find("later"), nullptr);  // game time stood still
    engine.SetTimeScale(1.0f);
    engine.Frame(0.5f);
    EXPECT_NE(engine.Find("later"), nullptr);
    engine.Frame(0.5f);
    EXPECT_EQ(engine.Find("later"), nullptr);
}

TEST_F(EngineTest, PressGoesToTheTopmostObjectThatTakesPresses) {
    // Declared before the engine so that it outlives the click handler, which holds a reference to
    // it.
    int presses = 0;
    Engine engine({{"One", [&presses](Engine& e) {
                        auto& button = e.CreateObject("button");
                        button.rect = {100, 100, 200, 200};
                        button.AddComponent<Image>();
                        button.AddComponent<Button>().onClick = [&presses] { ++presses; };
                        auto& label = button.CreateChild("label");
                        // The label covers the whole button, so a label that took presses would
                        // show up as the hit in place of the button.
                        label.rect = button.rect;
                        label.AddComponent<Label>();  // labels let presses through
                        auto& cover = e.CreateObject("cover");
                        cover.rect = {0, 0, 1080, 1920};
                        // An image takes the hit even without a button on its object, so this
                        // later object shields everything under it and nothing is pressed.
                        cover.AddComponent<Image>();
                    }}});
    engine.LoadSceneNow(0);

    PressResult covered = engine.Press({150, 150});
    EXPECT_EQ(covered.hit, engine.Find("cover"));
    EXPECT_FALSE(covered.pressed);

    engine.Find("cover")->SetActive(false);
    PressResult open = engine.Press({150, 150});
    EXPECT_EQ(open.hit, engine.Find("button"));
    EXPECT_TRUE(open.pressed);
    EXPECT_EQ(presses, 1);

    engine.Find("button")->GetComponent<Button>()->SetInteractable(false);
    PressResult off = engine.Press({150, 150});
    // A button switched off still takes the hit, so the press does not fall through to whatever
    // lies beneath; it just does not click.
    EXPECT_EQ(off.hit, engine.Find("button"));
    EXPECT_FALSE(off.pressed);
    EXPECT_EQ(presses, 1);

    EXPECT_EQ(engine.Press({500, 500}).hit, nullptr);
}

// Keeps the time steps it is given and starts a wait of half a second.
class Clocked : public Component {
  public:
    void Start() override { StartCoroutine(LogAfter(0.5f, "waited " + gameObject().name)); }
    void Update(float dt) override { steps.push_back(dt); }
    std::vector<float> steps;
};

TEST_F(EngineTest, APauseStopsPausableComponentsAndNotThoseThatAlwaysRun) {
    Engine engine({{"One", [](Engine& e) {
                        e.CreateObject("pausable").AddComponent<Clocked>();
                        // The mode is set after the component is added but before the start steps
                        // run, so the wait begun in Start already belongs to a component that
                        // always runs.
                        e.CreateObject("always").AddComponent<Clocked>().processMode =
                            ProcessMode::Always;
                    }}});
    engine.LoadSceneNow(0);
    auto& pausable = *engine.Find("pausable")->GetComponent<Clocked>();
    auto& always = *engine.Find("always")->GetComponent<Clocked>();
    Log().clear();

    engine.SetTimeScale(0.0f);
    EXPECT_TRUE(engine.HasTimedWork());         // the wait that always runs,
    EXPECT_NEAR(engine.QuietFor(), 0.5, 1e-6);  // in real seconds
    for (int i = 0; i < 4; ++i) {
        engine.Frame(0.25f);
    }
    // Paused components are still updated, but with a step of 0, so an Update must cope with a
    // zero time step.
    EXPECT_EQ(pausable.steps, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(always.steps, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    // The four frames make one real second, enough for the half-second wait that always runs,
    // while the pausable one has not advanced at all.
    EXPECT_EQ(Log(), (std::vector<std::string>{"waited always"}));
    EXPECT_FALSE(engine.HasTimedWork());  // the pausable wait stands still
    EXPECT_TRUE(std::isinf(engine.QuietFor()));

    // At half speed game time runs at half the rate; real time keeps its own.
    engine.SetTimeScale(0.5f);
    EXPECT_TRUE(engine.HasTimedWork());
    // Each frame is 0.25 × 0.5 = 0.125 game seconds, so the pausable wait of 0.5 ends in the
    // fourth.
    for (int i = 0; i < 4; ++i) {
        engine.Frame(0.25f);
    }
    EXPECT_EQ(pausable.steps.back(), 0.125f);
    EXPECT_EQ(always.steps.back(), 0.25f);
    EXPECT_EQ(Log(), (std::vector<std::string>{"waited always", "waited pausable"}));
}

TEST_F(EngineTest, GameTimeIsRealTimeTimesTheTimeScale) {
    Engine engine({{"One", nullptr}});
    engine.LoadSceneNow(0);
    engine.SetTimeScale(0.0f);
    engine.Frame(0.25f);
    EXPECT_EQ(engine.DeltaTime(), 0.0f);
    EXPECT_EQ(engine.UnscaledDeltaTime(), 0.25f);
    engine.SetTimeScale(1.0f);
    engine.Frame(0.25f);
    EXPECT_EQ(engine.DeltaTime(), 0.25f);
    // Both frames count towards real time, 0.25 + 0.25, although the first one passed at scale 0.
    EXPECT_DOUBLE_EQ(engine.RealTime(), 0.5);
}

// Wants frames the whole time, and says how long its frames stay quiet.
class QuietClock : public Component {
  public:
    bool WantsFrames() const override { return true; }
    float QuietFor() const override { return quiet; }
    float quiet = 0.0f;
};

class EveryFrame : public Component {
  public:
    // QuietFor is left at the base class's answer, so this component wants frames without saying
    // how long they can be put off.
    bool WantsFrames() const override { return true; }
};

class LongWait : public Component {
  public:
    void Start() override { StartCoroutine(LogAfter(1.0f, "waited")); }
};

TEST_F(EngineTest, QuietTimeIsTheSoonestChangeDueOfWaitsDelaysAndComponentsThatWantFrames) {
    Engine engine({{"One", [](Engine& e) {
                        e.CreateObject("waits").AddComponent<LongWait>();
                        e.CreateObject("clock").AddComponent<QuietClock>().quiet = 2.0f;
                        e.CreateObject("goes");
                    }}});
    engine.LoadSceneNow(0);
    // The smaller of the wait's 1.0 and the clock's 2.0 is reported.
    EXPECT_NEAR(engine.QuietFor(), 1.0, 1e-6);  // the wait began at the start
    engine.Frame(0.1f);
    engine.Frame(0.25f);
    // 1.0 - 0.1 - 0.25 leaves 0.65; the tolerance is wider than above because the frame steps are
    // floats that do not add up exactly.
    EXPECT_NEAR(engine.QuietFor(), 0.65, 1e-4);
    // Stepped by the quiet time in one frame, the wait ends in that frame.
    engine.Frame(static_cast<float>(engine.QuietFor()));
    EXPECT_EQ(Log(), (std::vector<std::string>{"waited"}));
    EXPECT_NEAR(engine.QuietFor(), 2.0, 1e-6);  // now the clock's quiet time

    engine.Destroy(*engine.Find("goes"), 0.5f);
    // A delayed destruction counts as a change due as well, and its 0.5 comes before the clock's
    // 2.0.
    EXPECT_NEAR(engine.QuietFor(), 0.5, 1e-6);
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_NEAR(engine.QuietFor(), 0.3, 1e-4);
    engine.Frame(static_cast<float>(engine.QuietFor()));
    EXPECT_EQ(engine.Find("goes"), nullptr);

    engine.SetTimeScale(0.5f);  // game seconds last two real ones
    // The result is in real seconds: the clock's 2.0 game seconds at half speed take 2.0 / 0.5 =
    // 4.0.
    EXPECT_NEAR(engine.QuietFor(), 4.0, 1e-4);
    engine.SetTimeScale(0.0f);  // paused: nothing runs in game time
    // The clock still wants frames, but it is pausable, so at scale 0 its wish does not count.
    EXPECT_TRUE(std::isinf(engine.QuietFor()));
    engine.SetTimeScale(1.0f);
    engine.Find("clock")->AddComponent<EveryFrame>();
    engine.Frame(0.1f);
    // The soonest change wins, so a single component with a quiet time of 0 overrides the clock's
    // 2.0 and calls for frames without a gap.
    EXPECT_EQ(engine.QuietFor(), 0.0);  // one that cannot tell
}

TEST_F(EngineTest, NothingTimedIsQuietForever) {
    Engine engine({{"One", [](Engine& e) { e.CreateObject("a").AddComponent<Recorder>(); }}});
    engine.LoadSceneNow(0);
    engine.Frame(0.1f);
    // Having an Update is not enough to count as timed work: the Recorder is updated in each
    // frame, yet it has no wait running and does not ask for frames.
    EXPECT_FALSE(engine.HasTimedWork());
    EXPECT_TRUE(std::isinf(engine.QuietFor()));
}

}  // namespace
}  // namespace platform
