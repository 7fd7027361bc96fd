#pragma once
// The presses in progress: the mouse and every finger on the screen, each on its own,
// so both duel players can tap at the same moment. A press goes to the button it began
// on, when it ends on that button too (a finger that slides off takes it back); one
// that begins in the margin round the view goes nowhere. Presses reach the game through the
// engine's hit testing, so covered and switched-off buttons never react. While a press
// is down the engine knows what it holds (Engine::IsHeld), for controls that answer a
// long hold.

#include <cstdint>
#include <map>
#include <optional>

#include "frontend/common/PointerLook.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

class Pointers {
  public:
    using Id = std::int64_t;
    static constexpr Id kMouse = -1;  // fingers have their own ids

    // Each place is a canvas point, or nothing off the canvas.
    void Down(platform::Engine& engine, Id id, std::optional<platform::Vec2> at);
    void Move(Id id, std::optional<platform::Vec2> at);
    // Queues the press on the engine when the pointer ends where it began.
    void Up(platform::Engine& engine, Id id, std::optional<platform::Vec2> at);
    // Every press in progress is dropped (the window lost focus, the screen changed).
    void Clear();
    void SetMouse(std::optional<platform::Vec2> at) { mouse_ = at; }

    // What is under the mouse and what is held down, for the buttons' looks.
    PointerLook Look(const platform::Engine& engine) const;

  private:
    struct Pointer {
        const platform::GameObject* down = nullptr;  // what the press began on
        std::optional<platform::Vec2> at;            // where it is now
    };
    std::map<Id, Pointer> pointers_;
    std::optional<platform::Vec2> mouse_;
    platform::Engine* engine_ = nullptr;  // told of the holds; the one the presses go to
};

}  // namespace mathquiz::frontend
