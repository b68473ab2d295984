#include "monsters/monster03.hpp"

#include <cmath>

#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "traps/tuning.hpp"

namespace monsters {
namespace {

// The city centre's X: the side of it a tap lands on picks the edge.
constexpr float kCentreX = -50.0f;
// How far outside its edge the monster comes in from.
constexpr float kRunIn = 4.0f;

}  // namespace

void Monster03::Tune(traps::Tuning& tuning) {
  TuneEnds(tuning, "StartXPosition", _StartXPosition);
  // Its edge is found within 0.1 of the model's X, which a frame's step must not jump over.
  tuning.Real("MoveSpeed", _MoveSpeed, 0.1f, 3.0f);
  tuning.Real("RateCheck", _RateCheck, 0.05f, 10.0f);
  tuning.Real("RoarTime", _RoarTime, 0.0f, 30.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  TuneSounds(tuning);
}

void Monster03::RemapReferences(const platform::CopyMap& map) {
  MonsterFrame::RemapReferences(map);
  map.Remap(_FX);
  map.Remap(_LazePosition);
}

void Monster03::HideEffects() {
  if (_FX != nullptr) _FX->SetActive(false);
}

bool Monster03::Near(float x, float reach) const { return std::abs(_Model->GetPosition().x - x) < reach; }

bool Monster03::Launch(const platform::RaycastHit& hit) {
  _TargetPosition = {hit.point.x, 0.0f, hit.point.z};
  const bool right = hit.point.x > kCentreX;
  const float startX = right ? _StartXPosition[0] + kRunIn : _StartXPosition[1] - kRunIn;
  PlaceModel({startX, 0.0f, hit.point.z}, right ? -90.0f : 90.0f);
  StartSequence(CheckAttack());
  PlayFrom("crawlForward", 0.0f);
  StartLoop();
  return true;
}

void Monster03::Think() {
  if (!IsOut()) return;
  const bool atEdge = Near(_StartXPosition[0], 0.1f) || Near(_StartXPosition[1], 0.1f);
  if (atEdge && _StartRoar) {
    _StartRoar = false;
    StartSequence(EndRoar(0.0f));
    PlayFrom("roarExhaleGas", 0.0f);
  }
  if (!atEdge && _StartRoar) MoveAlong(platform::axis::kForward, _MoveSpeed);
  if (_StartRoar) return;
  if (Near(_StartXPosition[0] + kRunIn, 0.5f) || Near(_StartXPosition[1] - kRunIn, 0.5f)) {
    // Back where it came from; its course re-arms it at once.
    StopLoop();
    ResetALL();
  } else {
    MoveAlong(-platform::axis::kForward, _MoveSpeed);
  }
}

platform::Sequence Monster03::CheckAttack() {
  co_await platform::Wait(_RateCheck);
  Blast(0);
  if (IsOut()) StartSequence(CheckAttack());
}

platform::Sequence Monster03::EndRoar(float _count) {
  _FX->SetActive(true);
  co_await platform::Wait(_RateCheck);
  if (_count < _RoarTime) {
    const platform::Vec3 mouth = _LazePosition->GetPosition();
    city::ExplosionControl::ins->LazeExplosion(mouth, _FX->GetPosition() - mouth, _Radius[0], _PushForce, _Type);
    TickSound(mouth);
    StartSequence(EndRoar(_count + _RateCheck));
  } else {
    PlayFrom("crawlBackwards", 0.0f);
    _FX->SetActive(false);
  }
}

}  // namespace monsters

