#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

struct RoutineRun;

// A sequence that waits on game time. Calling the function does nothing yet: hand the result to
// Behaviour::start, or co_await it inside another routine.
//
// A routine that is a member of an object or component ends when that one is destroyed, whoever hosts it.
// Parameters outlive the caller, so they are taken by value. GCC 12 destroys twice a lambda or a
// braced aggregate that is made inside a co_await expression: name it on the line before.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Entity*>) {
        subject = static_cast<const Entity&>(first).handle();
      }
    }

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Handle subject;  // the entity behind `this`, if any
    RoutineRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Coroutine caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

struct [[nodiscard]] Wait {
  double duration;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine waiting) const;
  void await_resume() const {}
};

// Every wait lasts at least one tick.
inline Wait seconds(double duration) { return {duration}; }
inline Wait ticks(int count) { return {static_cast<double>(count) / kTicksPerSecond}; }
inline Wait nextTick() { return ticks(1); }

namespace detail {
template <class T>
constexpr bool kIsView = std::is_same_v<std::remove_cvref_t<T>, std::string_view> ||
                         (std::is_reference_v<T> && std::is_same_v<std::remove_cvref_t<T>, std::string>);
}

}  // namespace engine

// The first parameter may be a reference because it may be `*this`.
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
  static_assert(!engine::detail::kIsView<First> &&
                    (... && (!std::is_reference_v<Rest> && !engine::detail::kIsView<Rest>)),
                "a routine outlives its caller: take its parameters by value");
  using promise_type = engine::Routine::promise_type;
};
