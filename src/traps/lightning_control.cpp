/*
 * Launch flashes the view, casts the tap, places the bolt and schedules its blast; DelayExplode
 * delivers the damage later. The two share _ExplodePosition, a single field and not a value kept
 * per bolt. The flash and the bolt are hidden by different routes: Think drops the flash once the
 * trap is disarmed, and HideObjects hides the bolt.
 */
#include "traps/lightning_control.hpp"

#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "traps/tuning.hpp"

namespace traps {

void LightningControl::RemapReferences(const platform::CopyMap& map) {
  map.Remap(_FX);
  map.Remap(_LightningFX);
}

void LightningControl::Tune(Tuning& tuning) {
  tuning.Real("AngleRandom", _AngleRandom, 0.0f, 45.0f);
  tuning.Real("DelayExplode", _DelayExplode, 0.0f, 5.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Sound("LightAudio", _LightAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void LightningControl::OnStart() {
  TrapFrame::OnStart();
  // The flash fills the view wherever the camera goes.
  if (_Camera != nullptr) _FX->SetParent(&_Camera->GetGameObject(), false);
  _FX->SetActive(false);
}

void LightningControl::HideObjects() { _LightningFX->SetActive(false); }

bool LightningControl::Launch(const platform::RaycastHit& /*hit*/) {
  _FX->SetActive(false);
  _FX->SetActive(true);
  platform::RaycastHit hit;
  // The trap is registered as not aimed and ignores the hit passed in, so the struck point comes
  // from this cast.
  if (!CastTap(hit)) return false;  // a flash, and no strike, no bookkeeping
  // Hidden before it moves, so the old bolt never shows at the new point and the activation below
  // is a fresh one.
  _LightningFX->SetActive(false);
  _ExplodePosition = hit.point;
  _LightningFX->SetPosition(hit.point);
  platform::Random& random = GetWorld().GetRandom();
  const float rx = random.Range(-_AngleRandom, _AngleRandom);
  const float rz = random.Range(-_AngleRandom, _AngleRandom);
  _LightningFX->SetEuler({rx, 0.0f, rz});
  _LightningFX->SetActive(true);
  StartSequence(DelayExplode());
  PlaySound(_LightAudio, nullptr, hit.point);
  return true;
}

void LightningControl::Think() {
  if (!IsArmed() && _FX->IsActiveSelf()) _FX->SetActive(false);
}

platform::Sequence LightningControl::DelayExplode() {
  // With a delay of 0.5 s, bolts at A at 0 s and at B at 0.3 s both blast at B, at 0.5 s and 0.8
  // s.
  co_await platform::Wait(_DelayExplode);
  // The point held now: a later bolt draws every pending blast to itself.
  city::PlayEffectAt(city::EffectId::kElectricBlast, _ExplodePosition);
  city::ExplosionControl::ins->Explode(_ExplodePosition, _ExplodeRadius, _PushForce, _Type, true);
  PlaySound(_ExplosionAudio, nullptr, _LightningFX->GetPosition());
}

}  // namespace traps
