// Presses in progress: a press goes to the button it began on when it ends there too,
// several fingers press at once, presses in the bars go nowhere, and a covered or
// switched-off button never reacts.

#include "frontend/common/Pointers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Controls.h"

namespace mathquiz::frontend {
namespace {

using platform::Vec2;

std::vector<std::string>& Pressed() {
    static std::vector<std::string> pressed;
    return pressed;
}

void AddButton(platform::Engine& e, const std::string& name, platform::Rect rect) {
    auto& object = e.CreateObject(name);
    object.rect = rect;
    object.AddComponent<platform::Image>();
    object.AddComponent<platform::Button>().onClick = [name] { Pressed().push_back(name); };
}

// Two answer buttons, one for each duel player, a switched-off one, and one under a panel.
void Screen(platform::Engine& e) {
    AddButton(e, "Top", {0, 0, 1080, 400});
    AddButton(e, "Bottom", {0, 1520, 1080, 400});
    AddButton(e, "Off", {0, 600, 500, 200});
    e.Find("Off")->GetComponent<platform::Button>()->SetInteractable(false);
    AddButton(e, "Covered", {580, 600, 500, 200});
    auto& panel = e.CreateObject("Panel");
    panel.rect = {540, 560, 540, 300};
    panel.AddComponent<platform::Image>();
}

class PointersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Pressed().clear();
        engine.LoadSceneNow(0);
    }
    std::vector<std::string> Frame() {
        engine.Frame(1.0f / 60.0f);
        return Pressed();
    }

    platform::Engine engine{{{"Screen", Screen}}};
    Pointers pointers;
};

TEST_F(PointersTest, APressEndingWhereItBeganPressesOnce) {
    pointers.Down(engine, Pointers::kMouse, Vec2{540, 200});
    EXPECT_TRUE(Frame().empty());  // nothing until the press ends
    pointers.Up(engine, Pointers::kMouse, Vec2{600, 250});
    EXPECT_EQ(Frame(), std::vector<std::string>{"Top"});
    pointers.Up(engine, Pointers::kMouse, Vec2{600, 250});  // an end without a beginning
    EXPECT_EQ(Frame(), std::vector<std::string>{"Top"});
}

TEST_F(PointersTest, SlidingOffOrStartingInTheBarsPressesNothing) {
    pointers.Down(engine, 1, Vec2{540, 200});
    pointers.Move(1, Vec2{540, 1000});
    EXPECT_TRUE(pointers.Look(engine).held.empty());  // no longer held down
    pointers.Up(engine, 1, Vec2{540, 1000});
    pointers.Down(engine, 2, std::nullopt);  // in a letterbox bar
    pointers.Up(engine, 2, Vec2{540, 200});
    pointers.Down(engine, 3, Vec2{540, 200});
    pointers.Up(engine, 3, std::nullopt);  // let go in a bar
    EXPECT_TRUE(Frame().empty());
}

TEST_F(PointersTest, BothDuelPlayersPressInTheSameFrame) {
    pointers.Down(engine, 10, Vec2{540, 200});
    pointers.Down(engine, 11, Vec2{540, 1700});
    const PointerLook look = pointers.Look(engine);
    EXPECT_EQ(look.held.size(), 2u);
    pointers.Up(engine, 11, Vec2{540, 1700});
    pointers.Up(engine, 10, Vec2{540, 200});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Bottom", "Top"}));
}

TEST_F(PointersTest, SwitchedOffAndCoveredButtonsNeverReact) {
    for (Vec2 at : {Vec2{250, 700}, Vec2{800, 700}}) {
        pointers.Down(engine, 1, at);
        pointers.Up(engine, 1, at);
    }
    EXPECT_TRUE(Frame().empty());
    pointers.SetMouse(Vec2{800, 700});
    EXPECT_EQ(pointers.Look(engine).hovered->name, "Panel");
}

TEST_F(PointersTest, TheEngineKnowsWhatIsHeldWhileAPressIsDown) {
    const platform::GameObject& top = *engine.Find("Top");
    const platform::GameObject& bottom = *engine.Find("Bottom");
    pointers.Down(engine, 1, Vec2{540, 200});
    pointers.Down(engine, 2, Vec2{540, 1700});
    EXPECT_TRUE(engine.IsHeld(top));
    EXPECT_TRUE(engine.IsHeld(bottom));
    pointers.Move(1, Vec2{540, 1000});  // slid off: no longer held, back on: held again
    EXPECT_FALSE(engine.IsHeld(top));
    pointers.Move(1, Vec2{540, 300});
    EXPECT_TRUE(engine.IsHeld(top));
    pointers.Up(engine, 1, Vec2{540, 300});
    EXPECT_FALSE(engine.IsHeld(top));
    EXPECT_TRUE(engine.IsHeld(bottom));
    pointers.Clear();
    EXPECT_FALSE(engine.IsHeld(bottom));
    pointers.Down(engine, 3, Vec2{540, 1700});
    engine.LoadSceneNow(0);  // the held button is gone with its screen
    EXPECT_FALSE(engine.IsHeld(*engine.Find("Bottom")));
}

TEST_F(PointersTest, ClearedPressesEndNowhere) {
    pointers.Down(engine, 1, Vec2{540, 200});
    pointers.Clear();
    pointers.Up(engine, 1, Vec2{540, 200});
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
}  // namespace mathquiz::frontend
