// Calm motion: screens come in by fading alone, the duel countdown's digits and the
// clock's warning hold still, confetti stands where it is thrown; the game's rules and
// timings stay as they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Motion.h"
#include "platform/ParticleEffect.h"
#include "support/PlayFixture.h"

namespace mathquiz::test {
namespace {

class CalmMotionTest : public PlayFixture, public ::testing::WithParamInterface<bool> {
  protected:
    bool calm() const { return GetParam(); }
    void LoadCalm(const std::string& scene) {
        engine.Settings().SetInt(platform::kCalmMotionKey, calm() ? 1 : 0);
        Load(scene);
    }
    // The largest departure from rest of an object's offset and scale, and the alpha's
    // range, over some frames.
    struct Motion {
        float moved = 0.0f;
        float grown = 0.0f;
        float minAlpha = 1.0f;
    };
    Motion Watch(const std::string& name, int frames) {
        Motion m;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            if (const platform::GameObject* object = engine.Find(name)) {
                m.moved = std::max(
                    {m.moved, std::abs(object->animOffset.x), std::abs(object->animOffset.y)});
                m.grown = std::max(m.grown, std::abs(object->animScale - 1.0f));
                m.minAlpha = std::min(m.minAlpha, object->animAlpha);
            }
        }
        return m;
    }
};

TEST_P(CalmMotionTest, AScreenComesInByFadingAlone) {
    LoadCalm("Settings");
    const Motion m = Watch("Screen", 20);
    EXPECT_LT(m.minAlpha, 0.5f) << "it fades in either way";
    if (calm()) {
        EXPECT_EQ(m.moved, 0.0f);
        EXPECT_EQ(m.grown, 0.0f);
    } else {
        EXPECT_GT(m.moved + m.grown, 0.0f);
    }
}

TEST_P(CalmMotionTest, TheDuelCountdownsDigitsStandStill) {
    LoadCalm("EasyMathDuel");
    Run(1.0f);
    const Motion m = Watch("Count 1", 180);
    EXPECT_EQ(m.grown == 0.0f, calm());
    // The countdown keeps its time: the first question shows four seconds in.
    Run(0.9f);
    EXPECT_TRUE(q().Guess1->interactable());
}

TEST_P(CalmMotionTest, TheClocksWarningIsASteadyMarkAndTheClockKeepsItsTime) {
    LoadCalm("Easy10Seconds");
    Run(8.5f);  // 3.2 seconds left
    ASSERT_TRUE(Shown("Clock Warning")) << "the warning's ring shows either way";
    const Motion m = Watch("Clock", 60);
    EXPECT_EQ(m.grown == 0.0f, calm());
    EXPECT_NEAR(q().TimeLeft, 11.7f - 9.5f, 0.05f);
}

TEST_P(CalmMotionTest, ConfettiStandsWhereItIsThrownAndFades) {
    platform::Engine scene(
        std::vector<platform::SceneDefinition>{{"One", [](platform::Engine& e) {
                                                    auto& spot = e.CreateObject("spot");
                                                    spot.rect = {400.0f, 900.0f, 200.0f, 100.0f};
                                                    spot.AddComponent<platform::ParticleEffect>();
                                                }}});
    scene.Settings().SetInt(platform::kCalmMotionKey, calm() ? 1 : 0);
    ASSERT_TRUE(scene.LoadSceneNow(0));
    auto* effect = scene.Find("spot")->GetComponent<platform::ParticleEffect>();
    effect->Play();
    scene.Frame(kFrame);
    const std::vector<platform::Particle> first(effect->pieces().begin(), effect->pieces().end());
    ASSERT_FALSE(first.empty());
    RunFor(scene, 1.5f);
    std::size_t still = 0;
    for (std::size_t i = 0; i < first.size() && i < effect->pieces().size(); ++i) {
        const platform::Particle& now = effect->pieces()[i];
        still += now.position.x == first[i].position.x && now.position.y == first[i].position.y &&
                 now.angle == first[i].angle;
    }
    EXPECT_EQ(still == effect->pieces().size(), calm());
    // A still burst is spread out, not a heap at its origin.
    float spread = 0.0f;
    for (const platform::Particle& p : effect->pieces()) {
        spread = std::max(spread, std::abs(p.position.y - 950.0f));
    }
    EXPECT_GT(spread, 100.0f);
    RunFor(scene, 2.0f);
    EXPECT_TRUE(effect->pieces().empty()) << "it fades and ends in its time either way";
}

INSTANTIATE_TEST_SUITE_P(Motion, CalmMotionTest, ::testing::Bool(),
                         [](const auto& each) { return each.param ? "Calm" : "AsDesigned"; });

}  // namespace
}  // namespace mathquiz::test
