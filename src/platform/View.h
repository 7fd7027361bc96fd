#pragma once
// The view: the part of the screen the game is given, measured in the units of every
// rect (origin top left, y down). Its shape is the window's; its size in units follows
// from the window's size in CSS pixels (a desktop window's points): the short side is
// two units per CSS pixel, but never fewer than 640 units nor more than 1080. So a view
// whose short side is 320 to 540 CSS px is laid out at a fixed two units per CSS px,
// where a text of 32 units reads at 16 CSS px and a target of 96 units is a 48 px
// fingertip, and a larger one is the same layout grown. A 540 x 960 window, and any
// other 9:16 window at least that large, is the portrait view of 1080 x 1920 units.

namespace platform {

inline constexpr float kUnitsPerCssPixel = 2.0f;
inline constexpr float kLeastShortSide = 640.0f;  // units
inline constexpr float kMostShortSide = 1080.0f;  // units

struct View {
    float width = 1080.0f;    // units
    float height = 1920.0f;   // units
    float cssPerUnit = 0.5f;  // CSS pixels (window points) per unit

    friend bool operator==(const View&, const View&) = default;
};

// The view of a window of that size in CSS pixels; a window of no area is taken as the
// smallest square.
View ViewOfWindow(float cssWidth, float cssHeight);

}  // namespace platform
