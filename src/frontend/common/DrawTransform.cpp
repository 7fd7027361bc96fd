/*
 * An object's place is found by climbing parent links to its root, then folding Then over the
 * chain from the root down, so each step builds on finished ancestors.
 */
#include "frontend/common/DrawTransform.h"

#include <algorithm>
#include <vector>

namespace mathquiz::frontend {

using platform::GameObject;
using platform::Vec2;

DrawTransform DrawTransform::Then(const GameObject& object) const {
    // The object's own animation scales about its centre and then moves it; the
    // ancestors' animations act on the result.
    const Vec2 c = object.rect.Centre();
    const float a = object.animScale;
    // Scaling by a about c sends p to p * a + c * (1 - a). With c.x = 100 and a = 0.5 the offset
    // is 50, so x = 100 stays put.
    const Vec2 localOffset{c.x * (1.0f - a) + object.animOffset.x,
                           c.y * (1.0f - a) + object.animOffset.y};
    DrawTransform next;
    next.scale = scale * a;
    next.offset = {scale * localOffset.x + offset.x, scale * localOffset.y + offset.y};
    next.alpha = alpha * std::clamp(object.animAlpha, 0.0f, 1.0f);
    return next;
}

platform::Rect CanvasRect(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        chain.push_back(at);
    }
    DrawTransform transform;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        transform = transform.Then(**it);
    }
    const Vec2 topLeft = transform.Apply({object.rect.x, object.rect.y});
    // The transform only moves and scales evenly, so one mapped corner and a scaled size suffice.
    return {topLeft.x, topLeft.y, object.rect.w * transform.scale, object.rect.h * transform.scale};
}

}  // namespace mathquiz::frontend
