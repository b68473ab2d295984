#pragma once
// A list of listeners invoked in the order they were added. Copyable: a copy carries the same listeners.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Appends a listener; it runs after every listener added before it.
  void AddListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
  /// Drops every listener.
  void RemoveAllListeners() { m_listeners.clear(); }
  /// Number of listeners attached.
  [[nodiscard]] std::size_t GetListenerCount() const { return m_listeners.size(); }
  /// Runs every listener in order. Listeners added or removed while it runs take effect next time.
  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = m_listeners;
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> m_listeners;
};

/// An event whose one listener is `action`, for calls that take an event to run later.
inline Event<> EventOf(std::function<void()> action) {
  Event<> event;
  event.AddListener(std::move(action));
  return event;
}

}  // namespace platform
