#pragma once
// The first monster: dropped from the sky onto the tapped spot, it crawls along the street, facing
// +X when tapped right of the city centre and -X otherwise, attacking at every check point all the
// way, and disappears at an end of its course.

#include <array>

#include "base/controller.hpp"
#include "monsters/monster_frame.hpp"

namespace monsters {

class Monster01 final : public base::Controller<Monster01, MonsterFrame> {
 public:
  Monster01() : Controller("Monster01", traps::TrapUse{.summaryAmount = 10.0f, .achievement = progress::AchievementId::kMonsterUses}) {}

  /// The world X values at which the walk ends.
  std::array<float, 2> _EndX{};
  /// Seconds into each crawling step at which the swiping claws land; the model gives it. The
  /// crawl starts so that every attack tick, a step's length apart, comes with a blow.
  float _StrikeAt = 0.0f;

  void Tune(traps::Tuning& tuning) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;

 private:
  /// One attack tick, then the next while the model is out.
  platform::Sequence CheckAttack();
};

}  // namespace monsters
