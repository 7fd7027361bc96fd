/*
 * Undoes the sRGB curve of each channel and weighs the three into a luminance from 0 to 1; alpha
 * plays no part.
 */
#include "platform/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Color color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // White on black gives 1.05 / 0.05 = 21; the added 0.05 also keeps black from dividing by
    // zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace platform
