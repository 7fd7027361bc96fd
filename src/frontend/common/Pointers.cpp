/*
 * Turns pointer downs, moves and ups into engine holds and queued presses. Down stores the object
 * hit under the pointer's id, Move updates the place and whether the hold still counts, and Up
 * takes the entry out and queues a press if the same object is hit again. Look reads the same map
 * without changing it.
 */
#include "frontend/common/Pointers.h"

namespace mathquiz::frontend {

void Pointers::Down(platform::Engine& engine, Id id, std::optional<platform::Vec2> at) {
    engine_ = &engine;
    if (!at) {
        // An older press under the same id goes too, so a later Up finds no entry and queues
        // nothing.
        pointers_.erase(id);
        engine.HoldUp(id);
        return;
    }
    const platform::GameObject* hit = engine.HitTest(*at);
    pointers_[id] = {hit, at};
    engine.HoldDown(id, hit);
}

void Pointers::Move(Id id, std::optional<platform::Vec2> at) {
    if (auto it = pointers_.find(id); it != pointers_.end()) {
        it->second.at = at;
        if (engine_ != nullptr) {
            engine_->HoldOver(id, at && engine_->HitTest(*at) == it->second.down);
        }
    }
}

void Pointers::Clear() {
    pointers_.clear();
    if (engine_ != nullptr) {
        engine_->ReleaseHolds();
    }
}

void Pointers::Up(platform::Engine& engine, Id id, std::optional<platform::Vec2> at) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        return;
    }
    const platform::GameObject* down = it->second.down;
    pointers_.erase(it);
    engine.HoldUp(id);
    if (at && down != nullptr && engine.HitTest(*at) == down) {
        engine.QueuePress(*at);
    }
}

PointerLook Pointers::Look(const platform::Engine& engine) const {
    PointerLook look;
    if (mouse_) {
        look.hovered = engine.HitTest(*mouse_);
    }
    for (const auto& [id, pointer] : pointers_) {
        if (pointer.down != nullptr && pointer.at && engine.HitTest(*pointer.at) == pointer.down) {
            look.held.push_back(pointer.down);
        }
    }
    return look;
}

}  // namespace mathquiz::frontend
