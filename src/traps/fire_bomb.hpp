#pragma once
// The fire bomb: a parent bomb thrown from near the camera straight at the tapped point stops a
// little short of it and bursts into burning child bombs that fly on around its heading and go
// off where they strike. Children that stray beyond the trap's range are withdrawn.
//
// The parent waits out of the way with its body shown; it bursts only while its body is shown,
// and a reset brings it back to where it waited.

#include <array>

#include "base/controller.hpp"
#include "traps/burst_trap.hpp"

namespace traps {

class FireBomb final : public base::Controller<FireBomb, BurstTrap> {
 public:
  FireBomb() : Controller("FireBomb", TrapUse{.summaryAmount = 5.0f, .achievement = progress::AchievementId::kBombUses}) {}

  /// [min, max] of the throwing point's offset along world X from the camera's anchor.
  std::array<float, 2> _LimitX{};
  /// [min, max] of that offset along world Y.
  std::array<float, 2> _LimitY{};
  /// [min, max] of that offset along world Z.
  std::array<float, 2> _LimitZ{};
  /// Speed of the thrown parent, units per second.
  float _ParentSpeed = 0.0f;

  void Tune(Tuning& tuning) override;

 protected:
  /// Throws the parent from near the camera at the tap.
  bool Launch(const platform::RaycastHit& hit) override;
  /// Bursts the parent near the target, flies the children and withdraws the strays.
  void Think() override;
  /// Hides every child and brings the parent back to where it waited, stopped, its body shown.
  void HideObjects() override;
  void OnStart() override;

 private:
  /// The parent's visible body: its first child.
  [[nodiscard]] platform::GameObject* ParentBody() const;

  /// Where the parent waited before its first throw.
  platform::Vec3 m_rest{0.0f};
  /// The camera's anchor: its first child (the camera itself when it has none).
  platform::GameObject* m_anchor = nullptr;
};

}  // namespace traps
