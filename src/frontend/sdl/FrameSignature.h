#pragma once
// A fingerprint of everything the renderer draws: the shown objects in tree order with
// their places, animation, colours, texts and button states. Two frames with the same
// fingerprint look the same, so the window draws only when it changes.

#include <cstdint>

#include "platform/Engine.h"

namespace mathquiz::frontend {

std::uint64_t FrameSignature(const platform::Engine& engine);

// Folds more bytes into a fingerprint (the pointers' places, the window's size).
std::uint64_t MixSignature(std::uint64_t signature, const void* data, std::size_t size);

}  // namespace mathquiz::frontend
