#pragma once
// The gas crawler: it comes in from the edge of the city on the tapped side, in the tapped lane,
// crawls 4 units in, then backs out while it exhales a jet of gas across the city, and vanishes
// when it is back where it came from.

#include <array>

#include "base/controller.hpp"
#include "monsters/monster_frame.hpp"

namespace monsters {

class Monster03 final : public base::Controller<Monster03, MonsterFrame> {
 public:
  Monster03() : Controller("Monster03", traps::TrapUse{.summaryAmount = 20.0f, .achievement = progress::AchievementId::kMonsterUses}) {}

  /// The edge X where it stands to exhale: [0] for taps right of the city centre, [1] for the others.
  std::array<float, 2> _StartXPosition{};
  /// Length of the gas jet, seconds.
  float _RoarTime = 0.0f;
  /// The jet has not begun yet on this course.
  bool _StartRoar = true;
  /// The gas effect; its position is the far end that sets the jet's direction.
  platform::GameObject* _FX = nullptr;
  /// The mouth: the origin of the gas jet.
  platform::GameObject* _LazePosition = nullptr;

  void Tune(traps::Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideEffects() override;
  void OnReset() override { _StartRoar = true; }

 private:
  /// Whether the model's X is within `reach` of `x`.
  [[nodiscard]] bool Near(float x, float reach) const;
  /// The snout's blast, then the next while the model is out.
  platform::Sequence CheckAttack();
  /// One sweep of the gas jet `_count` seconds into it, then the next; at the end it backs off.
  platform::Sequence EndRoar(float _count);
};

}  // namespace monsters
