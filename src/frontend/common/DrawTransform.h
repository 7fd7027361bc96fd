#pragma once
// The animation an object is drawn with: its own offset, scale and alpha on top of its
// ancestors'. The scene walk draws with it, and the state JSON reports where each
// object stands with it.

#include "platform/GameObject.h"
#include "platform/Geometry.h"

namespace mathquiz::frontend {

// An object's animation, gathered from it and its ancestors: canvas point p is drawn at
// p * scale + offset, with the alpha multiplied in.
struct DrawTransform {
    float scale = 1.0f;
    platform::Vec2 offset{};
    float alpha = 1.0f;

    platform::Vec2 Apply(platform::Vec2 p) const {
        return {p.x * scale + offset.x, p.y * scale + offset.y};
    }
    // The transform of a child object under this one.
    DrawTransform Then(const platform::GameObject& object) const;
};

// Where an object is drawn on the canvas, its ancestors' animations applied.
platform::Rect CanvasRect(const platform::GameObject& object);

}  // namespace mathquiz::frontend
