#pragma once
// A registry of one-shot callbacks addressed by small integer ids: the audio player hands out
// such ids as handles that stop a playing sound.

#include <optional>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/event.hpp"

namespace base {

class EventControl final : public Controller<EventControl> {
 public:
  /// Slots of pending events; an empty slot is free.
  std::vector<std::optional<platform::Event<>>> _Events;

  /// Registers `_ev` in the first free slot (growing by one when all are pending); returns its id.
  int AddEvent(platform::Event<> _ev);
  /// Runs the event in slot `_id` once and frees the slot; ids out of range or free do nothing.
  void InvokeEvent(int _id);

 protected:
  /// Starts with one free slot, whatever the scene held.
  void Awake() override;
};

}  // namespace base
