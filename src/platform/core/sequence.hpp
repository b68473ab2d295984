#pragma once
// Timed sequences: C++20 coroutines that run across frames on the main thread.
//   Sequence Blink() { for (;;) { Toggle(); co_await Wait(0.5f); } }
// A sequence belongs to the behaviour that starts it; it runs at once up to its first wait,
// then resumes on the first frame at or after the moment it waits for (never in the frame it
// waited in). Waits measure game time.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class Scheduler;

/// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind : std::uint8_t { kFrame, kSeconds, kSequence };
  Kind kind = Kind::kFrame;
  /// Game seconds to wait, for kSeconds.
  double seconds = 0.0;
  /// The sequence waited for, for kSequence.
  std::uint64_t sequence = 0;
};

/// The coroutine type of a timed sequence. Move-only; hand it to Behaviour::StartSequence.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (m_handle) m_handle.destroy();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (m_handle) m_handle.destroy();
  }

  /// Gives up ownership of the coroutine frame (to the scheduler).
  Handle Release() { return std::exchange(m_handle, {}); }

 private:
  explicit Sequence(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

/// A started sequence: ask whether it still runs, stop it, or co_await it to wait for its end.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(Scheduler* scheduler, std::uint64_t id) : m_scheduler(scheduler), m_id(id) {}

  /// True until the sequence has finished or been stopped.
  [[nodiscard]] bool IsRunning() const;
  /// Stops the sequence (its frame is destroyed as soon as it is not executing).
  void Stop() const;
  /// The scheduler's id of the sequence; 0 for an empty handle.
  [[nodiscard]] std::uint64_t GetId() const { return m_id; }

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Sequence::Handle waiter) const {
    waiter.promise().wait = {SequenceWait::Kind::kSequence, 0.0, m_id};
  }
  void await_resume() const noexcept {}

 private:
  Scheduler* m_scheduler = nullptr;
  std::uint64_t m_id = 0;
};

/// Awaitable: resume on the first frame at or after `seconds` of game time from now.
struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = {SequenceWait::Kind::kSeconds, seconds, 0};
  }
  void await_resume() const noexcept {}
};

/// Awaitable: resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = {SequenceWait::Kind::kFrame, 0.0, 0}; }
  void await_resume() const noexcept {}
};

}  // namespace platform
