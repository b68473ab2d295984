/*
 * One launch starts two independent sequences: LifeTime ends the show after a fixed time, while
 * DestroyRandomFloor sets off a burst and then starts itself again. Their link is the active state
 * of _FX, which doubles as the flag that the quake is running. Hiding the effect therefore also
 * breaks the chain of bursts.
 */
#include "traps/earth_quake.hpp"

#include "city/camera_control.hpp"
#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "traps/tuning.hpp"

namespace traps {

void EarthQuake::RemapReferences(const platform::CopyMap& map) { map.Remap(_FX); }

void EarthQuake::Tune(Tuning& tuning) {
  tuning.Real("LifeTime", _LifeTime, 0.0f, 60.0f);
  tuning.Real("RateFrom", _RateFrom, 0.01f, 10.0f);
  tuning.Real("RateTo", _RateTo, 0.01f, 10.0f);
  tuning.Int("AmountMax", _AmountMax, 0, 50);
  tuning.Span("LimitX", _LimitX, -1000.0f, 1000.0f);
  tuning.Span("LimitY", _LimitY, -100.0f, 500.0f);
  tuning.Span("LimitZ", _LimitZ, -1000.0f, 1000.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void EarthQuake::HideObjects() { _FX->SetActive(false); }

bool EarthQuake::Launch(const platform::RaycastHit& /*hit*/) {
  // Switched off first, so an effect still showing from an earlier quake goes through a fresh
  // activation.
  _FX->SetActive(false);
  _FX->SetActive(true);
  const platform::Vec3 ear = _Camera != nullptr ? _Camera->GetGameObject().GetPosition() : platform::Vec3(0.0f);
  _IdAudioOff = PlaySound(_LoopAudio, nullptr, ear);
  StartSequence(LifeTime());
  StartSequence(DestroyRandomFloor());
  return true;
}

platform::Sequence EarthQuake::LifeTime() {
  co_await platform::Wait(_LifeTime);
  _FX->SetActive(false);
  StopSound(_IdAudioOff);
}

platform::Sequence EarthQuake::DestroyRandomFloor() {
  platform::Random& random = GetWorld().GetRandom();
  co_await platform::Wait(random.Range(_RateFrom, _RateTo));
  // The upper end of the integer draw is excluded, hence the + 1: an _AmountMax of 3 gives 0, 1, 2
  // or 3 blasts.
  const int blasts = random.Range(0, _AmountMax + 1);
  for (int i = 0; i < blasts; ++i) {
    const float x = random.Range(_LimitX[0], _LimitX[1]);
    const float y = random.Range(_LimitY[0], _LimitY[1]);
    const float z = random.Range(_LimitZ[0], _LimitZ[1]);
    const platform::Vec3 at{x, y, z};
    city::ExplosionControl::ins->Explode(at, _ExplodeRadius, _ExplodeForce, _Type, true);
    PlaySound(_ExplosionAudio, nullptr, at);
  }
  // The ground jolts at every burst, whether or not its blasts find the city.
  if (city::CameraControl::ins != nullptr) city::CameraControl::ins->Shake();
  // Tested only after the burst, so a burst already waiting when the effect hides still goes off,
  // and the chain ends there.
  if (_FX->IsActiveSelf()) StartSequence(DestroyRandomFloor());
}

}  // namespace traps
