#pragma once
// Calm motion: the player's wish for less movement on screen, kept in the settings store
// under "calmMotion" (1 on). While it is on, animations keep their fades and lose their
// slides, swells and pulses, and confetti stands still where it is thrown; what the game
// does and when stays the same.

#include "platform/SettingsStore.h"

namespace platform {

inline constexpr const char* kCalmMotionKey = "calmMotion";

inline bool CalmMotion(const SettingsStore& store) {
    return store.GetInt(kCalmMotionKey) == 1;
}

}  // namespace platform
