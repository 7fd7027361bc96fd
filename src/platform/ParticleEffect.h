#pragma once
// Particle effects: bursts of confetti. Play() throws a burst of coloured pieces from the
// centre of the effect's object; each piece flies with its own velocity, falls under
// gravity, spins, and fades out before its lifetime ends. The pieces live in game time
// (they hang in the air while the game is paused) and in canvas coordinates as seen on
// screen; the renderer reads them and draws them above the object's subtree.
//
// An effect on a turned object (duel player 2's half) throws and drops its pieces the
// other way up, so they fall toward the bottom of that player's view. Pieces that were
// in the air when their object was hidden are gone when it is shown again.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace platform {

struct Particle {
    Vec2 position;       // centre, canvas units
    Vec2 velocity;       // canvas units per second
    Vec2 size;           // width and height of the piece
    float angle = 0.0f;  // radians
    float spin = 0.0f;   // radians per second
    float age = 0.0f;    // seconds since the burst
    float lifetime = 0.0f;
    float alpha = 1.0f;  // 1 until the fade begins, 0 at the end of its lifetime
    Color color;
};

class ParticleEffect : public Component {
  public:
    int burst = 70;           // pieces per Play
    float speedMin = 700.0f;  // canvas units per second
    float speedMax = 1500.0f;
    float direction = -90.0f;  // degrees; -90 throws up the screen
    float spread = 55.0f;      // degrees either side of the direction
    float gravity = 1500.0f;   // canvas units per second squared, down the screen
    float drag = 1.2f;         // share of the velocity lost per second
    float lifetimeMin = 1.6f;  // seconds
    float lifetimeMax = 2.4f;
    float fadeTime = 0.6f;       // the last seconds of a piece's life, in which it fades
    Vec2 sizeMin{14.0f, 22.0f};  // canvas units
    Vec2 sizeMax{22.0f, 36.0f};
    float spinMax = 12.0f;  // radians per second, either way
    std::vector<Color> palette{{255, 82, 82, 255},  {255, 193, 7, 255},  {76, 175, 80, 255},
                               {33, 150, 243, 255}, {156, 39, 176, 255}, {255, 112, 67, 255}};
    std::size_t maxPieces = 600;  // the oldest pieces make room beyond this

    ParticleEffect();

    // Throws a burst (and reports it as an event).
    void Play();
    int timesPlayed() const { return timesPlayed_; }
    // The live pieces, oldest first.
    std::span<const Particle> pieces() const { return pieces_; }

    void Start() override;
    void Update(float dt) override;
    bool WantsFrames() const override { return !pieces_.empty(); }

  private:
    float Uniform(float low, float high);  // the effect's own random source, not the game's

    int timesPlayed_ = 0;
    std::vector<Particle> pieces_;
    std::uint32_t seed_;
    std::uint64_t lastFrame_ = 0;  // the frame of the last update or burst
};

}  // namespace platform
