// The animator's state machine: triggers, state lengths, playing through to the next
// state, the state-entered hook with the length, switching off, game time, and what
// its clips write on the objects and labels.

#include "platform/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "support/Frames.h"

namespace platform {
namespace {

using mathquiz::test::kFrame;

struct Entered {
    std::string state;
    float length;
};

class RecordEntry : public StateMachineBehaviour {
  public:
    explicit RecordEntry(std::vector<Entered>& log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        log_.push_back({info.name, info.length});
    }

  private:
    std::vector<Entered>& log_;
};

// Idle (held) --"Go"--> Move (0.5 s) --played through--> Rest (held);
// "Back" from any state to Idle; "Skip" only from Move to Rest.
AnimatorController TestController() {
    AnimatorController c;
    c.entry = "Idle";
    c.State({.name = "Idle", .length = 0.25f});
    AnimationClip move;
    move.Animate("", AnimatedProperty::OffsetX, {{0.0f, 0.0f, Ease::Linear}, {0.5f, 100.0f}});
    c.State({.name = "Move", .length = 0.5f, .clip = move, .next = "Rest"});
    c.State({.name = "Rest", .length = 1.0f});
    c.On("Go", "Move", "Idle").On("Back", "Idle").On("Skip", "Rest", "Move");
    return c;
}

struct AnimatorTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    Animator* animator = nullptr;
    std::vector<Entered> entered;

    void Load(AnimatorController controller) {
        engine = std::make_unique<Engine>(std::vector<SceneDefinition>{
            {"One", [this, controller](Engine& e) {
                 auto& a = e.CreateObject("panel").AddComponent<Animator>();
                 a.controller = controller;
                 for (const auto& s : controller.states) {
                     a.AddBehaviour(s.name, std::make_unique<RecordEntry>(entered));
                 }
             }}});
        entered.clear();
        ASSERT_TRUE(engine->LoadSceneNow(0));
        animator = engine->Find("panel")->GetComponent<Animator>();
    }
    void Run(float seconds) { mathquiz::test::RunFor(*engine, seconds); }
    GameObject& panel() { return animator->gameObject(); }
};

TEST_F(AnimatorTest, EntersItsEntryStateWhenTheSceneStartsAndCallsTheHookWithTheLength) {
    Load(TestController());
    EXPECT_EQ(animator->currentState(), "Idle");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].state, "Idle");
    EXPECT_FLOAT_EQ(entered[0].length, 0.25f);
}

TEST_F(AnimatorTest, TriggerMovesOnAndAPlayedThroughStateGoesToItsNextState) {
    Load(TestController());
    animator->SetTrigger("Go");
    engine->Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Move");
    Run(0.4f);
    EXPECT_EQ(animator->currentState(), "Move");
    EXPECT_GT(panel().animOffset.x, 70.0f);
    Run(0.15f);
    EXPECT_EQ(animator->currentState(), "Rest");
    // Rest does not move the object: the offset Move left goes back to rest.
    EXPECT_FLOAT_EQ(panel().animOffset.x, 0.0f);
    ASSERT_EQ(entered.size(), 3u);
    EXPECT_EQ(entered[2].state, "Rest");
    EXPECT_FLOAT_EQ(entered[2].length, 1.0f);
    EXPECT_EQ(animator->firedTriggers(), std::vector<std::string>{"Go"});
}

TEST_F(AnimatorTest, ChoosesTransitionsByStateAndKeepsTriggersNoTransitionTakesYet) {
    Load(TestController());
    // "Skip" leads only from Move: fired in Idle it waits, and is taken once Go has led
    // to Move.
    animator->SetTrigger("Skip");
    engine->Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->pendingTriggers(), std::vector<std::string>{"Skip"});
    animator->SetTrigger("Go");
    engine->Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Rest");
    EXPECT_TRUE(animator->pendingTriggers().empty());
    // A transition from any state also leads back from Rest.
    animator->SetTrigger("Back");
    engine->Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, SwitchedOffItRestsAtItsEntryKeepsTriggersAndStartsOverWhenOnAgain) {
    Load(TestController());
    animator->SetTrigger("Go");
    engine->Frame(kFrame);
    Run(0.2f);
    EXPECT_GT(panel().animOffset.x, 0.0f);
    animator->SetEnabled(false);
    animator->SetTrigger("Back");
    Run(1.0f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    EXPECT_FLOAT_EQ(panel().animOffset.x, 0.0f);
    EXPECT_FALSE(animator->WantsFrames());

    entered.clear();
    animator->ResetTrigger("Back");
    animator->SetTrigger("Go");
    animator->SetEnabled(true);
    engine->Frame(kFrame);
    // Starts over from the entry state, and the trigger fired meanwhile is taken there.
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0].state, "Idle");
    EXPECT_EQ(entered[1].state, "Move");
}

TEST_F(AnimatorTest, ShownAgainAfterBeingHiddenItStartsOverFromItsEntry) {
    Load(TestController());
    animator->SetTrigger("Go");
    Run(0.2f);
    panel().SetActive(false);
    Run(1.0f);
    EXPECT_EQ(animator->currentState(), "Move");  // hidden: no updates at all
    panel().SetActive(true);
    EXPECT_TRUE(engine->HasTimedWork());  // the next frame starts it over
    engine->Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Idle");
    Run(0.3f);
    EXPECT_FALSE(engine->HasTimedWork());
}

TEST_F(AnimatorTest, RunsInGameTimeAndAsksForFramesOnlyWhileSomethingPlays) {
    Load(TestController());
    // Idle held at its end: nothing to draw.
    Run(0.5f);
    EXPECT_FALSE(engine->HasTimedWork());
    animator->SetTrigger("Go");
    EXPECT_TRUE(engine->HasTimedWork());
    engine->Frame(kFrame);
    engine->SetTimeScale(0.0f);
    EXPECT_FALSE(engine->HasTimedWork());
    const float before = animator->stateTime();
    Run(1.0f);
    EXPECT_FLOAT_EQ(animator->stateTime(), before);
    engine->SetTimeScale(1.0f);
    EXPECT_TRUE(engine->HasTimedWork());
    Run(2.0f);
    EXPECT_EQ(animator->currentState(), "Rest");
    EXPECT_FALSE(engine->HasTimedWork());
}

TEST_F(AnimatorTest, ClipsMoveNamedChildrenAndWriteTextsOnceWhenTheirKeyIsReached) {
    AnimatorController c;
    c.entry = "Count";
    AnimationClip count;
    count.Animate("Box/Number", AnimatedProperty::Scale, {{0.0f, 2.0f, Ease::Linear}, {1.0f, 1.0f}})
        .Animate("Box/Number", AnimatedProperty::Alpha, {{0.0f, 0.0f, Ease::Step}, {0.5f, 1.0f}})
        .Text("Box/Number", {{0.0f, "3"}, {1.0f, "2"}, {2.0f, "1"}});
    c.State({.name = "Count", .length = 3.0f, .clip = count});
    engine = std::make_unique<Engine>(std::vector<SceneDefinition>{
        {"One", [&c](Engine& e) {
             auto& root = e.CreateObject("panel");
             root.CreateChild("Box").CreateChild("Number").AddComponent<Label>();
             root.AddComponent<Animator>().controller = c;
         }}});
    ASSERT_TRUE(engine->LoadSceneNow(0));
    GameObject& number = *engine->Find("Number");
    Label& label = *number.GetComponent<Label>();
    EXPECT_EQ(label.text(), "3");
    EXPECT_FLOAT_EQ(number.animScale, 2.0f);
    EXPECT_FLOAT_EQ(number.animAlpha, 0.0f);
    Run(0.25f);
    EXPECT_NEAR(number.animScale, 1.75f, 0.02f);
    EXPECT_FLOAT_EQ(number.animAlpha, 0.0f);  // a step key holds its value
    // The game's own write stands until the next key.
    label.SetText("game");
    Run(0.5f);
    EXPECT_EQ(label.text(), "game");
    EXPECT_FLOAT_EQ(number.animAlpha, 1.0f);
    Run(0.3f);
    EXPECT_EQ(label.text(), "2");
    Run(1.0f);
    EXPECT_EQ(label.text(), "1");
}

TEST(AnimatorSample, HoldsTheEndsAndEasesBetweenKeys) {
    const std::vector<Keyframe> keys{
        {1.0f, 10.0f, Ease::Linear}, {2.0f, 20.0f, Ease::Smooth}, {3.0f, 30.0f}};
    const struct {
        float time;
        float value;
    } cases[] = {{0.0f, 10.0f},     {1.0f, 10.0f}, {1.5f, 15.0f}, {2.5f, 25.0f},
                 {2.25f, 21.5625f}, {3.0f, 30.0f}, {9.0f, 30.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Sample(keys, c.time), c.value, 1e-4f) << "at " << c.time;
    }
}

TEST_F(AnimatorTest, LoopingStateStartsOverAndEnterStateKeepsItsOldCallers) {
    AnimatorController c;
    c.entry = "Pulse";
    AnimationClip pulse;
    pulse.Animate("", AnimatedProperty::Scale, {{0.0f, 1.0f, Ease::Linear}, {1.0f, 2.0f}});
    c.State({.name = "Pulse", .length = 1.0f, .clip = pulse, .loop = true});
    Load(c);
    Run(1.5f);
    EXPECT_EQ(animator->currentState(), "Pulse");
    EXPECT_NEAR(panel().animScale, 1.5f, 0.03f);
    EXPECT_TRUE(animator->WantsFrames());

    // A state the controller does not know: only the hooks hear of it, with the length given.
    entered.clear();
    animator->AddBehaviour("Fade", std::make_unique<RecordEntry>(entered));
    animator->EnterState({.name = "Fade", .length = 0.75f});
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_FLOAT_EQ(entered[0].length, 0.75f);
    EXPECT_EQ(animator->currentState(), "Pulse");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A countdown's figure: pops in (scale and alpha) over 0.25 s, holds, writes the next
// text at 1 s, and plays again from the start: a loop of 1.5 s.
AnimatorController PopController() {
    AnimatorController c;
    c.entry = "Pop";
    AnimationClip pop;
    pop.Animate("", AnimatedProperty::Scale, {{0.0f, 1.6f, Ease::Out}, {0.25f, 1.0f}});
    pop.Animate("", AnimatedProperty::Alpha,
                {{0.0f, 0.0f, Ease::Linear}, {0.2f, 1.0f, Ease::Step}, {1.2f, 1.0f}});
    pop.Text("", {{1.0f, "2"}});
    c.State({.name = "Pop", .length = 1.5f, .clip = pop, .loop = true});
    return c;
}

TEST_F(AnimatorTest, QuietWhileEveryTrackHoldsUntilTheNextKeyOrTheStatesEndAndSteppedSoItPlaysOn) {
    Load(PopController());
    panel().AddComponent<Label>();
    Run(0.1f);
    EXPECT_EQ(animator->QuietFor(), 0.0f);           // popping in
    Run(0.2f);                                       // 0.3 s: both tracks past their last change
    EXPECT_NEAR(animator->QuietFor(), 0.7f, 1e-3f);  // until the text key
    const float scale = panel().animScale;
    const float alpha = panel().animAlpha;
    engine->Frame(animator->QuietFor());
    EXPECT_EQ(panel().GetComponent<Label>()->text(), "2");
    EXPECT_EQ(panel().animScale, scale);
    EXPECT_EQ(panel().animAlpha, alpha);
    // Up to the alpha's next key, where it holds on (a key is where a change may come),
    // then to the loop's end.
    EXPECT_NEAR(animator->QuietFor(), 0.2f, 1e-3f);
    engine->Frame(animator->QuietFor());
    EXPECT_EQ(panel().animAlpha, alpha);
    EXPECT_NEAR(animator->QuietFor(), 0.3f, 1e-3f);
    engine->Frame(animator->QuietFor() + 0.05f);
    EXPECT_EQ(animator->QuietFor(), 0.0f);  // popping in again
    EXPECT_GT(panel().animScale, 1.3f);
    // A trigger that a transition takes moves it at once.
    animator->controller.On("Stop", "Pop");
    Run(0.5f);
    EXPECT_GT(animator->QuietFor(), 0.0f);
    animator->SetTrigger("Stop");
    EXPECT_EQ(animator->QuietFor(), 0.0f);
}

}  // namespace
}  // namespace platform
