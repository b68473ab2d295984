#include "platform/core/behaviour.hpp"

#include "platform/core/world.hpp"
#include "platform/log/log.hpp"

namespace platform {

Behaviour::~Behaviour() {
  if (m_object != nullptr) {
    StopAllSequences();
    GetWorld().OnBehaviourFreed(*this);
  }
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
  if (!GetGameObject().IsActiveInHierarchy()) {
    // A hidden object runs no sequences: hiding it would have stopped this one anyway.
    Log::Error("sequence not started: '" + GetGameObject().GetName() + "' is hidden");
    return {};
  }
  World& world = GetWorld();
  return world.GetScheduler().Start(*this, std::move(sequence), world.GetClock().GetTime(),
                                    world.GetClock().GetFrameCount());
}

void Behaviour::StopAllSequences() {
  if (m_object != nullptr) GetWorld().GetScheduler().StopAll(*this);
}

}  // namespace platform
