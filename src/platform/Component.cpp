/*
 * Runs a coroutine's first step at once and keeps it only if that step left it suspended.
 */
#include "platform/Component.h"

#include "platform/Engine.h"

namespace platform {

Engine& Component::engine() const {
    return owner_->engine();
}

void Component::StartCoroutine(Continuation continuation) {
    if (!continuation.Valid()) {
        return;
    }
    continuation.Resume();
    if (!continuation.Done()) {
        // Stamped with the current frame, which therefore does not count toward the wait.
        continuations_.push_back({std::move(continuation), 0.0, engine().FrameCount()});
    }
}

}  // namespace platform
