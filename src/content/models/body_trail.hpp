#pragma once
// The smoke trail of a rocket: it streams while the rocket's body (the trail's first sibling) is
// shown and stops when the body is hidden at the blast, so the smoke already out fades in place.

#include "platform/core/behaviour.hpp"

namespace content {

class BodyTrail final : public platform::Copyable<BodyTrail, platform::Behaviour> {
 protected:
  void OnShown() override;
  void OnUpdate() override;

 private:
  [[nodiscard]] bool BodyShown() const;

  bool m_bodyShown = false;
};

}  // namespace content
