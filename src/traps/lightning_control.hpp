#pragma once
// The lightning: a tap calls a bolt down on the tapped point, tilted at random, and the strike
// does its damage a fixed delay after the bolt shows. Every tap that may fire also flashes the
// view, even when the bolt then finds nothing to strike; the flash shows only while the trap is
// armed.

#include "base/controller.hpp"
#include "traps/trap_frame.hpp"

namespace traps {

class LightningControl final : public base::Controller<LightningControl, TrapFrame> {
 public:
  LightningControl()
      : Controller("LightningControl",
                   TrapUse{.summaryAmount = 2.0f, .achievement = progress::AchievementId::kDisasterUses, .aimed = false}) {}

  /// The flash over the view, restarted on every tap that may fire; it rides with the camera.
  platform::GameObject* _FX = nullptr;
  /// The bolt; it stays shown until the next strike or a reset.
  platform::GameObject* _LightningFX = nullptr;
  /// Largest random tilt of the bolt about x and about z, degrees.
  float _AngleRandom = 0.0f;
  /// The struck point, where every pending blast lands.
  platform::Vec3 _ExplodePosition{0.0f};
  /// Delay from the bolt's showing to its blast, seconds.
  float _DelayExplode = 0.0f;
  /// Radius of the blast.
  float _ExplodeRadius = 0.0f;
  /// Force of the blast.
  float _PushForce = 0.0f;
  /// Sound of the bolt.
  int _LightAudio = 0;
  /// Sound of the blast.
  int _ExplosionAudio = 0;

  void Tune(Tuning& tuning) override;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// Its launch, Lightning: the flash, then the bolt where the tap's ray lands.
  bool Launch(const platform::RaycastHit& hit) override;
  void Think() override;
  void HideObjects() override;
  void OnStart() override;

 private:
  /// The blast of the bolt, its delay after the strike.
  platform::Sequence DelayExplode();
};

}  // namespace traps
