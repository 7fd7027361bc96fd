#pragma once
// The one place that pulls in coroutine support. g++ 12 and recent libc++ have
// <coroutine>; the browser toolchain's libc++ only has <experimental/coroutine>.

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coro
#else
#error "no coroutine support in this standard library"
#endif
