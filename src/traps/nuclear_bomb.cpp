/*
 * Drops a bomb above the tapped point, watches the ground below it each frame, and on reaching it
 * starts the effect, the sounds, the camera jolt and a chain of widening blasts. Start-up records
 * how each layer of the effect looks at its own size, and detonation scales the rising ones from
 * that record to fit the view. The hidden bomb stays where it burst, because the blasts keep
 * reading its position. The state goes from idle to falling to detonated, and back to idle after
 * the last blast or on a reset.
 */
#include "traps/nuclear_bomb.hpp"

#include <algorithm>

#include "base/data.hpp"
#include "city/camera_control.hpp"
#include "city/explosion_control.hpp"
#include "city/ground_below.hpp"
#include "city/restart_effect.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"
#include "traps/cloud_fit.hpp"
#include "traps/tuning.hpp"

namespace traps {

void NuclearBomb::RemapReferences(const platform::CopyMap& map) {
  map.Remap(_Bomb);
  map.Remap(_FX);
  map.Remap(_GroundFX);
  map.Remap(_ShockFX);
  for (auto& look : m_looks) map.Remap(look.layer);
}

void NuclearBomb::Tune(Tuning& tuning) {
  tuning.Real("LimitY", _LimitY, 0.0f, 500.0f);
  tuning.Real("HitDistance", _HitDistance, 0.0f, 50.0f);
  tuning.Real("FirstRadius", _FirstRadius, 0.0f, 200.0f);
  tuning.Real("RadiusPerTime", _RadiusPerTime, 0.0f, 200.0f);
  tuning.Real("RadiusLimit", _RadiusLimit, 0.0f, 500.0f);
  tuning.Real("PerTime", _PerTime, 0.0f, 10.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("DropAudio", _DropAudio);
  tuning.Sounds("ExplosionAudio", _ExplosionAudio);
}

void NuclearBomb::OnStart() {
  TrapFrame::OnStart();
  if (_FX == nullptr) return;
  _FX->SetActive(false);
  std::vector<platform::ParticleEffect*> layers;
  std::vector<platform::ParticleEffect*> flat;
  _FX->GetComponentsInChildren(layers, true);
  if (_GroundFX != nullptr) _GroundFX->GetComponentsInChildren(flat, true);
  if (_ShockFX != nullptr) _ShockFX->GetComponentsInChildren(flat, true);
  // The list and the height are rebuilt from nothing, so a repeated start neither doubles the
  // layers nor keeps an old maximum.
  m_looks.clear();
  m_rise = 0.0f;
  for (platform::ParticleEffect* layer : layers) {
    // What runs out flat spreads, not up: the cloud is what rises, and what is fitted.
    const bool rises = std::find(flat.begin(), flat.end(), layer) == flat.end();
    // The settings are stored by value, so each detonation scales the original look and not the
    // result of an earlier fit.
    m_looks.push_back({layer, layer->GetSettings(), rises});
    // The tallest rising layer sets the height to fit; it stays 0 when no layer rises.
    if (rises) m_rise = std::max(m_rise, layer->GetSettings().Peak());
  }
}

void NuclearBomb::HideObjects() {
  if (_Bomb != nullptr) _Bomb->SetActive(false);
}

bool NuclearBomb::Launch(const platform::RaycastHit& hit) {
  _Bomb->SetPosition(hit.point + platform::Vec3(0.0f, _LimitY, 0.0f));
  _IdAudioOff = PlaySound(_DropAudio, _Bomb, platform::Vec3(0.0f));
  auto* body = _Bomb->GetComponent<platform::RigidBody>();
  body->SetKinematic(false);
  // The same body is used for every drop, so any speed left from the last fall is cleared and the
  // bomb starts from rest.
  body->SetVelocity(platform::Vec3(0.0f));
  _Bomb->SetActive(true);
  m_state = State::kFalling;
  return true;
}

void NuclearBomb::Think() {
  if (_Bomb == nullptr || !_Bomb->IsActiveSelf()) return;
  // While the bomb is over empty space it keeps falling; the ray is cast again every frame.
  const std::optional<platform::Vec3> ground = city::GroundBelow(GetWorld(), _Bomb->GetPosition());
  if (ground && glm::distance(_Bomb->GetPosition(), *ground) <= _HitDistance) Detonate();
}

void NuclearBomb::Detonate() {
  StopSound(_IdAudioOff);
  PlaySound(_ExplosionAudio[0], nullptr, _Bomb->GetPosition());
  PlaySound(_ExplosionAudio[1], nullptr, _Bomb->GetPosition());
  _Bomb->SetActive(false);
  // The effect starts one unit below the bomb. For a bomb at height 4 this is height 3, and the
  // ground part's local offset becomes -3, which brings it back to zero.
  const platform::Vec3 at = _Bomb->GetPosition() + platform::Vec3(0.0f, -1.0f, 0.0f);
  // The shockwave and the dust run along the street (its top is at zero), below the burst.
  if (_GroundFX != nullptr) _GroundFX->SetLocalPosition({0.0f, -at.y, 0.0f});
  if (_FX != nullptr) {
    // Fitted before the restart, so the effect starts with the sizes meant for this burst.
    FitEffect(at);
    city::RestartEffectAt(*_FX, at);
  }
  if (city::CameraControl::ins != nullptr) city::CameraControl::ins->Jolt(_ShakeAmplitude, _ShakeTime);
  m_state = State::kDetonated;
  StartSequence(Explode(0));
}

void NuclearBomb::FitEffect(platform::Vec3 at) {
  // However tall the city and however far the camera, the cloud tops out inside the picture.
  const float scale = _Camera != nullptr ? CloudFit(*_Camera, at, m_rise, _CloudScreenTop, _LargestLook) : _LargestLook;
  for (const Look& look : m_looks) look.layer->SetSettings(look.rises ? look.settings.Scaled(scale) : look.settings);
}

platform::Sequence NuclearBomb::Explode(int _count) {
  co_await platform::Wait(_PerTime);
  // With a first radius of 20, a growth of 15 and a limit of 50, the blasts have radii 20, 35 and
  // 50, and the third ends the series.
  const float radius = _FirstRadius + _RadiusPerTime * static_cast<float>(_count);
  city::ExplosionControl::ins->Explode(_Bomb->GetPosition(), radius, _ExplodeForce, _Type, false);
  if (radius < _RadiusLimit) {
    StartSequence(Explode(_count + 1));
  } else if (!_Bomb->IsActiveSelf()) {
    // Reached only while the bomb is hidden: if it was dropped again and is still in the air, its
    // falling state must stay.
    m_state = State::kIdle;
  }
}

}  // namespace traps
