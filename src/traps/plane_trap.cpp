#include "traps/plane_trap.hpp"

#include "base/data.hpp"
#include "city/fx_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/city_centre.hpp"
#include "traps/plane_crash.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

using platform::GameObject;

// Layer of the pieces while they sit in a whole plane: a layer that meets nothing, so the whole
// model alone decides what the plane touches.
constexpr int kPiecesLayer = 27;
// The family credited with the piece blasts of a pool whose losses are not planes shot down.
constexpr int kAirFamily = 1;

}  // namespace

void PlaneTrap::Tune(Tuning& tuning) {
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Real("TimeResetAfterExplode", _TimeResetAfterExplode, 0.0f, 60.0f);
}

void PlaneTrap::SetupALL() {
  _Rig = GetGameObject().GetComponent<platform::RigidBody>();
  TakePieces();
}

void PlaneTrap::StartMove(platform::Vec3 _pos, platform::Vec3 _dir, int _idAudio, float _force) {
  StartEngine(_idAudio);
  GameObject& plane = GetGameObject();
  plane.SetPosition(_pos);
  plane.LookAt(_dir);
  _Rig->SetKinematic(false);
  _Rig->SetVelocity(platform::Vec3(0.0f));
  _Rig->AddForce(plane.GetForward() * _force, platform::ForceMode::kAcceleration);
}

void PlaneTrap::OnUpdate() {
  GameObject& plane = GetGameObject();
  if (glm::distance(plane.GetPosition(), kCityCentre) <= base::Data::ins->DistanceTrapOFF) return;
  // A plane leaving the play area goes off like a trap's objects.
  city::PlayEffectAt(city::EffectId::kTrapBlast, plane.GetPosition());
  ResetALL();
}

void PlaneTrap::OnContact(const platform::Contact& /*contact*/) { Explosion(); }

void PlaneTrap::OnTriggerEnter(const platform::Contact& /*contact*/) { Explosion(); }

void PlaneTrap::Explosion() {
  if (_Destroyed) return;
  _Destroyed = true;
  if (!_DontPlusSummary) CountShotDown();
  Burst(PlaneCrash::ins != nullptr ? PlaneCrash::ins->_ExplosionAudio : -1, _DontPlusSummary ? kAirFamily : -1);
  // The wreck hangs where it was hit while its pieces fly.
  _Rig->SetKinematic(true);
  StartSequence(ReturnAfterExplode());
}

platform::Sequence PlaneTrap::ReturnAfterExplode() {
  co_await platform::Wait(_TimeResetAfterExplode);
  ResetALL();
}

void PlaneTrap::ResetALL() {
  _Rig->SetKinematic(false);
  Reassemble(kPiecesLayer);
}

}  // namespace traps
