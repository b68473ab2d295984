/*
 * Sticks pooled bombs onto whatever taps hit and sets them off in a chain on demand. A tap takes a
 * bomb from the pool, records its pose relative to the object it landed on and queues it; each
 * frame that pose is worked back into the world. Detonation shuts out taps, drains the queue from
 * the front, then lets taps in again. The pool and the hold list must stay equally long and in the
 * same order.
 */
#include "traps/attached_bomb.hpp"

#include <algorithm>

#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "progress/shop_control.hpp"
#include "traps/tuning.hpp"

namespace traps {

using platform::GameObject;

void AttachedBomb::RemapReferences(const platform::CopyMap& map) { map.Remap(_ActivateButton); }

void AttachedBomb::Tune(Tuning& tuning) {
  tuning.Real("RateActivateBomb", _RateActivateBomb, 0.0f, 10.0f);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.0f, 100.0f);
  tuning.Real("ExplodeForce", _ExplodeForce, 0.0f, 100000.0f);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Sound("LoopAudio", _LoopAudio);
}

void AttachedBomb::OnStart() {
  // The pool is made before the frame hides the trap's objects.
  if (const GameObject* original = GetWorld().GetResources().LoadTemplate(_BombPath)) {
    m_pool.Fill(GetWorld(), *original, &GetGameObject(), _Bombs.size());
  }
  // Until here _Bombs only gave the pool its size; now it lists the copies. The holds must be
  // sized before the frame starts, because hiding the objects looks up the hold of every pool
  // bomb.
  _Bombs = m_pool.GetCopies();
  m_holds.assign(_Bombs.size(), Hold{});
  TrapFrame::OnStart();
}

void AttachedBomb::HideObjects() {
  if (_ActivateButton != nullptr) _ActivateButton->SetActive(false);
  for (GameObject* bomb : _Bombs) Withdraw(*bomb);
  _BombsActive.clear();
}

bool AttachedBomb::Launch(const platform::RaycastHit& hit) {
  if (!_CanAttach) return false;
  if (_ActivateButton != nullptr && !_ActivateButton->IsActiveSelf()) _ActivateButton->SetActive(true);
  GameObject* bomb = m_pool.Take();
  if (bomb == nullptr) return false;
  // Its back flat on the surface the tap met, it keeps its place and turn on what it landed on
  // (see Think). It is not made a child of the carrier: the city's floors read their children by
  // place and merge their meshes.
  const platform::Quat facing = platform::LookRotation(-hit.normal);
  Hold& hold = HoldOf(*bomb);
  hold.carrier = hit.object;
  hold.offset = hit.object != nullptr ? hit.object->InverseTransformPoint(hit.point) : hit.point;
  // With a carrier turned by R this stores inverse(R) * facing, and R * turn in Think gives facing
  // back. Without a carrier the world pose is stored and Think leaves the bomb where it is.
  hold.turn = hit.object != nullptr ? glm::inverse(hit.object->GetRotation()) * facing : facing;
  bomb->SetPositionAndRotation(hit.point, facing);
  bomb->SetActive(true);
  _BombsActive.push_back(bomb);
  hold.waiting = PlaySound(_LoopAudio, bomb, bomb->GetPosition());
  CountUse();
  return false;
}

void AttachedBomb::Think() {
  for (GameObject* bomb : _BombsActive) {
    const Hold& hold = HoldOf(*bomb);
    if (hold.carrier != nullptr) {
      bomb->SetPositionAndRotation(hold.carrier->TransformPoint(hold.offset), hold.carrier->GetRotation() * hold.turn);
    }
  }
}

void AttachedBomb::ActivateBombs() {
  // Cleared before the chain starts: a bomb stuck meanwhile would join the queue and prolong it.
  _CanAttach = false;
  if (_ActivateButton != nullptr) _ActivateButton->SetActive(false);
  StartSequence(ExplodeALL());
  progress::ShopControl::ins->UseTrialTrap(_Type, _ID);
}

platform::Sequence AttachedBomb::ExplodeALL() {
  while (!_BombsActive.empty()) {
    GameObject& bomb = *_BombsActive.front();
    const platform::Vec3 at = bomb.GetPosition();
    PlaySound(_ExplosionAudio, nullptr, at);
    Withdraw(bomb);
    city::PlayEffectAt(city::EffectId::kTrapBlast, at);
    city::ExplosionControl::ins->Explode(at, _ExplodeRadius, _ExplodeForce, _Type, true);
    _BombsActive.erase(_BombsActive.begin());
    // The wait follows the last blast too: at a rate of 0.5, three bombs go off at about 0, 0.5
    // and 1 s, and taps stick again at about 1.5 s.
    co_await platform::Wait(_RateActivateBomb);
  }
  _CanAttach = true;
}

void AttachedBomb::Withdraw(GameObject& bomb) {
  Hold& hold = HoldOf(bomb);
  if (hold.waiting != 0) StopSound(hold.waiting);
  hold = Hold{};
  city::Pool<>::Return(bomb);
}

// `bomb` must be in _Bombs: for any other the index lands one past the last hold.
AttachedBomb::Hold& AttachedBomb::HoldOf(const GameObject& bomb) {
  const auto at = std::find(_Bombs.begin(), _Bombs.end(), &bomb);
  return m_holds[static_cast<std::size_t>(at - _Bombs.begin())];
}

}  // namespace traps
