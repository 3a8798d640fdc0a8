#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct Strand;
}

/// A function that can wait, started with Component::Run. It may `co_await` the waits below, a tween, or
/// another routine, which then runs as part of it.
///
/// Take parameters by value, and make it a method or a free function: a lambda's captures do not outlive the
/// first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Hands control back to the routine that awaits this one, if any.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::Strand* strand = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().strand = caller.promise().strand;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine waits for. Make one with the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Seconds;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiter);
  void await_resume() const {}
};

/// Scaled time; at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// The condition is tested once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

}  // namespace engine
