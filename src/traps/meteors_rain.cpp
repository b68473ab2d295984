#include "traps/meteors_rain.hpp"

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city/pool.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "traps/tuning.hpp"

namespace traps {

void MeteorsRain::RemapReferences(const platform::CopyMap& map) {
  MeteorFrame::RemapReferences(map);
  map.Remap(_MeteorParent);
  for (platform::GameObject*& child : _Meteors) map.Remap(child);
}

void MeteorsRain::Tune(Tuning& tuning) {
  TuneFlight(tuning);
  tuning.Real("ScaleFrom", _ScaleFrom, 0.1f, 50.0f);
  tuning.Real("ScaleTo", _ScaleTo, 0.1f, 50.0f);
  tuning.Real("ChildScaleFrom", _ChildScaleFrom, 0.1f, 20.0f);
  tuning.Real("ChildScaleTo", _ChildScaleTo, 0.1f, 20.0f);
  tuning.Real("MaxAxis", _MaxAxis, 0.0f, 100.0f);
}

void MeteorsRain::OnStart() {
  platform::World& world = GetWorld();
  // Without its template (a fault the resources log) the rain flies without a swarm.
  city::Pool<> pool;
  if (const platform::GameObject* child = world.GetResources().LoadTemplate(_ChildTemplate)) {
    pool.Fill(world, *child, &GetGameObject(), _Meteors.size());
  }
  _Meteors = pool.GetCopies();
  _ExplodeRadiusChild.assign(_Meteors.size(), 0.0f);
  MeteorFrame::OnStart();
}

void MeteorsRain::OnReset() {
  for (platform::GameObject* child : _Meteors) {
    child->SetActive(false);
    child->SetParent(&GetGameObject());
  }
}

bool MeteorsRain::Launch(const platform::RaycastHit& /*hit*/) {
  platform::Random& random = GetWorld().GetRandom();
  const platform::Vec3 start = DrawStart();
  _MeteorParent->SetPosition(start);
  _ExplodeRadiusParent = random.Range(_ScaleFrom, _ScaleTo);
  // No depth: the parent is drawn by its effects alone, so flattening it along z breaks nothing.
  _MeteorParent->SetLocalScale({_ExplodeRadiusParent, _ExplodeRadiusParent, 0.0f});
  const platform::Vec3 heading = HeadingFrom(start);
  Fly(*_MeteorParent, start, heading);

  // At least half the pool flies, and never all of it.
  const int pool = static_cast<int>(_Meteors.size());
  m_swarm = random.Range(pool / 2, pool);
  for (int i = 0; i < m_swarm; ++i) {
    const auto k = static_cast<std::size_t>(i);
    _ExplodeRadiusChild[k] = random.Range(_ChildScaleFrom, _ChildScaleTo);
    _Meteors[k]->SetLocalScale(platform::Vec3(_ExplodeRadiusChild[k]));
    Fly(*_Meteors[k], ChildStart(start, _ExplodeRadiusChild[k]), heading);  // parallel to the parent
  }
  _IdAudioOff[0] = PlaySound(_FlyAudio, _MeteorParent, platform::Vec3(0.0f));
  return true;
}

platform::Vec3 MeteorsRain::ChildStart(platform::Vec3 start, float radius) {
  platform::Random& random = GetWorld().GetRandom();
  const float clear = radius + _ExplodeRadiusParent * 0.5f;
  const int quadrant = random.Range(0, 4);
  const auto side = [&](bool positive) {
    return positive ? random.Range(clear, clear + _MaxAxis) : random.Range(-clear - _MaxAxis, -clear);
  };
  const float dx = side(quadrant == 0 || quadrant == 2);
  const float dy = side(quadrant == 0 || quadrant == 1);
  const float dz = random.Range(-_MaxAxis, _MaxAxis);
  return start + platform::Vec3(dx, dy, dz);
}

void MeteorsRain::Think() {
  const base::Data& data = *base::Data::ins;
  for (std::size_t i = 0; i < _Meteors.size(); ++i) {
    platform::GameObject& child = *_Meteors[i];
    if (!child.IsActiveSelf()) continue;
    const platform::Vec3 at = child.GetPosition();
    // Children carry no blast in flight: each bursts where it touches.
    if (Touches(at, _ExplodeRadiusChild[i], data.LayerCanHit)) {
      child.SetActive(false);
      city::PlayEffectAt(city::EffectId::kFireBlast, at);
      city::ExplosionControl::ins->Explode(at, _ExplodeRadiusChild[i] * 2.0f, _ExplodeForce, _Type, true);
    }
  }
  if (!_MeteorParent->IsActiveSelf()) return;
  const platform::Vec3 at = _MeteorParent->GetPosition();
  city::ExplosionControl::ins->Explode(at, _ExplodeRadiusParent, _ExplodeForce, _Type, true);
  // It strikes only the ground: what stands in its way is crushed by the blast it carries.
  if (Touches(at, _ExplodeRadiusParent, data.GroundLayer)) Strike();
}

}  // namespace traps
