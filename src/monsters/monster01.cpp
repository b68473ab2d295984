#include "monsters/monster01.hpp"

#include <cmath>

#include "platform/core/world.hpp"
#include "traps/tuning.hpp"

namespace monsters {
namespace {

// The city centre's X: the side of it a tap lands on sets the heading.
constexpr float kCentreX = -50.0f;

}  // namespace

void Monster01::Tune(traps::Tuning& tuning) {
  tuning.Real("StartY", _StartY, 0.0f, 500.0f);
  tuning.Real("FallSpeed", _FallSpeed, 0.1f, 500.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.1f, 100.0f);
  tuning.Real("RateCheck", _RateCheck, 0.05f, 10.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Span("EndX", _EndX, -1000.0f, 1000.0f);
  TuneSounds(tuning);
}

bool Monster01::Launch(const platform::RaycastHit& hit) {
  _TargetPosition = {hit.point.x, _StartY, hit.point.z};
  PlaceModel(_TargetPosition, hit.point.x > kCentreX ? 90.0f : -90.0f);
  // A tick period later the crawl (or the step it hands over to) is at its blow again.
  PlayFrom("crawlForwardAttack", _StrikeAt);
  StartSequence(CheckAttack());
  StartLoop();
  return true;
}

void Monster01::Think() {
  if (!IsOut() || Drop(0.0f)) return;
  PlayState("crawlForwardAttack", {"crawlForwardAttack 1"});
  MoveAlong(platform::axis::kForward, _MoveSpeed);
  const float x = _Model->GetPosition().x;
  if (std::abs(x - _EndX[0]) < 1.0f || std::abs(x - _EndX[1]) < 1.0f) {
    StopLoop();
    _Model->SetActive(false);
  }
}

platform::Sequence Monster01::CheckAttack() {
  co_await platform::Wait(_RateCheck);
  for (std::size_t i = 0; i < _CheckPosition.size(); ++i) Blast(i);
  // The blows of the drop land in the air: no sound.
  if (_Model->GetPosition().y <= 0.0f) TickSound(CheckPoint(0));
  if (IsOut()) StartSequence(CheckAttack());
}

}  // namespace monsters
