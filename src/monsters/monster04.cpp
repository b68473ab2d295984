/*
 * Drops a monster onto the tapped spot and then lets the player walk it and strike. Think handles
 * the fall first, then Moving, and reads the skill keys every frame. The check points have
 * separate roles: 0 is the landing stomp and the source of the sounds, 1 and 2 feel for obstacles,
 * and 2 upward are blasted by the skills. Stomps, idle roars and skills run as sequences beside
 * Think.
 */
#include "monsters/monster04.hpp"

#include <vector>

#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "traps/tuning.hpp"

namespace monsters {
namespace {

// Seconds between two roars of an idle monster.
constexpr double kRoarEvery = 4.0;
// The first check point the blows blast.
constexpr std::size_t kFirstFist = 2;

}  // namespace

void Monster04::Tune(traps::Tuning& tuning) {
  tuning.Real("StartY", _StartY, 0.0f, 500.0f);
  tuning.Real("FallSpeed", _FallSpeed, 0.1f, 500.0f);
  tuning.Real("YStopFall", _YStopFall, 0.0f, 500.0f);
  tuning.Real("MoveSpeed", _MoveSpeed, 0.1f, 100.0f);
  tuning.Real("RotateSpeed", _RotateSpeed, 1.0f, 3600.0f);
  tuning.Real("RateCheck", _RateCheck, 0.05f, 10.0f);
  tuning.Real("Skill0Time", _Skill0Time, 0.0f, 30.0f);
  tuning.Real("Skill1Time", _Skill1Time, 0.0f, 30.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Sound("RoarAudio", _RoarAudio);
  tuning.Sound("SkillAudio", _SkillAudio);
  TuneSounds(tuning);
}

bool Monster04::Launch(const platform::RaycastHit& /*hit*/) {
  TakeControl();
  platform::RaycastHit tap;
  // The passed hit is ignored in favour of a cast made here; if that finds nothing,
  // _TargetPosition keeps its previous value.
  if (CastTap(tap)) _TargetPosition = {tap.point.x, _StartY, tap.point.z};
  PlaceModel(_TargetPosition, static_cast<float>(GetWorld().GetRandom().Range(0, 180)));
  StartSequence(CheckAttack());
  PlaySound(_RoarAudio, nullptr, CheckPoint(0));
  return true;
}

void Monster04::Think() {
  if (IsOut() && !Drop(0.0f)) Moving();
  ReadSkillKeys();
}

void Monster04::OnReset() {
  _UsingSkill = false;
  StopLoop();
}

void Monster04::Moving() {
  // Returning before Steer means that the monster neither turns nor walks during a skill.
  if (_UsingSkill) return;
  if (!Steer()) {
    // Leaves a running blow to play out, and keeps a standing monster from starting another Roar
    // sequence every frame.
    if (InState({"idle", "idle 0", "roar", "attack1", "attack2", "attack3"})) return;
    PlayState("idle");
    StartSequence(Roar());
    StopLoop();
    return;
  }
  if (!InState({"walk", "walk 0"})) {
    PlayState("walk");
    StartLoop();
  }
  // A blocked monster still turns, so the player can steer it away.
  if (Blocked(1) || Blocked(2)) return;
  MoveAlong(platform::axis::kForward, _MoveSpeed);
}

bool Monster04::Blocked(std::size_t i) const {
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  std::vector<platform::Collider*> found;
  // Without a physics world nothing counts as blocking, and the monster walks freely.
  return physics != nullptr && physics->OverlapSphere(CheckPoint(i), _Radius[i], found, _BlockMoveLayer) > 0;
}

void Monster04::Skill0() { Attack("attack1", "attack3", _Skill0Time); }

void Monster04::Skill1() { Attack("attack3", "2HitComboAttack", _Skill1Time); }

void Monster04::Attack(const char* state, const char* keep, float time) {
  if (!IsOut()) return;
  PlayState(state, {keep});
  // The blasting starts even when `keep` is playing and the animation stays as it is. With 5 check
  // points each blast covers points 2, 3 and 4.
  StartSequence(SkillStep(0.0f, {.time = time, .blast = [this] {
                                   for (std::size_t i = kFirstFist; i < _CheckPosition.size(); ++i) Blast(i);
                                 }}));
  PlaySound(_SkillAudio, nullptr, CheckPoint(0));
}

platform::Sequence Monster04::Roar() {
  co_await platform::Wait(kRoarEvery);
  // Once the monster walks or strikes, the chain ends here; Moving starts a new one when it next
  // goes idle.
  if (!InState({"idle", "roar", "idle 0"})) co_return;
  PlaySound(_RoarAudio, nullptr, CheckPoint(0));
  StartSequence(Roar());
}

platform::Sequence Monster04::CheckAttack() {
  co_await platform::Wait(_RateCheck);
  Blast(0);
  // The height is tested after the blast, so the first tick at or below _YStopFall still stomps
  // once before the chain ends.
  if (_Model->GetPosition().y > _YStopFall) StartSequence(CheckAttack());
}

}  // namespace monsters
