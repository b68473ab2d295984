/*
 * Runs a pool of holes that open at taps, grow, gather debris and blast the city. One index ties
 * together a hole's object, radius, sound handle and debris hold, so those lists keep the same
 * length and order. Opening a hole starts two independent sequences, one for its life and one for
 * its blasts, while the per-frame step handles growth and debris for as long as the hole is shown.
 */
#include "traps/black_hole.hpp"

#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "traps/hole_pull.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

// Room made in each hole's hold: more than the debris a hole gathers in one life.
constexpr std::size_t kHoldRoom = 512;

}  // namespace

void BlackHole::RemapReferences(const platform::CopyMap& map) {
  for (platform::GameObject*& hole : _FX) map.Remap(hole);
}

void BlackHole::Tune(Tuning& tuning) {
  tuning.Real("RadiusMax", _RadiusMax, 0.1f, 50.0f);
  tuning.Real("ForwardRange", _ForwardRange, 0.0f, 200.0f);
  tuning.Real("ScaleSpeed", _ScaleSpeed, 0.001f, 10.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Real("SuctionForce", _SuctionForce, 0.0f, 100000.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Real("LifeTime", _LifeTime, 0.1f, 120.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, -90.0f, 90.0f);
  // The range starts above zero because this period is the only wait in a blast chain that
  // restarts itself.
  tuning.Real("HitDamageRate", _HitDamageRate, 0.05f, 30.0f);
  tuning.Sound("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Int("ExplosionAudioRate", _ExplosionAudioRate, 1, 100);
}

void BlackHole::OnStart() {
  // The copies and their holds must exist before the frame starts, since hiding the trap's objects
  // reaches into every slot.
  CreatePooling();
  TrapFrame::OnStart();
}

// Only the length of _FX matters on entry; each slot is overwritten with a copy. Child 0 of the
// template is the turning swirl that carries debris, child 1 the disc scaled with the radius, so
// their order in the template matters.
void BlackHole::CreatePooling() {
  _Radius.assign(_FX.size(), 0.0f);
  _IdAudioOff.assign(_FX.size(), 0);
  m_holds.resize(_FX.size());
  for (std::size_t i = 0; i < _FX.size(); ++i) {
    _FX[i] = GetWorld().InstantiateTemplate(kHolePath, &GetGameObject());
    _FX[i]->SetActive(false);
    m_holds[i].SetCarrier(*_FX[i]->GetChild(0), kHoldRoom);
  }
}

void BlackHole::HideObjects() {
  for (std::size_t i = 0; i < _FX.size(); ++i) {
    // Nothing stays on a hidden swirl: what it holds drops where it is.
    m_holds[i].ReleaseAll(_FX[i]->GetPosition(), 0.0f);
    _FX[i]->SetActive(false);
    _Radius[i] = 0.0f;
  }
}

bool BlackHole::Launch(const platform::RaycastHit& hit) {
  std::size_t i = 0;
  while (i < _FX.size() && _FX[i]->IsActiveSelf()) ++i;
  if (i == _FX.size()) return false;  // every hole is open: no use
  platform::GameObject& hole = *_FX[i];
  _Radius[i] = 0.0f;
  hole.SetPosition(hit.point);
  // Zeroed while still hidden, so a reused hole does not show the size it had when it last closed.
  hole.GetChild(1)->SetLocalScale(platform::Vec3(0.0f));
  hole.SetActive(true);
  StartSequence(LifeTime(&hole, i));
  StartSequence(CheckHitDamage(i));
  _IdAudioOff[i] = PlaySound(_LoopAudio, &hole, platform::Vec3(0.0f));
  return true;
}

void BlackHole::Think() {
  for (std::size_t i = 0; i < _FX.size(); ++i) {
    if (_FX[i]->IsActiveSelf()) Swallow(i);
  }
}

void BlackHole::Swallow(std::size_t i) {
  platform::GameObject& hole = *_FX[i];
  const float r = _Radius[i] = GrowStep(_Radius[i], _RadiusMax, _ScaleSpeed);
  // The scale is the diameter: a radius of 1.5 gives a scale of 3.
  hole.GetChild(1)->SetLocalScale(platform::Vec3(2.0f * r));
  hole.GetChild(0)->Rotate({0.0f, 0.0f, _RotateSpeed});
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  const platform::Clock& clock = GetWorld().GetClock();
  const platform::Vec3 centre = hole.GetPosition();
  const Sweep sweep{centre, r, platform::axis::kForward, _ForwardRange};
  const PullToward pull{centre, _SuctionForce, clock.GetFixedDeltaTime()};
  // What is still in front of the hole is pulled again, every frame.
  DebrisHold& hold = m_holds[i];
  // Debris already held is pulled before new debris is caught. The catch gives its own pull, so in
  // the other order a fresh fragment would be pulled twice in its first frame.
  hold.PullInside(sweep, pull);
  hold.CatchSwept(physics, sweep, pull);
  hold.Carry(clock.GetDeltaTime(), physics.GetSettings().gravity);
  hold.LetStraysGo(centre, 2.0f * r);
}

platform::Sequence BlackHole::CheckHitDamage(std::size_t _id) {
  co_await platform::Wait(_HitDamageRate);
  const platform::GameObject& hole = *_FX[_id];
  // The chain is renewed only while the hole is shown, but the blast below happens either way.
  // With a life of 10 s and a period of 3 s, blasts come at about 3, 6, 9 and 12 s, the last from
  // a closed hole.
  if (hole.IsActiveSelf()) StartSequence(CheckHitDamage(_id));
  // The chain ends with one blast after the hole has gone, where it was.
  city::ExplosionControl::ins->Explode(hole.GetPosition(), _Radius[_id], _ExplodeForce, _Type, false);
  if (GetWorld().GetRandom().Range(1, 101) <= _ExplosionAudioRate) PlaySound(_ExplosionAudio, nullptr, hole.GetPosition());
}

platform::Sequence BlackHole::LifeTime(platform::GameObject* _obj, std::size_t _id) {
  co_await platform::Wait(_LifeTime);
  // Debris is let go before its carrier is hidden. _Radius keeps its value here because the final
  // blast still reads it; the next opening resets it.
  m_holds[_id].ReleaseAll(_obj->GetPosition(), _PushForce);
  _obj->SetActive(false);
  StopSound(_IdAudioOff[_id]);
}

}  // namespace traps
