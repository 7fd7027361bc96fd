#pragma once
// Timed continuations: a short sequence of steps separated by waits in game time,
// written as a coroutine that co_awaits WaitForSeconds. Building one runs nothing;
// Component::StartCoroutine runs its first step at once and keeps it until its end.
//
//   Continuation Example::Blink() {
//       label->SetText("on");
//       co_await WaitForSeconds(1.0f);
//       label->SetText("off");
//   }

#include <exception>
#include <utility>

#include "platform/Coroutine.h"

namespace platform {

class Continuation {
  public:
    struct promise_type {
        float wait = 0.0f;  // seconds of game time asked for by the pending co_await

        Continuation get_return_object() {
            return Continuation(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Continuation() = default;
    explicit Continuation(Handle h) : handle_(h) {}
    Continuation(Continuation&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // The wait that the continuation is suspended on, in seconds of game time.
    float PendingWait() const { return handle_ ? handle_.promise().wait : 0.0f; }
    // Runs the next step: up to the next co_await or the end.
    void Resume() {
        // A copy of the handle: the step may move this object (its owner's list grows).
        Handle step = handle_;  // not const: resume() is not const in every library
        if (step && !step.done()) {
            step.resume();
        }
    }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_{};
};

// co_await WaitForSeconds(s): the continuation goes on once s seconds of game time
// have passed. A wait of 0 goes on in a later frame. The awaiter has a constructor
// (not brace-initialised aggregates) on purpose: g++ 12 mishandles those.
class WaitForSeconds {
  public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Continuation::Handle h) const noexcept { h.promise().wait = seconds_; }
    void await_resume() const noexcept {}

  private:
    float seconds_;
};

}  // namespace platform
