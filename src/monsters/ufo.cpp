/*
 * Flies a craft that the player glides at a constant height, pulling loose fragments up with a
 * beam and firing energy balls. Launch shows the model and restarts a beam left switched on; Think
 * then moves the craft, applies the beam, reads the keys and advances the balls, in that order.
 * The beam and the aim of the balls share one direction, radius and starting point. A ball's
 * active flag doubles as its in-flight mark: Skill1 takes an inactive ball, and FlyBall frees it
 * by deactivating it on arrival.
 */
#include "monsters/ufo.hpp"

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/explosion_control.hpp"
#include "city/fragment_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"
#include "traps/steer_controls.hpp"
#include "traps/tuning.hpp"

namespace monsters {
namespace {

// Drag that stops the UFO at once when the stick is let go.
constexpr float kHoldDrag = 10.0f;

}  // namespace

void UFO::Tune(traps::Tuning& tuning) {
  tuning.Vector("StartPosition", _StartPosition, -500.0f, 500.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.1f, 100000.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, 0.0f, 3600.0f);
  tuning.Real("SuctionForce", _SuctionForce, 0.0f, 1000.0f);
  tuning.Real("HitRadius", _HitRadius, 0.1f, 100.0f);
  // The lower end is above zero because a ball with no speed would never reach its target, so it
  // would neither explode nor return to the pool.
  tuning.Real("EnergyBallSpeed", _EnergyBallSpeed, 0.1f, 1000.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.1f, 100.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Sound("LoopAudio", _LoopAudio);
  tuning.Sound("SuctionAudio", _SuctionAudio);
  tuning.Sound("EnergyBallAudio", _EnergyBallAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void UFO::RemapReferences(const platform::CopyMap& map) {
  SteeredMonster::RemapReferences(map);
  map.Remap(_Rig);
  map.Remap(_Direction);
  for (platform::ParticleEffect*& effect : _SuctionFX) map.Remap(effect);
  for (platform::GameObject*& ball : _EnergyBall) map.Remap(ball);
}

bool UFO::Launch(const platform::RaycastHit& /*hit*/) {
  TakeControl();
  _Model->SetPosition(GetGameObject().GetPosition() + _StartPosition);
  _Model->SetActive(true);
  // The engine hums for as long as the UFO is out; nothing stops it early.
  PlaySound(_LoopAudio, _Model, platform::Vec3(0.0f));
  // A reset silences the beam but leaves its switch as it was, so a beam that was on needs its
  // effects and sound started again here.
  if (_Skill0) StartBeam();
  return true;
}

void UFO::Think() {
  if (IsOut()) Moving();
  Skill0Update();
  if (const auto* input = GetWorld().GetSystem<platform::Input>()) {
    // The beam switches when its key is let go, so holding it does nothing yet.
    if (traps::SkillUp(*input, 0)) Skill0();
    if (traps::SkillDown(*input, 1)) Skill1();
  }
  // Balls are moved whether or not the craft is out; only their own active flag counts.
  for (std::size_t i = 0; i < _EnergyBall.size(); ++i) {
    if (_EnergyBall[i]->IsActiveSelf()) FlyBall(i);
  }
}

// Stick x and y become world x and z with no vertical part, so steering neither climbs nor sinks,
// and the spin does not affect the course.
void UFO::Moving() {
  const platform::Vec2 d = StickDirection();
  const float dt = GetWorld().GetClock().GetDeltaTime();
  if (d.x * d.x + d.y * d.y < 9.9999994e-11f) {
    _Rig->SetVelocity(platform::Vec3(0.0f));
    _Rig->SetDrag(kHoldDrag);
  } else {
    _Rig->SetVelocity(platform::Vec3(d.x, 0.0f, d.y) * (_MoveSpeed * dt));
    // The drag set while hovering has to be cleared, or it would go on braking the glide.
    _Rig->SetDrag(0.0f);
  }
  _Model->Rotate({0.0f, _RotateSpeed * dt, 0.0f}, platform::Space::kSelf);
}

void UFO::Skill0() {
  // Think reads the keys even when the craft is not out, so each skill makes this check itself;
  // here it also keeps the switch from changing unseen.
  if (!IsOut()) return;
  _Skill0 = !_Skill0;
  if (_Skill0) {
    StartBeam();
    return;
  }
  // The beam's effects run out by themselves.
  for (platform::ParticleEffect* effect : _SuctionFX) effect->SetLooping(false);
  StopSound(_IdAudioOff);
}

void UFO::StartBeam() {
  for (platform::ParticleEffect* effect : _SuctionFX) {
    effect->SetLooping(true);
    effect->Play();
  }
  _IdAudioOff = PlaySound(_SuctionAudio, _Model, platform::Vec3(0.0f));
}

// The model and the _Direction point must not coincide, as a zero vector has no direction to
// normalize. Unit length lets the beam's pull be exactly _SuctionForce.
platform::Vec3 UFO::BeamDirection() const { return platform::Normalize(_Direction->GetPosition() - _Model->GetPosition()); }

// The pull is applied afresh on each call, so a fragment is drawn up only while the sweep still
// finds it.
void UFO::Skill0Update() {
  if (!IsOut() || !_Skill0) return;
  const platform::Vec3 beam = BeamDirection();
  GetWorld().GetSystem<platform::PhysicsWorld>()->SphereCastAll(_Model->GetPosition(), _HitRadius, beam, m_hits,
                                                                platform::PhysicsWorld::kUnlimited, base::Data::ins->FragmentsOutLayer);
  for (const platform::RaycastHit& hit : m_hits) {
    platform::GameObject& fragment = *hit.object;
    const auto* record = fragment.GetComponent<city::FragmentControl>();
    // A fragment with no record, or whose record names no building, is passed over and gets no
    // lift.
    if (record == nullptr || record->_BuildingControl == nullptr) continue;
    record->_BuildingControl->AddFragmentNotCombiner(fragment);
    if (auto* renderer = fragment.GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(true);
    // The same lift for every fragment in the beam, up its axis toward the UFO, whatever its mass.
    if (auto* body = fragment.GetComponent<platform::RigidBody>()) body->AddForce(-beam * _SuctionForce, platform::ForceMode::kAcceleration);
  }
}

// Nothing is fired when the sweep meets no surface or when every ball is already in flight. The
// aim is fixed at this moment, so moving the craft afterwards does not bend a ball's path.
void UFO::Skill1() {
  if (!IsOut()) return;
  platform::RaycastHit hit;
  if (!GetWorld().GetSystem<platform::PhysicsWorld>()->SphereCast(_Model->GetPosition(), _HitRadius, BeamDirection(), hit,
                                                                   platform::PhysicsWorld::kUnlimited,
                                                                   base::Data::ins->FloorsAndFragmentsLayer)) {
    return;
  }
  for (std::size_t i = 0; i < _EnergyBall.size(); ++i) {
    if (_EnergyBall[i]->IsActiveSelf()) continue;
    // Targets pair with balls by index, so _Target needs at least as many entries as the pool.
    _Target[i] = hit.point;
    _EnergyBall[i]->SetPosition(_Model->GetPosition());
    _EnergyBall[i]->SetActive(true);
    PlaySound(_EnergyBallAudio, nullptr, _Model->GetPosition());
    return;
  }
}

// MoveTowards stops at the target instead of passing it, which is why such a tiny distance works
// as the arrival test. At speed 20 and a 0.02 s frame the step is 0.4, so a ball 0.3 away lands
// and explodes in the same call.
void UFO::FlyBall(std::size_t i) {
  platform::GameObject& ball = *_EnergyBall[i];
  ball.SetPosition(platform::MoveTowards(ball.GetPosition(), _Target[i], _EnergyBallSpeed * GetWorld().GetClock().GetDeltaTime()));
  const platform::Vec3 offset = ball.GetPosition() - _Target[i];
  if (glm::dot(offset, offset) >= 9.9999994e-11f) return;
  city::ExplosionControl::ins->Explode(_Target[i], _ExplodeRadius, _PushForce, _Type, false);
  ball.SetActive(false);
  PlaySound(_ExplosionAudio, nullptr, ball.GetPosition());
}

// Balls still in flight vanish without exploding, and are free for the next launch.
void UFO::HideEffects() {
  for (platform::GameObject* ball : _EnergyBall) ball->SetActive(false);
}

void UFO::OnReset() { StopSound(_IdAudioOff); }

}  // namespace monsters
