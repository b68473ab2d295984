#pragma once
// The plane crash: a tap on the city sends a plane from just in front of the camera straight at
// the tapped point, where it bursts into pieces that each explode. It also stages plane crashes
// over the home screen's city.
//
// It follows the trap frame, except that a tap asks nothing of the shop (so it never disarms the
// bar) and spends no trial use, and that a use counts even when every plane of its pool is still
// in the air.

#include <array>
#include <vector>

#include "base/controller.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class PlaneTrap;

class PlaneCrash final : public base::Controller<PlaneCrash, TrapFrame> {
 public:
  PlaneCrash()
      : Controller("PlaneCrash", TrapUse{.summaryAmount = 3.0f, .achievement = progress::AchievementId::kAirStrikeUses, .tapCheck = false, .trialUse = false}) {}

  /// The pool: entry 0 is placed in the scene, the others are made as copies of it at start.
  std::vector<PlaneTrap*> _Planes;
  /// [min, max] of the start's offset along world X from the camera's anchor.
  std::array<float, 2> _LimitX{};
  /// [min, max] of the start's offset along world Y from the camera's anchor.
  std::array<float, 2> _LimitY{};
  /// Launch push handed to the plane (an acceleration over one physics step).
  float _ForceShoot = 0.0f;
  /// Engine sound handed to the plane.
  int _FlyAudio = 0;
  /// Sound of every piece blast of every trap plane.
  int _ExplosionAudio = 0;

  /// Launches one plane at the home screen's city, a little ahead of this object.
  void ActiveRandomInHome();
  /// Whether any plane of the pool is shown.
  [[nodiscard]] bool CheckPlaneActive() const;
  void Tune(Tuning& tuning) override;

  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  bool Launch(const platform::RaycastHit& hit) override;
  /// The planes hide themselves, at set-up and on every return to the pool.
  void HideObjects() override {}
  void OnStart() override;
  void OnReset() override;

 private:
  /// The first plane that is in the pool and whole, or null when every plane is out.
  [[nodiscard]] PlaneTrap* FreePlane() const;
  /// A start point near the anchor, drawn within _LimitX and _LimitY.
  platform::Vec3 DrawStart();
  /// Shows `plane` and sends it from `start` toward `target`.
  void Fly(PlaneTrap& plane, platform::Vec3 start, platform::Vec3 target) const;

  /// The camera's anchor: its first child (the camera itself when it has none).
  platform::GameObject* m_anchor = nullptr;
};

}  // namespace traps
