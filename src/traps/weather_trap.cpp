/*
 * Gives weather traps their common run: Launch restarts the effect and its looping sound, lets the
 * derived trap start its own loops, and starts LifeTime, which ends it all. Whether _FX is active
 * is the only record that a storm is on, so hiding it from LifeTime or HideObjects is what tells
 * loops that check IsStorming to stop.
 */
#include "traps/weather_trap.hpp"

#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "traps/tuning.hpp"

namespace traps {
namespace {

// The box may lie anywhere around the city.
constexpr float kWorldReach = 1000.0f;

}  // namespace

void WeatherTrap::RemapReferences(const platform::CopyMap& map) { map.Remap(_FX); }

void WeatherTrap::TuneWeather(Tuning& tuning) {
  tuning.Span("LimitX", _LimitX, -kWorldReach, kWorldReach);
  tuning.Span("LimitY", _LimitY, -kWorldReach, kWorldReach);
  tuning.Span("LimitZ", _LimitZ, -kWorldReach, kWorldReach);
  // The lower bound of 0.01 on both rates keeps pauses above zero for loops that restart
  // themselves after each one.
  tuning.Real("RateFrom", _RateFrom, 0.01f, 60.0f);
  tuning.Real("RateTo", _RateTo, 0.01f, 60.0f);
  tuning.Real("LifeTime", _LifeTime, 0.0f, 600.0f);
  tuning.Sound("LoopAudio", _LoopAudio);
}

bool WeatherTrap::IsStorming() const { return _FX != nullptr && _FX->IsActiveSelf(); }

void WeatherTrap::HideObjects() {
  if (_FX != nullptr) _FX->SetActive(false);
}

bool WeatherTrap::Launch(const platform::RaycastHit& /*hit*/) {
  _FX->SetActive(false);  // shown again, the effect starts over
  _FX->SetActive(true);
  // The sound is placed where the camera stands at launch and follows nothing; without a camera it
  // plays at the origin.
  const platform::Vec3 ear = _Camera != nullptr ? _Camera->GetGameObject().GetPosition() : platform::Vec3(0.0f);
  _IdAudioOff = PlaySound(_LoopAudio, nullptr, ear);
  // The effect must be active by now, since the loops ask IsStorming whether to go on.
  StartLoops();
  StartSequence(LifeTime());
  return true;
}

platform::Vec3 WeatherTrap::RandomPointInBox() {
  platform::Random& random = GetWorld().GetRandom();
  const float x = random.Range(_LimitX[0], _LimitX[1]);
  const float y = random.Range(_LimitY[0], _LimitY[1]);
  const float z = random.Range(_LimitZ[0], _LimitZ[1]);
  return {x, y, z};
}

// Rates of 2 and 5 give a pause between 2 and 5 seconds, drawn anew on each call.
float WeatherTrap::RandomPause() { return GetWorld().GetRandom().Range(_RateFrom, _RateTo); }

platform::Sequence WeatherTrap::LifeTime() {
  co_await platform::Wait(_LifeTime);
  _FX->SetActive(false);
  StopSound(_IdAudioOff);
}

}  // namespace traps
