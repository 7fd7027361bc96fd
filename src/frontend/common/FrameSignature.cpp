/*
 * Hashes the shown object trees depth first, scene roots before kept roots, into one running
 * 64-bit value. Each helper folds its bytes into that value through MixSignature, so the order of
 * the calls is part of the result. The longer FrameSignature starts from the objects' hash and
 * adds the letterbox and the pointer state.
 */
#include "frontend/common/FrameSignature.h"

#include "platform/Controls.h"
#include "platform/ParticleEffect.h"

namespace mathquiz::frontend {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// Hashes the value's raw bytes, so T must have no padding: stray bytes there would change the
// result between equal frames.
template <class T>
void Mix(std::uint64_t& h, const T& value) {
    h = MixSignature(h, &value, sizeof value);
}

void MixColor(std::uint64_t& h, platform::Color c) {
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    h = MixSignature(h, bytes, sizeof bytes);
}

void MixTree(std::uint64_t& h, const platform::GameObject& object) {
    // A hidden object returns before its children and its end marker, so nothing that changes
    // beneath it alters the result.
    if (!object.activeSelf() || object.destroyed()) {
        return;
    }
    // The address tells apart two objects with equal fields, and makes the value meaningful only
    // within one run.
    Mix(h, &object);
    Mix(h, object.rect.x);
    Mix(h, object.rect.y);
    Mix(h, object.rect.w);
    Mix(h, object.rect.h);
    Mix(h, object.turned);
    Mix(h, object.animOffset.x);
    Mix(h, object.animOffset.y);
    Mix(h, object.animScale);
    Mix(h, object.animAlpha);
    if (const auto* image = object.GetComponent<platform::Image>()) {
        MixColor(h, image->color);
        Mix(h, image->cornerRadius);
    }
    if (const auto* label = object.GetComponent<platform::Label>()) {
        h = MixSignature(h, label->text().data(), label->text().size());
        Mix(h, label->text().size());
        Mix(h, label->fontSize);
        MixColor(h, label->color);
        Mix(h, label->align);
        Mix(h, label->bold);
        Mix(h, label->wrap);
        Mix(h, label->minFontSize);
        h = MixSignature(h, label->fitsAlso.data(), label->fitsAlso.size());
    }
    if (const auto* button = object.GetComponent<platform::Button>()) {
        const platform::ColorBlock& c = button->colors;
        Mix(h, button->interactable());
        MixColor(h, c.normalColor);
        MixColor(h, c.highlightedColor);
        MixColor(h, c.pressedColor);
        MixColor(h, c.disabledColor);
        Mix(h, c.colorMultiplier);
    }
    if (const auto* effect = object.GetComponent<platform::ParticleEffect>()) {
        for (const platform::Particle& piece : effect->pieces()) {
            Mix(h, piece.position.x);
            Mix(h, piece.position.y);
            Mix(h, piece.angle);
            Mix(h, piece.alpha);
        }
        Mix(h, effect->pieces().size());
    }
    const std::uint8_t endOfChildren = 0xa5;
    for (const auto& child : object.children()) {
        MixTree(h, *child);
    }
    // Closes the child list so that nesting counts: siblings B and C give B, end, C, end, while C
    // inside B gives B, C, end, end.
    Mix(h, endOfChildren);
}

}  // namespace

std::uint64_t MixSignature(std::uint64_t signature, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // The multiplication after each byte makes order matter and wraps modulo 2^64. With size 0
        // the signature comes back unchanged.
        signature = (signature ^ bytes[i]) * kFnvPrime;
    }
    return signature;
}

std::uint64_t FrameSignature(const platform::Engine& engine) {
    std::uint64_t h = kFnvOffset;
    for (const auto& root : engine.sceneRoots()) {
        MixTree(h, *root);
    }
    for (const auto& root : engine.keptRoots()) {
        MixTree(h, *root);
    }
    return h;
}

std::uint64_t FrameSignature(const platform::Engine& engine, const Letterbox& box,
                             const PointerLook& look) {
    std::uint64_t signature = FrameSignature(engine);
    // Letterbox is five floats in a row, so its raw bytes hold no padding.
    signature = MixSignature(signature, &box, sizeof box);
    signature = MixSignature(signature, &look.hovered, sizeof look.hovered);
    signature = MixSignature(signature, &look.focused, sizeof look.focused);
    // Mixes the address of each held object, not its contents, which MixTree covers for shown
    // ones.
    for (const platform::GameObject* held : look.held) {
        signature = MixSignature(signature, &held, sizeof held);
    }
    return signature;
}

}  // namespace mathquiz::frontend
