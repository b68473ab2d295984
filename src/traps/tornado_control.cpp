/*
 * Keeps a pool of tornadoes in parallel arrays, where one index names the copy, its heading point,
 * its moving flag and its debris hold. Launch claims the first hidden copy and starts two
 * sequences for it, LifeTime and CheckHitDamage, while Think moves it every frame through Whirl.
 * LifeTime first clears _Check, which stops Whirl, and hides the copy after the fade; being hidden
 * is what frees the slot for another launch and ends the chain of strikes.
 */
#include "traps/tornado_control.hpp"

#include <algorithm>

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

// Room made in each funnel's hold: more than the debris a tornado gathers in one life.
constexpr std::size_t kHoldRoom = 512;

}  // namespace

void TornadoControl::RemapReferences(const platform::CopyMap& map) {
  for (platform::GameObject*& tornado : _Tornado) map.Remap(tornado);
}

void TornadoControl::Tune(Tuning& tuning) {
  tuning.Real("LifeTime", _LifeTime, 0.1f, 120.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, -90.0f, 90.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.0f, 10.0f);
  tuning.Real("DistanceX", _DistanceX, 0.0f, 200.0f);
  tuning.Real("DistanceToChange", _DistanceToChange, 0.0f, 50.0f);
  tuning.Real("HitRadius", _HitRadius, 0.1f, 50.0f);
  tuning.Real("HitDamageRate", _HitDamageRate, 0.05f, 30.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Real("SuctionForce", _SuctionForce, 0.0f, 100000.0f);
  tuning.Real("HeighStart", _HeighStart, 0.0f, 500.0f);
  tuning.Sound("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Int("ExplosionAudioRate", _ExplosionAudioRate, 1, 100);
}

void TornadoControl::OnStart() {
  // Must come before the base start, which calls HideObjects: that uses every pool entry and its
  // hold without a null check.
  CreatePooling();
  TrapFrame::OnStart();
}

void TornadoControl::CreatePooling() {
  _NewPosition.assign(_Tornado.size(), platform::Vec3(0.0f));
  _Check.assign(_Tornado.size(), false);
  m_holds.resize(_Tornado.size());
  for (std::size_t i = 0; i < _Tornado.size(); ++i) {
    _Tornado[i] = GetWorld().InstantiateTemplate(kTornadoPath, &GetGameObject());
    _Tornado[i]->SetActive(false);
    // The hold's carrier is the funnel's first child, the same object Whirl spins.
    m_holds[i].SetCarrier(*_Tornado[i]->GetChild(0), kHoldRoom);
  }
}

void TornadoControl::HideObjects() {
  for (std::size_t i = 0; i < _Tornado.size(); ++i) {
    // Nothing stays in a hidden funnel: what it carries drops where it is.
    m_holds[i].ReleaseAll(_Tornado[i]->GetPosition(), 0.0f);
    _Tornado[i]->SetActive(false);
    _Check[i] = false;
  }
}

platform::Vec3 TornadoControl::NewHeading(platform::Vec3 from) {
  // Only x changes, so a tornado keeps the height and z it was set down at. From x = 20 with
  // _DistanceX at 50, the new point lies between -30 and 70.
  return from + platform::Vec3(GetWorld().GetRandom().Range(-_DistanceX, _DistanceX), 0.0f, 0.0f);
}

bool TornadoControl::Launch(const platform::RaycastHit& hit) {
  // A tornado in its fade is still active, so it is not taken for a new launch. Returning false
  // below keeps ActiveTrap from counting the use, so the tap starts no cooldown and spends no
  // trial use.
  const auto free = std::find_if(_Tornado.begin(), _Tornado.end(), [](const platform::GameObject* t) { return !t->IsActiveSelf(); });
  if (free == _Tornado.end()) return false;  // every tornado is out: no use
  const auto i = static_cast<std::size_t>(free - _Tornado.begin());
  platform::GameObject& tornado = **free;
  tornado.SetPosition({hit.point.x, _HeighStart, hit.point.z});
  tornado.SetActive(true);
  _NewPosition[i] = NewHeading(tornado.GetPosition());
  StartSequence(LifeTime(i));
  StartSequence(CheckHitDamage(i));
  _Check[i] = true;
  _IdAudioOff = PlaySound(_LoopAudio, &tornado, platform::Vec3(0.0f));
  return true;
}

void TornadoControl::Think() {
  for (std::size_t i = 0; i < _Tornado.size(); ++i) {
    // Both tests matter: during the fade the copy is still shown but _Check is false, so it stands
    // still and catches nothing.
    if (_Tornado[i]->IsActiveSelf() && _Check[i]) Whirl(i);
  }
}

void TornadoControl::Whirl(std::size_t i) {
  platform::GameObject& tornado = *_Tornado[i];
  // _MoveSpeed is a step per call and is not scaled by the frame time, unlike the suction below.
  // Moving comes first so that the sweep starts from this frame's place.
  const platform::Vec3 at = platform::MoveTowards(tornado.GetPosition(), _NewPosition[i], _MoveSpeed);
  tornado.SetPosition(at);
  if (glm::distance(at, _NewPosition[i]) <= _DistanceToChange) _NewPosition[i] = NewHeading(at);
  tornado.GetChild(0)->Rotate({0.0f, -_RotateSpeed, 0.0f});

  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  const float dt = GetWorld().GetClock().GetDeltaTime();
  // A sphere of _HitRadius swept straight down from the tornado, with no limit on depth.
  const Sweep sweep{at, _HitRadius, -platform::axis::kUp, platform::PhysicsWorld::kUnlimited};
  // Debris under the funnel flies straight at the tornado, at a speed set anew every frame.
  const auto pull = [at, speed = _SuctionForce * dt](platform::Vec3 position, platform::Vec3& velocity) {
    // With _SuctionForce at 600 and a frame of 0.02 s, the speed is 12, whatever the debris's
    // distance.
    velocity = platform::Normalize(at - position) * speed;
  };
  DebrisHold& hold = m_holds[i];
  hold.PullInside(sweep, pull);
  hold.CatchSwept(physics, sweep, pull);
  hold.Carry(dt, physics.GetSettings().gravity);
  // The limit for strays is twice the sweep's radius, 10 for a _HitRadius of 5, which leaves room
  // beyond the catching range.
  hold.LetStraysGo(at, 2.0f * _HitRadius);
}

platform::Sequence TornadoControl::CheckHitDamage(std::size_t _id) {
  // The wait comes first, so a tornado's first strike lands one period after launch. With a period
  // of 3 s, a life of 10 s and the fade of 0.8 s, strikes fall at about 3, 6, 9 and 12 s, the last
  // after it has vanished.
  co_await platform::Wait(_HitDamageRate);
  const platform::GameObject& tornado = *_Tornado[_id];
  // The next round is started before the floor is looked for, so a cast that finds no floor skips
  // one strike without breaking the chain.
  if (tornado.IsActiveSelf()) StartSequence(CheckHitDamage(_id));
  // The chain ends with one strike after the tornado has gone, under its last place.
  platform::RaycastHit floor;
  auto& physics = *GetWorld().GetSystem<platform::PhysicsWorld>();
  if (!physics.SphereCast(tornado.GetPosition(), _HitRadius, -platform::axis::kUp, floor, platform::PhysicsWorld::kUnlimited,
                          base::Data::ins->FloorsLayer)) {
    co_return;
  }
  city::ExplosionControl::ins->Explode(floor.point, _HitRadius, _PushForce, _Type, false);
  // With a rate of 25, rolls of 1 to 25 play the sound.
  if (GetWorld().GetRandom().Range(1, 101) <= _ExplosionAudioRate) PlaySound(_ExplosionAudio, nullptr, floor.point);
}

platform::Sequence TornadoControl::LifeTime(std::size_t _id) {
  co_await platform::Wait(_LifeTime);
  // Cleared before the release, or Whirl would go on catching debris through the fade.
  _Check[_id] = false;
  platform::GameObject& tornado = *_Tornado[_id];
  m_holds[_id].ReleaseAll(tornado.GetPosition(), 0.0f);
  co_await platform::Wait(kFadeSeconds);
  tornado.SetActive(false);
  // This copy is already hidden here and does not count itself; the loop sound is stopped only
  // when no other tornado is shown.
  const bool anyOut = std::any_of(_Tornado.begin(), _Tornado.end(), [](const platform::GameObject* t) { return t->IsActiveSelf(); });
  if (!anyOut) StopSound(_IdAudioOff);
}

}  // namespace traps
