// The grown-up's gate: taps never pass it, three seconds held down do, and letting go,
// sliding off or closing it start it over.

#include "menus/GrownUpGate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Engine.h"
#include "support/Screens.h"

namespace mathquiz {
namespace {

// Checks a gate that opens only after an unbroken three-second hold, by moving a simulated finger
// and stepping the engine frame by frame. GateScreen builds the panel, SetUp opens it and asks
// with a callback that counts passes, and each test then mixes finger calls with frames. Time
// passes only through Frame, so a finger call has no duration until frames are run after it.
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kFinger = 7;

void GateScreen(platform::Engine& e) {
    platform::GameObject& panel = e.CreateObject("Gate");
    auto& gate = panel.AddComponent<GrownUpGate>();
    // Must stay the first child, because SetUp finds the hold button by taking the front of the
    // list.
    platform::GameObject& hold = panel.CreateChild("Hold");
    hold.rect = {340, 800, 400, 400};
    hold.AddComponent<platform::Image>();
    hold.AddComponent<platform::Button>().onClick = [] {};
    gate.holdButton = &hold;
    for (int i = 0; i < 12; ++i) {
        gate.dots.push_back(
            &panel.CreateChild("Dot " + std::to_string(i)).AddComponent<platform::Image>());
    }
    panel.SetActive(false);
}

class GrownUpGateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenScreen(engine, "Gate");
        gate = engine.sceneRoots().front()->GetComponent<GrownUpGate>();
        hold = engine.sceneRoots().front()->children().front().get();
        gate->Ask([this] { ++passed; });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(kFrame);
        }
    }
    // Rounds to whole frames: 0.15 seconds is 9 frames, and plain truncation could make it 8.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    int Lit() const {
        int lit = 0;
        for (const platform::Image* dot : gate->dots) {
            lit += dot->color == gate->lit ? 1 : 0;
        }
        return lit;
    }

    platform::Engine engine{{{"Gate", GateScreen}}};
    GrownUpGate* gate = nullptr;
    platform::GameObject* hold = nullptr;
    int passed = 0;
};

// Forty taps of 9 frames add up to six seconds of holding, twice what the gate needs, so this also
// shows that separate holds are not added together.
TEST_F(GrownUpGateTest, TapsNeverPassIt) {
    for (int tap = 0; tap < 40; ++tap) {
        engine.HoldDown(kFinger, hold);
        Run(0.15f);
        engine.HoldUp(kFinger);
        engine.Press(hold->rect.Centre());
        Run(0.1f);
    }
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(gate->asking());
    EXPECT_EQ(Lit(), 0);
    EXPECT_FALSE(gate->WantsFrames());
}

TEST_F(GrownUpGateTest, ThreeSecondsHeldPassItOnceWhileTheRingLights) {
    engine.HoldDown(kFinger, hold);
    Frames(1);
    EXPECT_EQ(Lit(), 1);  // at once, so the hold shows it is the way
    EXPECT_TRUE(gate->WantsFrames());
    Frames(89);
    // Twelve dots share 180 frames, 15 each, so 90 frames light 6.
    EXPECT_EQ(Lit(), 6);
    // Reaches frame 179, the last one before the gate may open.
    Frames(89);
    EXPECT_EQ(passed, 0);
    Frames(1);  // the 180th frame: three seconds
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(gate->asking());
    Run(3.0f);  // held on behind the closed gate
    EXPECT_EQ(passed, 1);
}

TEST_F(GrownUpGateTest, LettingGoSlidingOffOrClosingStartItOver) {
    engine.HoldDown(kFinger, hold);
    Run(2.5f);
    engine.HoldUp(kFinger);
    engine.Frame(kFrame);
    EXPECT_EQ(Lit(), 0);
    engine.HoldDown(kFinger, hold);
    Run(2.5f);
    // Each stretch is 2.5 seconds, so the gate would pass if the time before sliding off were
    // kept.
    engine.HoldOver(kFinger, false);  // slid off the button
    Run(1.0f);
    engine.HoldOver(kFinger, true);
    Run(2.5f);
    EXPECT_EQ(passed, 0);
    gate->Cancel();
    EXPECT_FALSE(gate->asking());
    // The finger is still down, so the new request does run to its end, yet the counter stays 0
    // because the cancelled callback is not called.
    gate->Ask([] {});  // another errand: the first one is gone
    Run(3.1f);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(gate->asking());
}

}  // namespace
}  // namespace mathquiz
