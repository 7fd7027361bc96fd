#include "menus/GrownUpGate.h"

#include <cmath>
#include <utility>

#include "platform/Engine.h"

namespace mathquiz {

void GrownUpGate::Awake() {
    Light();
}

void GrownUpGate::Ask(std::function<void()> then) {
    then_ = std::move(then);
    held_ = 0.0f;
    Light();
    gameObject().SetActive(true);
}

void GrownUpGate::Cancel() {
    then_ = nullptr;
    held_ = 0.0f;
    Light();
    gameObject().SetActive(false);
}

bool GrownUpGate::asking() const {
    return gameObject().activeInHierarchy();
}

bool GrownUpGate::Holding() const {
    return holdButton != nullptr && holdButton->activeInHierarchy() && engine().IsHeld(*holdButton);
}

void GrownUpGate::Update(float dt) {
    if (!Holding()) {
        held_ = 0.0f;
        Light();
        return;
    }
    held_ += dt;
    Light();
    // Three seconds of frames are three seconds, whatever the sum's rounding made of them.
    constexpr float kSlack = 1e-4f;
    if (held_ + kSlack < kHoldSeconds) {
        return;
    }
    // Closed before the errand runs: it may well leave the screen or open another panel.
    std::function<void()> then = std::move(then_);
    Cancel();
    if (then) {
        then();
    }
}

bool GrownUpGate::WantsFrames() const {
    return held_ > 0.0f || Holding();
}

void GrownUpGate::OnFocusLost() {
    held_ = 0.0f;
    Light();
}

void GrownUpGate::Light() {
    // The first dot lights as soon as the hold begins, the last as it ends.
    const float share = held_ / kHoldSeconds;
    const auto count = static_cast<std::size_t>(std::ceil(share * static_cast<float>(dots.size())));
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (dots[i] != nullptr) {
            dots[i]->color = i < count ? lit : unlit;
        }
    }
}

}  // namespace mathquiz
