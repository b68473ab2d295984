#include "base/event_control.hpp"

namespace base {

void EventControl::Awake() { _Events.assign(1, std::nullopt); }

int EventControl::AddEvent(platform::Event<> _ev) {
  if (_Events.empty()) return 0;
  for (std::size_t i = 0; i < _Events.size(); ++i) {
    if (!_Events[i].has_value()) {
      _Events[i] = std::move(_ev);
      return static_cast<int>(i);
    }
  }
  _Events.emplace_back(std::move(_ev));
  return static_cast<int>(_Events.size() - 1);
}

void EventControl::InvokeEvent(int _id) {
  if (_id < 0 || static_cast<std::size_t>(_id) >= _Events.size()) return;
  const auto index = static_cast<std::size_t>(_id);
  if (!_Events[index].has_value()) return;
  // A copy runs: a listener that registers events may grow the array under us. The slot stays
  // taken while it runs, so those registrations land elsewhere.
  const platform::Event<> event = *_Events[index];
  event.Invoke();
  _Events[index].reset();
}

}  // namespace base
