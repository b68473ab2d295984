#pragma once
// The attached cluster bomb: a parent bomb dropped from high above the tapped point bursts a
// little above it into child bombs that fly out downward in random directions and go off where
// they strike. A child that strikes nothing flies on until the next burst or a reset.

#include "base/controller.hpp"
#include "traps/burst_trap.hpp"

namespace traps {

class AttachedClusterBomb final : public base::Controller<AttachedClusterBomb, BurstTrap> {
 public:
  AttachedClusterBomb()
      : Controller("AttachedClusterBomb", TrapUse{.summaryAmount = 5.0f, .achievement = progress::AchievementId::kBombUses}) {}

  /// Height above the tapped point from which the parent falls.
  float _LimitY = 0.0f;

  void Tune(Tuning& tuning) override;

 protected:
  /// Drops the parent from _LimitY above the tap.
  bool Launch(const platform::RaycastHit& hit) override;
  /// Bursts the falling parent near the target, then flies the children.
  void Think() override;
  /// Hides the parent and every child.
  void HideObjects() override;
};

}  // namespace traps
