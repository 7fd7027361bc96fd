#pragma once
// A fingerprint of everything the renderer draws: the shown objects in tree order with
// their places, animation, colours, texts and button states. Two frames with the same
// fingerprint look the same, so the window draws only when it changes.

#include <cstdint>

#include "frontend/common/Letterbox.h"
#include "frontend/common/PointerLook.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

std::uint64_t FrameSignature(const platform::Engine& engine);

// The fingerprint of a whole frame: the objects, where the canvas sits in the output,
// and what the pointers and the keyboard's focus ring make of the buttons.
std::uint64_t FrameSignature(const platform::Engine& engine, const Letterbox& box,
                             const PointerLook& look);

// Folds more bytes into a fingerprint (the pointers' places, the window's size).
std::uint64_t MixSignature(std::uint64_t signature, const void* data, std::size_t size);

}  // namespace mathquiz::frontend
