/*
 * Runs a course in which Think moves the model every frame and timed sequences change the flags it
 * reads. Launch places the model and starts the bite tick. Near the tapped X, Think starts Roar,
 * which widens the blasted area, and EndRoar, which times it. Once EndRoar sets _EndRoar, Think
 * drives the model on past an end, hides it and resets the flags for the next launch.
 */
#include "monsters/monster02.hpp"

#include <cmath>

#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "traps/tuning.hpp"

namespace monsters {

void Monster02::Tune(traps::Tuning& tuning) {
  tuning.Real("StartXPosition", _StartXPosition, -200.0f, 200.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.1f, 100.0f);
  tuning.Real("MoveUpSpeed", _MoveUpSpeed, 0.1f, 100.0f);
  tuning.Real("MaxY", _MaxY, 0.0f, 100.0f);
  tuning.Real("RateCheck", _RateCheck, 0.05f, 10.0f);
  tuning.Real("RoarTime", _RoarTime, 0.0f, 30.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  TuneEnds(tuning, "EndX", _EndX);
  TuneSounds(tuning);
}

void Monster02::RemapReferences(const platform::CopyMap& map) {
  MonsterFrame::RemapReferences(map);
  map.Remap(_FX);
}

void Monster02::OnStart() {
  MonsterFrame::OnStart();
  if (_FX != nullptr) _FX->SetActive(false);
}

void Monster02::OnReset() {
  // The roar's effect is left to play out.
  _Count = 0;
  _EndRoar = false;
  _MoveUp = 0;
  _StartRoar = true;
}

bool Monster02::Launch(const platform::RaycastHit& hit) {
  _TargetPosition = {hit.point.x, 0.0f, hit.point.z};
  // The heading is the one the model was given.
  _Model->SetPosition({hit.point.x + _StartXPosition, 0.0f, hit.point.z});
  _Model->SetActive(true);
  PlayFrom("jumpBite", 0.0f);
  StartSequence(CheckAttack());
  return true;
}

// Phase 2 makes no vertical move and lasts until EndRoar or OnReset sets the phase back to 0, so
// the approach has one hop and the exit another.
void Monster02::Hop() {
  if (_Model->GetPosition().y >= _MaxY && _MoveUp == 0) _MoveUp = 1;
  if (_Model->GetPosition().y <= 0.0f && _MoveUp == 1) {
    _MoveUp = 2;
    return;
  }
  if (_MoveUp == 0) MoveAlong(platform::axis::kUp, _MoveUpSpeed);
  if (_MoveUp == 1) MoveAlong(-platform::axis::kUp, _MoveUpSpeed);
}

void Monster02::Think() {
  if (!IsOut()) return;
  if (std::abs(_Model->GetPosition().x - _TargetPosition.x) < 1.0f) {
    // At its spot: the roar blasts every frame, not on the tick.
    for (int i = 0; i < _Count; ++i) Blast(static_cast<std::size_t>(i));
    // Think comes here every frame of the roar; clearing the flag first lets the two sequences
    // start only once per course.
    if (_StartRoar) {
      _StartRoar = false;
      StartSequence(Roar());
      StartSequence(EndRoar());
      PlayState("roar");
      StartLoop();
    }
  } else {
    PlayState("jumpBite");
    MoveAlong(platform::axis::kForward, _MoveSpeed);
    Hop();
  }
  if (_EndRoar) {
    // Away from its spot both steps move it: it leaves at twice its speed.
    MoveAlong(platform::axis::kForward, _MoveSpeed);
    const float x = _Model->GetPosition().x;
    if (x > _EndX[0] || x < _EndX[1]) {
      _Model->SetActive(false);
      OnReset();
      _CanCreate = true;
    }
    Hop();
  }
}

platform::Sequence Monster02::CheckAttack() {
  co_await platform::Wait(_RateCheck);
  Blast(0);
  if (_Model->GetPosition().y < 1.0f) TickSound(CheckPoint(0));
  if (IsOut()) StartSequence(CheckAttack());
}

platform::Sequence Monster02::Roar() {
  co_await platform::Wait(_RateCheck);
  ++_Count;
  // With 5 check points _Count stops at 4, since 4 + 1 is not below 5, and Think then blasts
  // points 0 to 3.
  if (static_cast<std::size_t>(_Count) + 1 < _CheckPosition.size()) StartSequence(Roar());
}

platform::Sequence Monster02::EndRoar() {
  if (_FX != nullptr) {
    // Switching it off first makes the effect start afresh even if it is still on from an earlier
    // course.
    _FX->SetActive(false);
    _FX->SetActive(true);
  }
  co_await platform::Wait(_RoarTime);
  _MoveUp = 0;
  _EndRoar = true;
  if (_FX != nullptr) _FX->SetActive(false);
  StopLoop();
}

}  // namespace monsters
