/*
 * Carries a tap through a row of gates to a trap's own Launch, then does the bookkeeping of the
 * use. OnUpdate asks whether the trap is armed, takes taps, was pressed, may be used and is off
 * cooldown; ActiveTrap then finds the target, and CountUse runs if Launch returns true. State
 * shared with the trap bar sits in SelectTrap's _UI, picked by _Type and then _ID, so both must be
 * valid indices, and SelectTrap::ins must exist before the first frame.
 */
#include "traps/trap_frame.hpp"

#include "base/check_click.hpp"
#include "base/data.hpp"
#include "base/event_control.hpp"
#include "city/surface_ray.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/image.hpp"
#include "progress/shop_control.hpp"
#include "progress/tally.hpp"
#include "progress/usability.hpp"
#include "settings/audio_control.hpp"
#include "traps/select_trap.hpp"

namespace traps {

void TrapFrame::OnDestroy() {
  if (SelectTrap::ins != nullptr) SelectTrap::ins->Unregister(*this);
}

void TrapFrame::OnStart() {
  SelectTrap::ins->Register(*this);
  _Camera = platform::Camera::GetMain(GetWorld());
  // A virtual call: a trap that overrides OnStart to build a pool must build it before calling
  // this one.
  HideObjects();
  _CanCreate = true;
  if (m_use.resetEvent) {
    platform::Event<> reset;
    reset.AddListener([this] { ResetALL(); });
    SelectTrap::ins->_UI[static_cast<std::size_t>(_Type)].resetEvent[static_cast<std::size_t>(_ID)] = reset;
  }
}

void TrapFrame::OnUpdate() {
  // The press is updated even while the trap is not armed, so its state is current when arming
  // happens. The test for a click on the UI runs only on frames where the pointer goes down.
  if (const auto* input = GetWorld().GetSystem<platform::Input>(); input != nullptr) {
    m_press.Update(*input, GetWorld().GetClock().GetUnscaledTime(),
                   input->GetPointerDown() && base::CheckClick::ins->CheckClickOnUI());
  }
  if (IsArmed() && TakesTaps() && m_press.GetDown()) {
    if (m_use.tapCheck) {
      // A trap fires when owned or on trial with uses left.
      if (progress::ShopControl::ins->TrapCanUse(_Type, _ID) == progress::Usability::kLocked) {
        SelectTrap::ins->DontSelectTrap();
        // Leaving here also skips Think for this frame. The lock is tested before _CanCreate, so a
        // locked trap is deselected even during its cooldown.
        return;
      }
    }
    // A tap during the cooldown is dropped, not kept for later.
    if (_CanCreate) ActiveTrap();
  }
  Think();
}

void TrapFrame::ActiveTrap() {
  platform::RaycastHit hit;
  // A trap that is not aimed skips the cast, so Launch gets the untouched hit. An aimed one whose
  // cast fails neither launches nor counts a use.
  if (m_use.aimed && !CastTap(hit)) return;
  if (Launch(hit)) CountUse();
}

bool TrapFrame::IsArmed() const {
  return SelectTrap::ins->_UI[static_cast<std::size_t>(_Type)].active[static_cast<std::size_t>(_ID)];
}

bool TrapFrame::CastTap(platform::RaycastHit& hit) {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  if (_Camera == nullptr || input == nullptr || physics == nullptr) return false;
  const platform::Ray ray = _Camera->ScreenPointToRay(input->GetPointerPosition());
  return city::RaycastSurface(*physics, ray.origin, ray.direction, hit, platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit);
}

// The tally and the use count always run; the other steps follow their own flags in m_use, so a
// trap can show the overlay without being blocked, or the reverse.
void TrapFrame::CountUse() {
  SelectUI& ui = SelectTrap::ins->_UI[static_cast<std::size_t>(_Type)];
  const auto id = static_cast<std::size_t>(_ID);
  if (m_use.overlay) {
    // Cooldowns run in the player's time: slow motion does not make a trap slower to come back.
    ui.cooldownStart[id] = static_cast<float>(GetWorld().GetClock().GetUnscaledTime());
    if (ui.cooldownImage[id] != nullptr) ui.cooldownImage[id]->GetGameObject().SetActive(true);
  }
  progress::Tally::TrapUsed(_Type, _ID, m_use.achievement, m_use.summaryAmount);
  ++m_useCount;
  if (m_use.cooldown) StartSequence(FireRate());
  if (m_use.trialUse) progress::ShopControl::ins->UseTrialTrap(_Type, _ID);
}

platform::Sequence TrapFrame::FireRate() {
  _CanCreate = false;
  const platform::Clock& clock = GetWorld().GetClock();
  // The end is fixed once, when the cooldown starts: at 100 s with a cooldown of 5 the trap is
  // ready at 105, even if the bar's value changes meanwhile. A cooldown of 0 skips the loop and
  // reopens the trap at once.
  const double readyAt = clock.GetUnscaledTime() + SelectTrap::ins->_UI[static_cast<std::size_t>(_Type)].cooldown[static_cast<std::size_t>(_ID)];
  // Counted in the player's time, frame by frame, like the bar's fill.
  while (clock.GetUnscaledTime() < readyAt) co_await platform::NextFrame();
  _CanCreate = true;
}

void TrapFrame::ResetALL() {
  // Sequences stop first, so none can act on the objects once they are hidden. A stopped FireRate
  // can no longer set _CanCreate back, which is why it is set here. The use count is kept.
  StopAllSequences();
  HideObjects();
  _CanCreate = true;
  OnReset();
}

int TrapFrame::PlaySound(int sound, platform::GameObject* follow, platform::Vec3 position) const {
  if (settings::AudioControl::ins == nullptr) return 0;
  return settings::AudioControl::ins->PlayAudio(sound, follow, follow != nullptr, position);
}

void TrapFrame::StopSound(int handle) {
  // A stop handle is an event number, and invoking that event is how the sound is told to stop.
  if (base::EventControl::ins != nullptr) base::EventControl::ins->InvokeEvent(handle);
}

}  // namespace traps
