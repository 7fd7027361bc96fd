#pragma once
// GrownUpGate: stands in front of what a young child should not do alone (the links out
// of the game, clearing the records, the switch that hides the links). It asks for a
// hold: its button pressed down for three seconds while the ring of dots round it lights
// dot by dot. A tap, or a flurry of them, lights a dot at most and opens nothing; letting
// go, or sliding off, before the ring is full puts it out again. Nothing has to be read:
// the first dot lights the moment the button goes down, which shows an adult that holding
// is the way, and three steady seconds are more than a child's chance press.
//
// Sits on the gate's own panel, so it runs only while the gate shows; the hold counts
// game time. Touches: its panel (shown while it asks), the hold button (held or not, as
// the engine tells), the ring's dots (their colour).

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"

namespace mathquiz {

class GrownUpGate : public platform::Component {
  public:
    static constexpr float kHoldSeconds = 3.0f;

    platform::GameObject* holdButton = nullptr;  // the button to hold down
    std::vector<platform::Image*> dots;          // the ring, lit in this order
    platform::Color lit{22, 36, 61, 255};        // a dot the hold has reached
    platform::Color unlit{210, 220, 232, 255};   // a dot still to come

    // Shows the gate; `then` runs once the hold is done. A second errand replaces the first.
    void Ask(std::function<void()> then);
    // Closes the gate; the errand is forgotten.
    void Cancel();
    bool asking() const;
    // Seconds held so far.
    float held() const { return held_; }

    void Awake() override;
    void Update(float dt) override;
    bool WantsFrames() const override;
    void OnFocusLost() override;

  private:
    bool Holding() const;
    void Light();

    std::function<void()> then_;
    float held_ = 0.0f;
};

}  // namespace mathquiz
