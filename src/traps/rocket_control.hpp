#pragma once
// The rockets: a tap fires a rocket from near the camera straight at the tapped point, where it
// goes off; several may be in the air at once, one per tap once the cooldown has run.
//
// It follows the trap frame, except that a tap asks nothing of the shop (so it never disarms the
// bar) and spends no trial use. A rocket straying out of range withdraws every rocket and ends the
// cooldown.

#include <array>
#include <string>
#include <vector>

#include "base/controller.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class RocketControl final : public base::Controller<RocketControl, TrapFrame> {
 public:
  RocketControl()
      : Controller("RocketControl", TrapUse{.summaryAmount = 1.0f, .achievement = progress::AchievementId::kBombUses, .tapCheck = false, .trialUse = false}) {}

  /// The rocket pool (its length is the pool's size), filled at start with copies of
  /// _RocketTemplate: child 0 the body, child 1 the trail, both shown only in flight.
  std::vector<platform::GameObject*> _Rockets;
  /// Resource path of the rocket template.
  std::string _RocketTemplate;
  /// Per rocket: from its launch point to its target, not normalised (set by the trap).
  std::vector<platform::Vec3> _Directions;
  /// [min, max] of the launch point's offset along world X from the camera's anchor.
  std::array<float, 2> _LimitX{};
  /// [min, max] of the launch point's offset along world Y from the camera's anchor.
  std::array<float, 2> _LimitY{};
  /// The rocket's speed, units per second.
  float _ShootForce = 0.0f;
  /// A rocket goes off when what lies ahead of it is this close or closer.
  float _DistanceHit = 0.0f;
  /// Radius of the blast.
  float _ExplodeRadius = 0.0f;
  /// Force of the blast.
  float _ExplodeForce = 0.0f;
  /// Sound of the blast.
  int _ExplosionAudio = 0;

  /// Whether rocket `i` is in flight (its body is shown).
  [[nodiscard]] bool InFlight(std::size_t i) const;
  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  /// Every rocket stops, its body and trail hidden, back under the trap.
  void HideObjects() override;
  void OnStart() override;

 private:
  /// Rocket `i` goes off at `target`, the point ahead of it: the body hides, the trail fades.
  void Explode(std::size_t i, platform::Vec3 target);

  /// The camera's anchor, where the rockets set out from.
  platform::GameObject* m_anchor = nullptr;
};

}  // namespace traps
