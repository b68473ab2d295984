/*
 * A beam starts in Begin, reached from Launch when the tap hit the city or from Think when it did
 * not. Think then moves the beam while the finger is held and calls End when it lifts. Damage runs
 * apart from this, in a chain of CheckHitDamage sequences that read the beam's current position.
 * _Aiming ties the two together: each tick starts the next only while it is set.
 */
#include "traps/laze_control.hpp"

#include <algorithm>

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "traps/select_trap.hpp"
#include "traps/tuning.hpp"

namespace traps {

void LazeControl::RemapReferences(const platform::CopyMap& map) { map.Remap(_LazeFX); }

void LazeControl::Tune(Tuning& tuning) {
  tuning.Real("MoveSpeed", _MoveSpeed, 0.0f, 1000.0f);
  tuning.Real("HitRadius", _HitRadius, 0.0f, 50.0f);
  tuning.Real("HitDamageRate", _HitDamageRate, 0.01f, 10.0f);
  tuning.Real("PushForce", _PushForce, 0.0f, 100000.0f);
  tuning.Int("ExplosionAudioRate", _ExplosionAudioRate, 0, 100);
  tuning.Sound("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
}

void LazeControl::HideObjects() {
  if (_LazeFX != nullptr) _LazeFX->SetActive(false);
}

bool LazeControl::Launch(const platform::RaycastHit& hit) {
  // Begin has already counted the use, as it does for a press on empty space, so the launch
  // reports false.
  Begin(hit.point);
  return false;
}

void LazeControl::Think() {
  // Without this flag, a press already handled by Launch would begin a second beam below and count
  // twice.
  const bool begun = m_begunThisFrame;
  m_begunThisFrame = false;
  const auto* input = GetWorld().GetSystem<platform::Input>();
  if (input == nullptr || !SelectTrap::ins->_UI[static_cast<std::size_t>(_Type)].active[static_cast<std::size_t>(_ID)]) {
    return;  // unarmed, the laser neither follows nor notices the finger lifting
  }
  // The tap gate fires only on a hit; a finger down on empty space still starts a beam.
  if (!begun && GetPress().GetDown()) Begin(std::nullopt);
  if (GetPress().GetHeld() && _Aiming) {
    if (const std::optional<platform::Vec3> target = PointerHit()) {
      const platform::Vec3 from = _LazeFX->GetPosition();
      // With _MoveSpeed 5 and a frame of 0.02 s, t is 0.1, so a beam 10 units away moves 1. The
      // cap at 1 keeps a long frame from overshooting the finger.
      const float t = std::clamp(_MoveSpeed * GetWorld().GetClock().GetDeltaTime(), 0.0f, 1.0f);
      _LazeFX->SetPosition(from + (platform::Vec3(target->x, from.y, target->z) - from) * t);
    }
  }
  if (GetPress().GetUp() && _Aiming) {
    _Aiming = false;
    End();
  }
}

void LazeControl::Begin(std::optional<platform::Vec3> point) {
  m_begunThisFrame = true;
  _Aiming = true;
  if (point) _LazeFX->SetPosition({point->x, _LazeFX->GetPosition().y, point->z});
  _LazeFX->SetActive(true);
  // One chain of ticks at a time: a quick lift and press does not double the burn rate.
  m_ticks.Stop();
  m_ticks = StartSequence(CheckHitDamage());
  _IdAudioOff = PlaySound(_LoopAudio, _LazeFX, platform::Vec3(0.0f));
  CountUse();
}

// The tick chain is not stopped here: Think clears _Aiming first, so the pending tick ends after
// its wait.
void LazeControl::End() {
  _LazeFX->SetActive(false);
  StopSound(_IdAudioOff);
}

platform::Sequence LazeControl::CheckHitDamage() {
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  platform::RaycastHit hit;
  if (physics != nullptr && physics->SphereCast(_LazeFX->GetPosition(), _HitRadius * 0.5f, -platform::axis::kUp, hit,
                                                platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit)) {
    city::ExplosionControl::ins->Explode(hit.point, _HitRadius, _PushForce, _Type, true);
    // The draw runs from 1 to 100, so a rate of 30 passes on 1 to 30, 0 never plays and 100 always
    // does.
    if (_ExplosionAudioRate >= GetWorld().GetRandom().Range(1, 101)) PlaySound(_ExplosionAudio, nullptr, hit.point);
  }
  co_await platform::Wait(_HitDamageRate);
  // Storing the new link keeps m_ticks on the live sequence, which Begin must be able to stop.
  if (_Aiming) m_ticks = StartSequence(CheckHitDamage());
}

// Think has already checked that input exists. A missing camera or physics world counts as a miss,
// and the beam stays put.
std::optional<platform::Vec3> LazeControl::PointerHit() const {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  if (_Camera == nullptr || physics == nullptr) return std::nullopt;
  const platform::Ray ray = _Camera->ScreenPointToRay(input->GetPointerPosition());
  platform::RaycastHit hit;
  if (!physics->Raycast(ray.origin, ray.direction, hit, platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit)) {
    return std::nullopt;
  }
  return hit.point;
}

}  // namespace traps
