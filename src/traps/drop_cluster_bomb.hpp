#pragma once
// The cluster bomber: a bomber flies to the point above the tap and releases one parent bomb
// there; at a set height the parent splits into a fan of child bombs that scatter across the
// world X axis and go off where they strike. Then the plane pulls up and flies off.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "traps/bomber_trap.hpp"

namespace traps {

class DropClusterBomb final : public base::Controller<DropClusterBomb, BomberTrap> {
 public:
  /// A plane releases its parent bomb when its path passes this close to the point above the target.
  static constexpr float kReleaseReach = 0.1f;
  /// A parent bomb splits only once it has fallen this far below its plane: bomblets fanned out
  /// at the plane's belly would strike the plane itself.
  static constexpr float kClearOfPlane = 3.0f;

  DropClusterBomb()
      : Controller("DropClusterBomb", TrapUse{.summaryAmount = 6.0f, .achievement = progress::AchievementId::kAirStrikeUses}) {}

  /// The parent bomb pool (its length is the pool's size), copies of _ParentBombTemplate.
  std::vector<platform::GameObject*> _ParentBombs;
  /// Resource path of the parent bomb template.
  std::string _ParentBombTemplate;
  /// The child bomb pool (its length is the pool's size), copies of _BombTemplate.
  std::vector<platform::GameObject*> _Bombs;
  /// Resource path of the child bomb template.
  std::string _BombTemplate;
  /// A falling parent bomb at or below this height above what lies under it (a roof, the street)
  /// splits.
  float _HeighSplit = 0.0f;
  /// Child bombs per split.
  int _ChildBombsAmount = 0;
  /// Largest angle of a child bomb's heading from straight down, degrees.
  float _AngleSplit = 0.0f;
  /// Slowest starting speed of a child bomb.
  float _ChildSpeedMin = 0.0f;
  /// Fastest starting speed of a child bomb.
  float _ChildSpeedMax = 0.0f;
  /// A child bomb goes off when what lies ahead of it is this close or closer.
  float _HitDistance = 0.0f;
  /// Radius of one child bomb's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of one child bomb's blast.
  float _ExplodeForce = 0.0f;
  /// Sound of a split.
  int _ParentBombAudio = 0;

  /// Releases the child bombs of the parent bomb `parent`, from where it is; fewer when the
  /// pool runs short.
  void Split(const platform::GameObject& parent);
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  void Think() override;
  /// Everything in flight or falling goes: child and parent bombs (the planes go with OnReset).
  void HideObjects() override;
  void CreateBombs() override;
  void OnLaunched(std::size_t plane) override;

 private:
  /// Plane `i`'s run: the parent bomb when its path reaches the drop point, then the climb.
  void FlyRun(std::size_t i);
  /// Splits parent bomb `k` once it is down to _HeighSplit and clear of its plane.
  void CheckSplit(std::size_t k);
  /// Turns `bomb` along its flight and sets it off when what lies ahead is within _HitDistance.
  void FlyChild(platform::GameObject& bomb);

  /// Per plane: where it was at the end of the last frame, so a drop point passed between two
  /// frames is not missed.
  std::vector<platform::Vec3> m_lastPositions;
  /// Per parent bomb: the height its plane released it at; a parent put in its fall by other
  /// means has no plane over it.
  std::vector<float> m_releaseHeights;
};

}  // namespace traps
