#include "city/car_control.hpp"

#include <cmath>

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace city {
namespace {

// Bodies on this layer (the other cars) bump a car without harm.
constexpr int kCarsLayer = 10;
// The lane the cars drive along.
constexpr float kLaneZ = -1.0f;
constexpr float kHeadingBack = 180.0f;
constexpr float kHeadingOn = 0.0f;
// Centre to centre, the room a car leaves to the car ahead in its lane: a little more than two
// car lengths, so that two cars meeting turn back well before their bodies touch.
constexpr float kGap = 9.0f;
// How long a hit car burns before it blows up.
constexpr double kFuse = 0.3;

}  // namespace

void CarControl::RemapReferences(const platform::CopyMap& map) {
  for (platform::GameObject*& wheel : _Wheels) map.Remap(wheel);
}

void CarControl::ResetALL() { _Moving = true; }

void CarControl::OnCreate() {
  const base::Data& data = *base::Data::ins;
  platform::Random& random = GetWorld().GetRandom();
  platform::GameObject& car = GetGameObject();
  _Moving = true;
  car.SetPosition({random.Range(data.LimitXFrom, data.LimitXTo), car.GetPosition().y, kLaneZ});
  car.SetEuler({0.0f, random.Range(0, 2) == 0 ? kHeadingBack : kHeadingOn, 0.0f});
}

bool CarControl::IsBlocked() const {
  const platform::GameObject& car = GetGameObject();
  const platform::GameObject* street = car.GetParent();
  if (street == nullptr) return false;
  const float x = car.GetPosition().x;
  const float ahead = car.GetRight().x * _MoveSpeed;
  for (std::size_t i = 0; i < street->GetChildCount(); ++i) {
    const platform::GameObject& other = *street->GetChild(i);
    if (&other == &car || !other.IsActiveSelf() || other.GetComponent<CarControl>() == nullptr) continue;
    const float dx = other.GetPosition().x - x;
    if (dx * ahead > 0.0f && std::abs(dx) < kGap) return true;
  }
  return false;
}

void CarControl::OnUpdate() {
  if (!_Moving) return;
  platform::GameObject& car = GetGameObject();
  if (IsBlocked()) car.SetEuler({0.0f, car.GetRight().x > 0.0f ? kHeadingBack : kHeadingOn, 0.0f});
  car.Translate({_MoveSpeed, 0.0f, 0.0f});
  for (platform::GameObject* wheel : _Wheels) wheel->Rotate({0.0f, 0.0f, _RotateSpeed});
  const base::Data& data = *base::Data::ins;
  const float x = car.GetPosition().x;
  if (x > data.LimitXTo) car.SetEuler({0.0f, kHeadingBack, 0.0f});
  if (x < data.LimitXFrom) car.SetEuler({0.0f, kHeadingOn, 0.0f});
}

void CarControl::OnContact(const platform::Contact& contact) {
  // Static colliders (the street) do not count; neither do the other cars.
  if (contact.otherBody == nullptr || contact.otherBody->GetGameObject().GetLayer() == kCarsLayer) return;
  _Moving = false;
  StartSequence(DelayExplode());
}

platform::Sequence CarControl::DelayExplode() {
  co_await platform::Wait(kFuse);
  ExplosionControl::ins->Explode(GetGameObject().GetPosition(), _ExplodeRadius, _ExplodeForce, -1, true);
  GetGameObject().SetActive(false);
}

}  // namespace city
