#pragma once
// Passing the grown-up's gate as a grown-up does: its button held down until the ring is
// full, on the virtual clock.

#include <gtest/gtest.h>

#include <cstdint>

#include "menus/GrownUpGate.h"
#include "platform/Engine.h"

namespace mathquiz::test {

inline constexpr std::int64_t kGrownUpFinger = 42;

// Holds the shown gate's button down until the gate lets the errand through.
inline void PassGrownUpGate(platform::Engine& engine) {
    platform::GameObject* hold = engine.Find("Gate Hold Button");
    ASSERT_NE(hold, nullptr) << "no grown-up's gate shows";
    engine.HoldDown(kGrownUpFinger, hold);
    const int frames = static_cast<int>(GrownUpGate::kHoldSeconds * 60.0f) + 2;
    for (int i = 0; i < frames && engine.Find("Grown-up Gate") != nullptr; ++i) {
        engine.Frame(1.0f / 60.0f);
    }
    engine.HoldUp(kGrownUpFinger);
    ASSERT_EQ(engine.Find("Grown-up Gate"), nullptr) << "the gate is still closed";
}

}  // namespace mathquiz::test
