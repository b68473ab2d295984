#pragma once
// The meteor: a tap sends one large meteor from the sky box at the city centre. It crushes what
// it passes with the blast it carries every frame, and strikes the first thing of its hit layers
// it touches, where the series of ever wider blasts goes off.

#include <cstdint>

#include "base/controller.hpp"
#include "traps/meteor_frame.hpp"

namespace traps {

class MeteorsControl final : public base::Controller<MeteorsControl, MeteorFrame> {
 public:
  MeteorsControl()
      : Controller("MeteorsControl",
                   TrapUse{.summaryAmount = 100.0f, .achievement = progress::AchievementId::kBlackHoleUses, .aimed = false}) {}

  /// The meteor (with a rigid body); hidden while idle.
  platform::GameObject* _Meteors = nullptr;
  /// Radius of the blast the meteor carries along its path, and its contact radius.
  float _ExplodeRadius = 0.0f;
  /// What the meteor strikes.
  std::uint32_t _HitLayer = 0;

  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  [[nodiscard]] platform::GameObject& Striker() const override { return *_Meteors; }
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
};

}  // namespace traps
