#pragma once
// The window sizes the screens are laid out for, in CSS pixels (a desktop window's
// points): phones upright and sideways, a tablet, a large screen and desktop windows.

#include <array>

#include "platform/View.h"

namespace mathquiz::test {

struct WindowSize {
    float width;
    float height;
};

inline constexpr std::array<WindowSize, 8> kWindowSizes{{
    {320, 568},
    {390, 844},
    {820, 1180},
    {844, 390},
    {2560, 1600},
    {540, 960},
    {1280, 720},
    {700, 500},
}};

inline platform::View ViewOf(WindowSize size) {
    return platform::ViewOfWindow(size.width, size.height);
}

// The least a target's short side may be, and a text's size, in the view's units.
inline float LeastTarget(const platform::View& view) {
    return 48.0f / view.cssPerUnit;
}
inline float LeastText(const platform::View& view) {
    return 16.0f / view.cssPerUnit;
}

}  // namespace mathquiz::test
