#pragma once
// The bomb run: a bomber flies over the tapped point and lays a stick of bombs along its path,
// the first three on the approach and the rest once it has passed the point; each bomb goes off
// where it strikes a floor or its debris. Then the plane pulls up and flies off.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "traps/bomber_trap.hpp"

namespace traps {

class DropBombs final : public base::Controller<DropBombs, BomberTrap> {
 public:
  /// Bombs released before the point; the rest fall after the plane has passed it.
  static constexpr std::size_t kBombsOnTheApproach = 3;

  DropBombs() : Controller("DropBombs", TrapUse{.summaryAmount = 4.0f, .achievement = progress::AchievementId::kAirStrikeUses}) {}

  /// Per plane: bombs released so far on its run (set by the trap).
  std::vector<int> _CountDropBombs;
  /// Release distances from the point above the target, one per bomb of a run: bombs 0 to 2 fall
  /// once the plane is this close, the later ones once it is this far past.
  std::vector<float> _DropBombPosition;
  /// The bomb pool (its length is the pool's size), filled at start with copies of _BombTemplate.
  std::vector<platform::GameObject*> _Bombs;
  /// Resource path of the bomb template.
  std::string _BombTemplate;
  /// Radius of a bomb's contact capsule.
  float _CheckRadius = 0.0f;
  /// Half-length of a bomb's contact capsule, which lies along world X.
  float _CheckLength = 0.0f;
  /// Radius of one bomb's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of one bomb's blast.
  float _ExplodeForce = 0.0f;

  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  void Think() override;
  void HideObjects() override { HideAll(_Bombs); }
  void CreateBombs() override;
  void OnLaunched(std::size_t plane) override;
  void OnClimbedAway(std::size_t plane) override;

 private:
  /// Whether plane `i`, `distance` from the point above its target, is due to drop bomb `k`.
  [[nodiscard]] bool BombDue(std::size_t k, float distance) const;
  /// Plane `i`'s run: the next bomb when it is due (a later frame when the pool is empty), or
  /// the climb once the stick is laid.
  void FlyRun(std::size_t i);
  /// Sets `bomb` off if it touches a floor or fragment.
  void CheckStrike(platform::GameObject& bomb);

  /// What a bomb's capsule touched, kept between frames.
  std::vector<platform::Collider*> m_touched;
};

}  // namespace traps
