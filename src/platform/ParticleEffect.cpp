#include "platform/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Motion.h"

namespace platform {
namespace {

// Confetti must not draw from the game's random source: the questions of a seeded game
// stay the same whether or not an effect played.
std::uint32_t NextEffectSeed() {
    static std::uint32_t next = 0x9E3779B9u;
    next += 0x6D2B79F5u;
    return next | 1u;
}

// Under calm motion a burst is laid out still, where its pieces would be this long into
// their flight.
constexpr float kCalmScatterSeconds = 0.35f;

}  // namespace

ParticleEffect::ParticleEffect() : seed_(NextEffectSeed()) {}

float ParticleEffect::Uniform(float low, float high) {
    // xorshift32
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    const float u = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * u;
}

void ParticleEffect::Start() {
    lastFrame_ = engine().FrameCount();
}

void ParticleEffect::Play() {
    ++timesPlayed_;
    const std::uint64_t frame = engine().FrameCount();
    if (lastFrame_ + 1 < frame) {
        pieces_.clear();  // hidden since the last frame: that burst is over
    }
    lastFrame_ = frame;
    engine().Emit(Event::Kind::Particles, gameObject().name);

    const int count = std::max(0, burst);
    const auto room = static_cast<std::size_t>(count);
    if (room >= maxPieces) {
        pieces_.clear();
    } else if (pieces_.size() + room > maxPieces) {
        pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(
                                                             pieces_.size() + room - maxPieces));
    }
    const float up = gameObject().turnedInHierarchy() ? -1.0f : 1.0f;
    const Vec2 origin = gameObject().rect.Centre();
    const bool calm = CalmMotion(engine().Settings());
    constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && pieces_.size() < maxPieces; ++i) {
        Particle p;
        const float heading = (direction + Uniform(-spread, spread)) * kDegrees;
        const float speed = Uniform(speedMin, speedMax);
        p.position = {origin.x + Uniform(-10.0f, 10.0f), origin.y + Uniform(-10.0f, 10.0f)};
        p.velocity = {std::cos(heading) * speed * up, std::sin(heading) * speed * up};
        p.size = {Uniform(sizeMin.x, sizeMax.x), Uniform(sizeMin.y, sizeMax.y)};
        p.angle = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
        p.spin = Uniform(-spinMax, spinMax);
        p.lifetime = Uniform(lifetimeMin, lifetimeMax);
        if (calm) {
            // A still scatter where the pieces would be a moment into their flight.
            p.position.x += p.velocity.x * kCalmScatterSeconds;
            p.position.y += p.velocity.y * kCalmScatterSeconds;
            p.velocity = {0.0f, 0.0f};
            p.spin = 0.0f;
        }
        if (!palette.empty()) {
            const auto pick =
                static_cast<std::size_t>(Uniform(0.0f, static_cast<float>(palette.size())));
            p.color = palette[std::min(pick, palette.size() - 1)];
        }
        pieces_.push_back(p);
    }
}

void ParticleEffect::Update(float dt) {
    const std::uint64_t frame = engine().FrameCount();
    if (lastFrame_ + 1 < frame) {
        pieces_.clear();  // hidden since the last frame: that burst is over
    }
    lastFrame_ = frame;
    if (pieces_.empty() || dt <= 0.0f) {
        return;
    }
    const float fall = gameObject().turnedInHierarchy() ? -gravity : gravity;
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    const bool calm = CalmMotion(engine().Settings());
    for (Particle& p : pieces_) {
        p.age += dt;
        if (!calm) {  // calm motion: the pieces only fade, where they are
            p.velocity.x *= keep;
            p.velocity.y = p.velocity.y * keep + fall * dt;
            p.position.x += p.velocity.x * dt;
            p.position.y += p.velocity.y * dt;
            p.angle += p.spin * dt;
        }
        const float left = p.lifetime - p.age;
        p.alpha =
            fadeTime > 0.0f ? std::clamp(left / fadeTime, 0.0f, 1.0f) : (left > 0.0f ? 1.0f : 0.0f);
    }
    std::erase_if(pieces_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace platform
