// Timed continuations: first step at once, later steps after their waits in game
// time, standing still at time scale 0, discarded with their component.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace platform {
namespace {

// Coroutines are run by a real engine here, and the tests check in which frame each step comes.
// SetUp loads scene 0 and takes the Stepper from it; a test then starts one of its coroutines,
// moves time on in fixed frames and compares the steps noted so far. Whether a discarded coroutine
// is really destroyed is seen through a shared token held in its frame.
class Stepper : public Component {
  public:
    std::vector<std::string> steps;
    std::shared_ptr<int> alive;  // released when a continuation frame is destroyed

    // The name is taken by value so that the coroutine frame owns it; a reference to a caller's
    // temporary would dangle after the first wait.
    Continuation Sequence(std::string name, float wait) {
        steps.push_back(name + " 1");
        co_await WaitForSeconds(wait);
        steps.push_back(name + " 2");
        co_await WaitForSeconds(wait);
        steps.push_back(name + " 3");
    }

    // The token lives in the frame as a parameter, and no test runs 100 seconds, so it is released
    // by the frame's destruction and not by its end.
    Continuation Holding(std::shared_ptr<int> token) {
        co_await WaitForSeconds(100.0f);
        steps.push_back("never " + std::to_string(*token));
    }
};

struct ContinuationTest : ::testing::Test {
    Engine engine{{{"One", [](Engine& e) { e.CreateObject("o").AddComponent<Stepper>(); }},
                   {"Two", nullptr}}};
    Stepper* stepper = nullptr;

    void SetUp() override {
        engine.LoadSceneNow(0);
        stepper = engine.Find("o")->GetComponent<Stepper>();
    }
    void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(seconds);
        }
    }
};

TEST_F(ContinuationTest, FirstStepAtOnceThenEachAfterItsWait) {
    Continuation c = stepper->Sequence("a", 1.0f);
    EXPECT_TRUE(stepper->steps.empty());  // built, not started
    stepper->StartCoroutine(std::move(c));
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"a 1"}));
    // 59 frames of 1/60 s make about 0.983 s, just short of the wait; the 60th reaches it.
    Run(59, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps.size(), 1u);
    Run(1, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"a 1", "a 2"}));
    Run(60, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps.back(), "a 3");
    EXPECT_EQ(stepper->PendingContinuations(), 0u);
}

TEST_F(ContinuationTest, SeveralRunSideBySide) {
    stepper->StartCoroutine(stepper->Sequence("slow", 1.0f));
    stepper->StartCoroutine(stepper->Sequence("fast", 0.5f));
    Run(30, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"slow 1", "fast 1", "fast 2"}));
    Run(30, 1.0f / 60.0f);
    // After 60 frames both waits are due in the same frame, and the coroutine started first goes
    // first.
    EXPECT_EQ(stepper->steps,
              (std::vector<std::string>{"slow 1", "fast 1", "fast 2", "slow 2", "fast 3"}));
}

TEST_F(ContinuationTest, ZeroWaitGoesOnInALaterFrame) {
    engine.Frame(0.1f);
    // A 0-second wait never goes on in the frame that began it, only in a later one.
    stepper->StartCoroutine(stepper->Sequence("z", 0.0f));
    EXPECT_EQ(stepper->steps.size(), 1u);
    engine.Frame(0.1f);
    EXPECT_EQ(stepper->steps.size(), 2u);
}

TEST_F(ContinuationTest, StandStillWhilePausedAndResumeWhereTheyStopped) {
    stepper->StartCoroutine(stepper->Sequence("p", 1.0f));
    Run(30, 1.0f / 60.0f);
    engine.SetTimeScale(0.0f);
    // Ten real seconds pass here and count for nothing: the 30 frames before the pause and the 30
    // after it make up the wait.
    Run(600, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps.size(), 1u);
    engine.SetTimeScale(1.0f);
    Run(29, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps.size(), 1u);
    Run(1, 1.0f / 60.0f);
    EXPECT_EQ(stepper->steps.size(), 2u);
}

TEST_F(ContinuationTest, LeavingTheSceneDiscardsPendingContinuations) {
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    // Moving the token in leaves the frame as its sole owner, so the weak pointer expires exactly
    // when the frame goes.
    stepper->StartCoroutine(stepper->Holding(std::move(token)));
    EXPECT_FALSE(watch.expired());
    engine.LoadSceneNow(1);
    EXPECT_TRUE(watch.expired());  // the coroutine frame went with its component
}

TEST_F(ContinuationTest, DestroyedObjectTakesItsContinuationsAlong) {
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    stepper->StartCoroutine(stepper->Holding(std::move(token)));
    engine.Destroy(stepper->gameObject());
    engine.Frame(0.1f);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
