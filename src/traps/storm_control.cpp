/*
 * Runs the storm as two chains of sequences, one for bolts and one for bare thunder. Each round
 * waits a random pause, acts, and starts the next round only while IsStorming holds, so hiding the
 * weather effect ends both chains at their next check. A strike takes the first free bolt of the
 * pool and stores its point under the bolt's index, where DelayExplode finds it after the delay.
 */
#include "traps/storm_control.hpp"

#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/render/particle_effect.hpp"
#include "traps/tuning.hpp"

namespace traps {

void StormControl::RemapReferences(const platform::CopyMap& map) {
  WeatherTrap::RemapReferences(map);
  for (platform::GameObject*& bolt : _LightningFX) map.Remap(bolt);
}

void StormControl::Tune(Tuning& tuning) {
  TuneWeather(tuning);
  tuning.Real("DelayExplode", _DelayExplode, 0.0f, 10.0f);
  tuning.Real("AngleRandom", _AngleRandom, 0.0f, 90.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Sound("LightAudio", _LightAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Sound("FakeLightAudio", _FakeLightAudio);
}

void StormControl::OnStart() {
  // The pool is filled first, so the HideObjects call of the frame's start already finds the
  // copies.
  CreatePooling();
  WeatherTrap::OnStart();
}

void StormControl::CreatePooling() {
  _ExplodePosition.assign(_LightningFX.size(), platform::Vec3(0.0f));
  for (platform::GameObject*& bolt : _LightningFX) {
    bolt = GetWorld().InstantiateTemplate(kBoltPath, &GetGameObject());
    // A copy that could not be made leaves a null slot, which HideObjects skips and IsBoltFree
    // reports as not free.
    if (bolt != nullptr) bolt->SetActive(false);
  }
}

void StormControl::HideObjects() {
  WeatherTrap::HideObjects();
  for (platform::GameObject* bolt : _LightningFX) {
    if (bolt == nullptr) continue;
    bolt->SetActive(false);
    bolt->SetParent(&GetGameObject());
  }
}

// A missing bolt, one without children or one without a particle effect counts as busy, so
// ActiveLightning can use any bolt this accepts without a null check.
bool StormControl::IsBoltFree(std::size_t i) const {
  const platform::GameObject* bolt = _LightningFX[i];
  if (bolt == nullptr || bolt->GetChildCount() == 0) return false;
  const auto* flash = bolt->GetChild(0)->GetComponent<platform::ParticleEffect>();
  return flash != nullptr && !flash->IsPlaying();
}

void StormControl::StartLoops() {
  StartSequence(ActiveLightning());
  StartSequence(FakeLightAudio());
}

platform::Sequence StormControl::ActiveLightning() {
  co_await platform::Wait(RandomPause());
  for (std::size_t i = 0; i < _LightningFX.size(); ++i) {
    if (!IsBoltFree(i)) continue;
    _ExplodePosition[i] = RandomPointInBox();
    platform::GameObject& bolt = *_LightningFX[i];
    bolt.SetActive(false);  // shown again, the bolt strikes anew
    bolt.SetPosition(_ExplodePosition[i]);
    platform::Random& random = GetWorld().GetRandom();
    const float rx = random.Range(-_AngleRandom, _AngleRandom);
    const float rz = random.Range(-_AngleRandom, _AngleRandom);
    // With _AngleRandom at 10, the bolt leans between -10 and 10 degrees about x and about z,
    // drawn separately.
    bolt.SetEuler({rx, 0.0f, rz});
    bolt.SetActive(true);
    StartSequence(DelayExplode(i));
    PlaySound(_LightAudio, nullptr, _ExplodePosition[i]);
    // One strike a round. When no bolt is free the loop runs out, and the round passes without
    // strike or sound.
    break;
  }
  if (IsStorming()) StartSequence(ActiveLightning());
}

platform::Sequence StormControl::DelayExplode(std::size_t _id) {
  // The storm is not checked after this wait, so a bolt that struck just before the storm ended
  // still blasts.
  co_await platform::Wait(_DelayExplode);
  city::PlayEffectAt(city::EffectId::kElectricBlast, _ExplodePosition[_id]);
  city::ExplosionControl::ins->Explode(_ExplodePosition[_id], _ExplodeRadius, _PushForce, _Type, true);
  PlaySound(_ExplosionAudio, nullptr, _ExplodePosition[_id]);
}

platform::Sequence StormControl::FakeLightAudio() {
  co_await platform::Wait(RandomPause());
  PlaySound(_FakeLightAudio, nullptr, RandomPointInBox());
  if (IsStorming()) StartSequence(FakeLightAudio());
}

}  // namespace traps
