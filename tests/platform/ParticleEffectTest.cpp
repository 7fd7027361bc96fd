// Confetti bursts: where they start, how the pieces fly, fade and end, that they stay
// bounded, and that they leave the game's random draws alone.

#include "platform/ParticleEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "support/Frames.h"

namespace platform {
namespace {

using mathquiz::test::kFrame;

// Load comes first in every test, since it fills both members. The effect belongs to the engine's
// scene, so the pointer is good only as long as that engine and its scene.
struct ParticleEffectTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    ParticleEffect* effect = nullptr;

    void Load(bool turned) {
        engine = std::make_unique<Engine>(
            std::vector<SceneDefinition>{{"One", [turned](Engine& e) {
                                              // The turn is set on the parent, so the effect on
                                              // the child has to find it through its ancestor. The
                                              // child's centre is 100 + 200 / 2 = 200 across and
                                              // 1500 + 100 / 2 = 1550 down, the point the bursts
                                              // are checked against.
                                              auto& half = e.CreateObject("half");
                                              half.turned = turned;
                                              auto& spot = half.CreateChild("spot");
                                              spot.rect = {100.0f, 1500.0f, 200.0f, 100.0f};
                                              spot.AddComponent<ParticleEffect>();
                                          }}});
        ASSERT_TRUE(engine->LoadSceneNow(0));
        effect = engine->Find("spot")->GetComponent<ParticleEffect>();
    }
    void Run(float seconds) { mathquiz::test::RunFor(*engine, seconds); }
    // Runs frames until the engine's clock reaches the time, in seconds since the load.
    void RunUntil(float time) {
        // The loop stops at the first frame on or past the time and so may overshoot a little.
        // Callers leave a margin around each moment they check.
        while (engine->RealTime() < static_cast<double>(time)) {
            engine->Frame(kFrame);
        }
    }
};

TEST_F(ParticleEffectTest, BurstStartsAtTheCentreFliesFallsFadesAndEndsWithinItsLifetime) {
    Load(false);
    {
        // A script with no draws throws at the first draw, so a burst that used RandomRange would
        // fail here. The braces limit the script to this one call.
        ScriptedDraws none({});  // confetti draws nothing from the game's random source
        effect->Play();
    }
    ASSERT_EQ(effect->pieces().size(), static_cast<std::size_t>(effect->burst));
    for (const Particle& p : effect->pieces()) {
        EXPECT_NEAR(p.position.x, 200.0f, 10.0f);
        EXPECT_NEAR(p.position.y, 1550.0f, 10.0f);
        EXPECT_LT(p.velocity.y, 0.0f);  // thrown up the screen
        EXPECT_GE(p.lifetime, effect->lifetimeMin);
        EXPECT_LE(p.lifetime, effect->lifetimeMax);
    }
    EXPECT_TRUE(engine->HasTimedWork());

    // A piece starts to fade fadeTime before its own end, so the shortest-lived one sets the
    // earliest moment. Until then no piece may have lost any alpha.
    RunUntil(effect->lifetimeMin - effect->fadeTime - 0.05f);
    for (const Particle& p : effect->pieces()) {
        EXPECT_FLOAT_EQ(p.alpha, 1.0f);
    }
    // Even the shortest lifetime has not run out yet, so the whole burst is still there to be
    // checked.
    RunUntil(effect->lifetimeMin - 0.1f);
    bool fading = false;
    for (const Particle& p : effect->pieces()) {
        EXPECT_GT(p.velocity.y, 0.0f);  // gravity has turned every piece downward
        EXPECT_GE(p.alpha, 0.0f);
        // One fading piece is enough, because those with longer lifetimes may still be fully
        // opaque at this moment.
        fading = fading || (p.alpha < 1.0f && p.lifetime - p.age < effect->fadeTime);
    }
    EXPECT_TRUE(fading);

    RunUntil(effect->lifetimeMax + 0.05f);
    EXPECT_TRUE(effect->pieces().empty());
    EXPECT_FALSE(engine->HasTimedWork());
    EXPECT_EQ(effect->timesPlayed(), 1);
}

// The signs are the reverse of the upright test: a positive y at the throw, a negative one once
// gravity has won.
TEST_F(ParticleEffectTest, OnATurnedHalfPiecesRiseAndFallTheOtherWay) {
    Load(true);
    effect->Play();
    for (const Particle& p : effect->pieces()) {
        EXPECT_GT(p.velocity.y, 0.0f);
    }
    Run(1.2f);
    for (const Particle& p : effect->pieces()) {
        EXPECT_LT(p.velocity.y, 0.0f);
    }
}

TEST_F(ParticleEffectTest, RepeatedBurstsStayWithinTheLimitAndPauseHoldsThePieces) {
    Load(false);
    effect->maxPieces = 150;
    for (int i = 0; i < 20; ++i) {
        effect->Play();
        engine->Frame(kFrame);
        EXPECT_LE(effect->pieces().size(), effect->maxPieces);
    }
    // Reaching the limit exactly shows that the bursts really pressed against it; the check inside
    // the loop would also pass with too few pieces.
    EXPECT_EQ(effect->pieces().size(), effect->maxPieces);
    engine->SetTimeScale(0.0f);
    // The position is copied, since the list of pieces may change while the frames run.
    const Vec2 held = effect->pieces().back().position;
    Run(1.0f);
    EXPECT_FLOAT_EQ(effect->pieces().back().position.y, held.y);
    // Held pieces must not count as timed work, although they are still in the list.
    EXPECT_FALSE(engine->HasTimedWork());
}

TEST_F(ParticleEffectTest, ABurstHiddenMidAirIsGoneWhenShownAgainAndANewOneFlies) {
    Load(false);
    effect->Play();
    Run(0.5f);
    GameObject& half = *engine->Find("half");
    half.SetActive(false);
    Run(1.0f);
    half.SetActive(true);
    effect->Play();  // shown and played in the same frame, as a result panel comes up
    const std::size_t fresh = effect->pieces().size();
    engine->Frame(kFrame);
    // The frame after showing must clear neither the new burst nor bring back the old one.
    // Leftover pieces would make the count larger than one burst.
    EXPECT_EQ(effect->pieces().size(), fresh);
    EXPECT_EQ(fresh, static_cast<std::size_t>(effect->burst));
}

}  // namespace
}  // namespace platform
