#pragma once
// The walking brute the player steers: it drops from the sky onto the tapped spot, stomping as it
// lands, then walks wherever the joystick points (world directions, whatever the camera's view)
// unless something of its block layer stands right in front of it. Its two skills are blows that
// blast the reach of its fists for their time while it stands still; standing idle it roars
// every 4 seconds.

#include <cstdint>

#include "base/controller.hpp"
#include "monsters/steered_monster.hpp"

namespace monsters {

class Monster04 final : public base::Controller<Monster04, SteeredMonster> {
 public:
  Monster04()
      : Controller("Monster04", traps::TrapUse{.summaryAmount = 20.0f, .achievement = progress::AchievementId::kMonsterUses,
                                               .aimed = false, .resetEvent = false}) {}

  /// Seconds the first skill keeps blasting.
  float _Skill0Time = 0.0f;
  /// Seconds the second skill keeps blasting.
  float _Skill1Time = 0.0f;
  /// The landing stomps repeat while the model is above this height.
  float _YStopFall = 0.0f;
  /// What stops the walk in front of the monster.
  std::uint32_t _BlockMoveLayer = 0;
  /// The roar, at launch and while idle.
  int _RoarAudio = 0;
  /// The sound of a skill.
  int _SkillAudio = 0;

  void Tune(traps::Tuning& tuning) override;
  /// The smash: the fists' reach blasted for _Skill0Time.
  void Skill0() override;
  /// The slam: the fists' reach blasted for _Skill1Time.
  void Skill1() override;

 protected:
  /// Takes the control panel and drops onto the tapped spot (the last one when the tap finds nothing).
  bool Launch(const platform::RaycastHit& hit) override;
  /// The drop, then the walk under the joystick; the skill keys.
  void Think() override;
  /// The walking sound stops with the monster.
  void OnReset() override;

 private:
  /// Stands, or turns and walks toward the joystick's heading.
  void Moving();
  /// Whether something of the block layer touches check point `i`'s sphere.
  [[nodiscard]] bool Blocked(std::size_t i) const;
  /// Plays `state` unless `keep` plays, and blasts for `time` seconds.
  void Attack(const char* state, const char* keep, float time);
  /// Roars every 4 seconds while the monster stands idle.
  platform::Sequence Roar();
  /// The landing stomps, every _RateCheck until the model is down to _YStopFall.
  platform::Sequence CheckAttack();
};

}  // namespace monsters
