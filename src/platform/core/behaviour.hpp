#pragma once
// Behaviours: components that take part in the frame (before-first-frame and per-frame hooks)
// and own timed sequences.

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/sequence.hpp"

namespace platform {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  /// Starts a timed sequence owned by this behaviour; it runs at once up to its first wait.
  SequenceHandle StartSequence(Sequence sequence);
  /// Stops every sequence this behaviour started (the executing one at its next wait).
  void StopAllSequences();
  /// Number of this behaviour's sequences still running.
  [[nodiscard]] std::uint32_t GetRunningSequenceCount() const { return m_runningSequences; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

  /// Once, before the first per-frame hook, in the first frame the behaviour is active and enabled.
  virtual void OnStart() {}
  /// Every frame while active and enabled, in creation order.
  virtual void OnUpdate() {}

 private:
  friend class World;
  friend class Scheduler;

  bool m_started = false;
  /// Slot in the world's update list, or -1 before creation.
  std::int64_t m_updateSlot = -1;
  std::uint32_t m_runningSequences = 0;
};

}  // namespace platform
