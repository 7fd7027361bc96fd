/*
 * Builds the moving moments of a play screen as animator controllers: the opening text, the duel's
 * countdown, the announcement of its result and the entrance of a shown object. Keyframes go into
 * a clip, the clip into a named state, and the state into an animator's controller. Tracks find
 * their objects by a path of names from the animator's object, so renaming an object means
 * changing its path too; an empty path is that object itself. The duel's sides must exist before
 * the countdown is built, because it searches for them.
 */
#include "scenes/animations/PlayAnimations.h"

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "quiz/GameRules.h"
#include "scenes/SceneParts.h"

namespace mathquiz::scenes::animations {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimatorController;
using platform::AnimatorState;
using platform::Ease;
using platform::Keyframe;
using platform::Rect;

constexpr platform::Color kGlow{255, 214, 102, 255};  // warm gold

// Player 1's places, in the lower half; player 2's are the same turned.
constexpr Rect kCount{290, 1500, 500, 320};
constexpr Rect kGlowCard{20, 1200, 1040, 300};
constexpr float kCountSize = 280.0f;
constexpr float kGlowRadius = 60.0f;

// The opening text's last key stands at 0.95 seconds, so a start rule shorter than that would
// leave its fade no room.
constexpr float kReadySeconds = kStartSeconds;
constexpr float kArrivalSeconds = 0.5f;
constexpr float kCountdownSeconds = 3.15f;  // three counts and the fade at the fourth beep
constexpr float kResultSeconds = kDuelResultSeconds;  // until the duel result panel comes
constexpr float kComeInSeconds = 0.3f;

std::string Half(const char* prefix, int player) {
    return std::string(prefix) + " " + std::to_string(player);
}

// The result text of a half springs up and beats twice; its glow swells with it.
void Celebrate(AnimationClip& clip, int player) {
    const std::string side = Half("Result", player);
    const std::string text = side + "/" + Half("Winner Text", player);
    const std::string glow = side + "/" + Half("Glow", player);
    // The beats peak at 1.0 and 2.0 seconds, where the text stands at 1.08 and the glow thins to
    // 0.6; at 1.5 and 2.5 both are back at 1.
    clip.Animate(text, AnimatedProperty::Scale,
                 {{0.0f, 0.3f, Ease::OutBack},
                  {0.5f, 1.0f},
                  {1.0f, 1.08f},
                  {1.5f, 1.0f},
                  {2.0f, 1.08f},
                  {2.5f, 1.0f}})
        .Animate(text, AnimatedProperty::Alpha, {{0.0f, 0.0f, Ease::Out}, {0.25f, 1.0f}})
        .Animate(glow, AnimatedProperty::Alpha,
                 {{0.0f, 0.0f, Ease::Out},
                  {0.4f, 1.0f},
                  {1.0f, 0.6f},
                  {1.5f, 1.0f},
                  {2.0f, 0.6f},
                  {2.5f, 1.0f}})
        .Animate(glow, AnimatedProperty::Scale, {{0.0f, 0.6f, Ease::OutBack}, {0.5f, 1.0f}});
}

// The half that lost has no glow; its text, which names the winner, stays as clear as
// every other text.
void StepBack(AnimationClip& clip, int player) {
    // A single key at 0 keeps the glow out of sight throughout the clip that celebrates the other
    // half.
    clip.Animate(Half("Result", player) + "/" + Half("Glow", player), AnimatedProperty::Alpha,
                 {{0.0f, 0.0f}});
}

}  // namespace

void ReadyMoment(platform::Animator& animator) {
    AnimatorController c;
    c.entry = "Ready";
    c.State({.name = "Ready",
             .length = kReadySeconds,
             .clip = AnimationClip()
                         .Animate("Ready Text", AnimatedProperty::Scale,
                                  {{0.0f, 0.6f, Ease::OutBack}, {0.4f, 1.0f}})
                         .Animate("Ready Text", AnimatedProperty::Alpha,
                                  {{0.0f, 0.0f, Ease::Out},
                                   {0.2f, 1.0f},
                                   {0.75f, 1.0f, Ease::In},
                                   {0.95f, 0.0f}})});
    animator.controller = std::move(c);
}

// One clip on the panel drives both halves, so the two counts share one clock. A half whose
// "Ready" object is not found is skipped, and the other half and the panel's fade still get their
// tracks.
void DuelCountdown(platform::Animator& animator) {
    AnimationClip clip;
    for (int player : {1, 2}) {
        platform::GameObject* side = nullptr;
        for (const auto& child : animator.gameObject().children()) {
            if (child->name == Half("Ready", player)) {
                side = child.get();
            }
        }
        if (side == nullptr) {
            continue;
        }
        platform::GameObject* count = nullptr;
        for (const auto& child : side->children()) {
            if (child->name == Half("Count", player)) {
                count = child.get();
            }
        }
        // A count already there keeps its place and look; only a missing one is made, since the
        // clip needs a label to write the digits in.
        if (count == nullptr) {
            count = &side->CreateChild(Half("Count", player));
            // In a view of 1080 x 1920, player 2's count lands at y 100, since 1920 - 1500 - 320 =
            // 100, and keeps x 290.
            count->rect = ForPlayer(player, kCount);
            auto& label = count->AddComponent<platform::Label>();
            label.fontSize = kCountSize;
            label.bold = true;
            label.color = kInk;
        }

        // While the countdown is held off, each side's "get ready" springs up on its own.
        auto& arrival = side->AddComponent<platform::Animator>();
        // This animator sits on the side itself, so its paths start below the side, whereas the
        // panel's clip has to name the side first.
        arrival.controller.entry = "Arriving";
        arrival.controller.State(
            {.name = "Arriving",
             .length = kArrivalSeconds,
             .clip = AnimationClip()
                         .Animate(Half("Ready Text", player), AnimatedProperty::Scale,
                                  {{0.0f, 0.6f, Ease::OutBack}, {kArrivalSeconds, 1.0f}})
                         .Animate(Half("Ready Text", player), AnimatedProperty::Alpha,
                                  {{0.0f, 0.0f, Ease::Out}, {kArrivalSeconds * 0.5f, 1.0f}})});

        const std::string path = side->name + "/" + count->name;
        std::vector<Keyframe> scale;
        std::vector<Keyframe> alpha;
        // Each count takes one second. For the 2, the scale falls from 1.9 at 1.0 to 1 at 1.3,
        // while alpha is full by 1.12, holds to 1.75 and is gone at 1.95. The steps hold those
        // last values until the next count, so the digit changes at 2.0 unseen and the return to
        // 1.9 is a jump, not a slow growth.
        for (int second = 0; second < 3; ++second) {
            const auto k = static_cast<float>(second);
            scale.push_back({k, 1.9f, Ease::OutBack});
            scale.push_back({k + 0.3f, 1.0f, Ease::Step});
            alpha.push_back({k, 0.0f, Ease::Out});
            alpha.push_back({k + 0.12f, 1.0f, Ease::Linear});
            alpha.push_back({k + 0.75f, 1.0f, Ease::In});
            alpha.push_back({k + 0.95f, 0.0f, Ease::Step});
        }
        clip.Text(path, {{0.0f, "3"}, {1.0f, "2"}, {2.0f, "1"}, {3.0f, ""}})
            .Animate(path, AnimatedProperty::Scale, std::move(scale))
            .Animate(path, AnimatedProperty::Alpha, std::move(alpha))
            .Animate(side->name + "/" + Half("Ready Text", player), AnimatedProperty::Alpha,
                     {{0.0f, 1.0f}, {0.3f, 0.45f}});
    }
    // The whole panel fades at the fourth beep, as the first question comes beneath it.
    clip.Animate("", AnimatedProperty::Alpha,
                 {{0.0f, 1.0f, Ease::Step}, {2.95f, 1.0f, Ease::Smooth}, {3.1f, 0.0f}});

    AnimatorController c;
    c.entry = "Countdown";
    c.State({.name = "Countdown", .length = kCountdownSeconds, .clip = std::move(clip)});
    animator.controller = std::move(c);
}

// The side has to be named "Result" and the player's number, because the result clips reach this
// glow by paths such as "Result 1/Glow 1".
void ResultGlow(platform::GameObject& side, int player) {
    platform::GameObject& glow = side.CreateChild(Half("Glow", player));
    glow.rect = ForPlayer(player, kGlowCard);
    auto& image = glow.AddComponent<platform::Image>();
    image.color = kGlow;
    image.cornerRadius = kGlowRadius;
    image.raycastTarget = false;
    glow.animAlpha = 0.0f;
}

void DuelResults(platform::Animator& animator) {
    AnimatorController c;
    c.entry = "Idle";
    // No glow on either side while nothing is announced.
    c.State({.name = "Idle",
             .length = 0.0f,
             .clip = AnimationClip()
                         .Animate("Result 1/Glow 1", AnimatedProperty::Alpha, {{0.0f, 0.0f}})
                         .Animate("Result 2/Glow 2", AnimatedProperty::Alpha, {{0.0f, 0.0f}})});

    // Each winner clip carries tracks for both halves, so the losing glow is held at 0 explicitly.
    AnimationClip one;
    Celebrate(one, 1);
    StepBack(one, 2);
    c.State({.name = "Winner1", .length = kResultSeconds, .clip = std::move(one)});
    AnimationClip two;
    Celebrate(two, 2);
    StepBack(two, 1);
    c.State({.name = "Winner2", .length = kResultSeconds, .clip = std::move(two)});
    AnimationClip both;
    Celebrate(both, 1);
    Celebrate(both, 2);
    c.State({.name = "NoWinner", .length = kResultSeconds, .clip = std::move(both)});

    c.On("Winner1", "Winner1").On("Winner2", "Winner2").On("NoWinner", "NoWinner");
    animator.controller = std::move(c);
}

// Puts a new animator on the object, whose entry state needs no trigger. Both tracks end with the
// state at 0.3 seconds, going from 0.96 of the size and fully clear to full size and full alpha.
platform::Animator& ComesInWhenShown(platform::GameObject& object, platform::ProcessMode mode) {
    auto& animator = object.AddComponent<platform::Animator>();
    animator.processMode = mode;
    animator.controller.entry = "Coming In";
    animator.controller.State(
        {.name = "Coming In",
         .length = kComeInSeconds,
         .clip = AnimationClip()
                     .Animate("", AnimatedProperty::Alpha,
                              {{0.0f, 0.0f, Ease::Out}, {kComeInSeconds, 1.0f}})
                     .Animate("", AnimatedProperty::Scale,
                              {{0.0f, 0.96f, Ease::Out}, {kComeInSeconds, 1.0f}})});
    return animator;
}

}  // namespace mathquiz::scenes::animations
