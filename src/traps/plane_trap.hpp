#pragma once
// A plane that a trap flies: one plane of a trap's pool. Launched from a point toward another, it
// bursts on any contact into its pre-cut pieces, each of which explodes against the city, and it
// returns to its pool some time after bursting, or as soon as it strays out of the play area.

#include "base/controller.hpp"
#include "city/bursting_plane.hpp"

namespace traps {

class Tuning;

class PlaneTrap final : public base::Controller<PlaneTrap, city::BurstingPlane> {
 public:
  /// Seconds from bursting to the return to the pool.
  float _TimeResetAfterExplode = 0.0f;
  /// The same for every plane of a pool. True: its loss is no plane shot down, and its piece
  /// blasts count for the air family; false: its loss is a plane shot down, and its piece blasts
  /// count for no family.
  bool _DontPlusSummary = false;

  /// Walks the plane's designer values (the same for every plane of a pool).
  void Tune(Tuning& tuning);
  /// Prepares the plane once: takes its body, finds its pieces and model, and hides it.
  void SetupALL();
  /// Launches the plane from `_pos` toward the point `_dir`, with engine sound `_idAudio` and a
  /// push of `_force` (an acceleration over one physics step). The caller shows it first.
  void StartMove(platform::Vec3 _pos, platform::Vec3 _dir, int _idAudio, float _force);
  /// Returns the plane to its pool: put back together, stopped and hidden.
  void ResetALL();
  /// Blows the plane up (once until it is back in its pool).
  void Explosion();

 protected:
  void OnUpdate() override;
  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  /// Waits _TimeResetAfterExplode seconds, then returns the plane to its pool.
  platform::Sequence ReturnAfterExplode();
};

}  // namespace traps
