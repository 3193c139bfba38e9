#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// A timed sequence: a C++20 coroutine owned by a component. It can wait one frame
// (`co_await NextFrame{}`) or seconds of game time (`co_await WaitSeconds{s}`), and it is
// stopped when its component's object is destroyed or deactivated. A wait always resumes on
// a later frame than the one it began in, wherever in the frame the sequence runs.
class Task {
 public:
  struct promise_type {
    enum class Wake { NextFrame, AtTime } wake = Wake::NextFrame;
    double wakeTime = 0;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().wake = Task::promise_type::Wake::NextFrame; }
  void await_resume() const noexcept {}
};

double GameTimeNow();  // defined by the engine: game time in seconds

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept {
    h.promise().wake = Task::promise_type::Wake::AtTime;
    h.promise().wakeTime = GameTimeNow() + seconds;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
