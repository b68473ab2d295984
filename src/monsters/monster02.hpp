#pragma once
// The hopper: set on the ground some way off along X from the tapped spot, it hops toward it
// biting as it goes, stops there and roars, blasting an ever wider area in front of it, then hops
// on and leaves the city past one of its ends.

#include <array>

#include "base/controller.hpp"
#include "monsters/monster_frame.hpp"

namespace monsters {

class Monster02 final : public base::Controller<Monster02, MonsterFrame> {
 public:
  Monster02() : Controller("Monster02", traps::TrapUse{.summaryAmount = 10.0f, .achievement = progress::AchievementId::kMonsterUses}) {}

  /// Offset along X from the tapped spot at which the monster is placed.
  float _StartXPosition = 0.0f;
  /// Vertical speed of a hop, units per second.
  float _MoveUpSpeed = 0.0f;
  /// Top of a hop, world Y.
  float _MaxY = 0.0f;
  /// Hop phase: 0 rising, 1 falling, 2 landed.
  int _MoveUp = 0;
  /// Length of the roar, seconds.
  float _RoarTime = 0.0f;
  /// The roar has not begun yet on this course.
  bool _StartRoar = true;
  /// The roar is over and the monster is leaving.
  bool _EndRoar = false;
  /// Number of check points blasted every frame during the roar.
  int _Count = 0;
  /// The course's ends: it leaves when its X is above _EndX[0] or below _EndX[1].
  std::array<float, 2> _EndX{};
  /// The roar's effect.
  platform::GameObject* _FX = nullptr;

  void Tune(traps::Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void OnStart() override;
  void OnReset() override;

 private:
  /// One step of the hop: up to _MaxY, down to the ground, then landed.
  void Hop();
  /// The bite at check point 0, then the next while the model is out.
  platform::Sequence CheckAttack();
  /// The roar's reach grows by one check point, up to all but the last.
  platform::Sequence Roar();
  /// The roar's length; then the monster leaves.
  platform::Sequence EndRoar();
};

}  // namespace monsters
