/*
 * Works out the button's face from image, tint and multiplier, then gives the caption darkText or
 * lightText by contrast ratio; a tie goes to darkText.
 */
#include "menus/ReadableCaption.h"

#include <algorithm>

#include "platform/ColorContrast.h"
#include "platform/Controls.h"

namespace mathquiz {
namespace {

std::uint8_t Tint(std::uint8_t face, std::uint8_t tint, float multiplier) {
    // A face of 200 under a tint of 128 and multiplier 1 gives 100.4, kept as 100; the clamp holds
    // larger products to 255 before the cast.
    const float value = face * (tint / 255.0f) * multiplier;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

void ReadableCaption::Refresh() {
    const platform::Button* button = GetComponent<platform::Button>();
    if (button == nullptr || caption == nullptr) {
        return;
    }
    platform::Color face = button->colors.normalColor;
    if (const platform::Image* image = GetComponent<platform::Image>()) {
        const float m = button->colors.colorMultiplier;
        face = {Tint(image->color.r, face.r, m), Tint(image->color.g, face.g, m),
                Tint(image->color.b, face.b, m), 255};
    }
    caption->color =
        platform::ContrastRatio(face, darkText) >= platform::ContrastRatio(face, lightText)
            ? darkText
            : lightText;
}

}  // namespace mathquiz
