/*
 * Flies a plane on a single launch push while a sequence that restarts itself keeps drawing the
 * bank it turns toward. OnUpdate takes it down past either side of the map, and a touch leads to
 * Explosion. The limits and sounds come from MapControl, which must exist while planes fly.
 */
#include "city/plane_control.hpp"

#include "city/map_control.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"

namespace city {
namespace {

using platform::GameObject;

// Objects on this layer may touch a plane without setting it off.
constexpr int kHarmlessLayer = 30;
// Layer of the pieces while they sit in a whole plane.
constexpr int kPiecesLayer = 26;
// A plane this far past a launch side has crossed the map.
constexpr float kLimitMargin = 1.0f;

}  // namespace

void PlaneControl::SetupALL() { TakePieces(); }

void PlaneControl::StartMove() {
  _AngleLean = 0.0f;
  StartSequence(LeanRate());
  // Clears what the last flight left, so pushes do not add up. At a physics step of 0.02 seconds,
  // a _MoveSpeed of 500 gives 10 units per second.
  _Rig->SetVelocity(platform::Vec3(0.0f));
  _Rig->AddForce(GetGameObject().GetRight() * _MoveSpeed, platform::ForceMode::kAcceleration);
  StartEngine(MapControl::ins->_PlaneAudio);
}

platform::Sequence PlaneControl::LeanRate() {
  co_await platform::Wait(_LeanRate);
  switch (GetWorld().GetRandom().Range(0, 3)) {
    case 0:
      _AngleLean = _AngleLeanLimit;
      break;
    case 1:
      _AngleLean = 0.0f;
      break;
    default:
      _AngleLean = -_AngleLeanLimit;
      break;
  }
  StartSequence(LeanRate());
}

void PlaneControl::OnUpdate() {
  if (_Destroyed) return;
  GameObject& plane = GetGameObject();
  const auto& limits = MapControl::ins->_LimitX;
  const float x = plane.GetPosition().x;
  // Planes start exactly on a limit, so the margin keeps a new one from being taken down at once.
  // Limits of -100 and 100 end the flight beyond -101 and 101.
  if (x > limits[1] + kLimitMargin || x < limits[0] - kLimitMargin) {
    ResetALL();
    return;
  }
  const platform::Vec3 euler = plane.GetEuler();
  const platform::Quat target = platform::FromEuler({_AngleLean, euler.y, euler.z});
  const auto step = _LeanSpeed * GetWorld().GetClock().GetDeltaTime();
  plane.SetRotation(platform::RotateTowards(plane.GetRotation(), target, step));
}

void PlaneControl::OnContact(const platform::Contact& contact) { Touched(contact); }

void PlaneControl::OnTriggerEnter(const platform::Contact& contact) { Touched(contact); }

void PlaneControl::Touched(const platform::Contact& contact) {
  if (!_Destroyed && contact.other != nullptr && contact.other->GetLayer() != kHarmlessLayer) Explosion();
}

void PlaneControl::Explosion() {
  if (_Destroyed) return;
  // Set before the burst, so a contact that arrives during it cannot count the plane twice.
  _Destroyed = true;
  CountShotDown();
  Burst(MapControl::ins->_ExplosionAudio, -1);
}

void PlaneControl::ResetALL() { Reassemble(kPiecesLayer); }

}  // namespace city
