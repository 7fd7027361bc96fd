/*
 * Scales a window's short side into the allowed range of units, then applies that one scale to
 * both sides, so the shape is kept.
 */
#include "platform/View.h"

#include <algorithm>
#include <cmath>

namespace platform {

View ViewOfWindow(float cssWidth, float cssHeight) {
    // Written as negated comparisons so that NaN is caught too.
    if (!(cssWidth > 0.0f) || !(cssHeight > 0.0f) || !std::isfinite(cssWidth) ||
        !std::isfinite(cssHeight)) {
        cssWidth = cssHeight = 1.0f;
    }
    const float shortSide = std::min(cssWidth, cssHeight);
    // 400 CSS px give 800 units, 200 give 640.
    const float units = std::clamp(shortSide * kUnitsPerCssPixel, kLeastShortSide, kMostShortSide);
    View view;
    view.cssPerUnit = shortSide / units;
    view.width = cssWidth / view.cssPerUnit;
    view.height = cssHeight / view.cssPerUnit;
    // The short side exactly, free of rounding, so a 9:16 window gives 1080 x 1920.
    (cssWidth <= cssHeight ? view.width : view.height) = units;
    return view;
}

}  // namespace platform
