#pragma once
// The frame every trap follows: armed from the trap bar, it fires when the player taps the city,
// does the same bookkeeping on every use (cooldown overlay, the tally of the use, cooldown, trial
// use), waits out its cooldown, and resets with the level. Each trap adds only its own behaviour
// through the hooks Launch, Think, HideObjects and OnReset, and lists its designer values once in
// Tune.
//
// Before its first frame a trap registers itself with the trap bar, which resets the registered
// traps in the fixed order of resets. Its slot (_Type, _ID) is the one the shop's data gives its
// name.

#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/input/press_gate.hpp"
#include "progress/achievement_id.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class Camera;
}

namespace traps {

class Tuning;

/// Which steps of the frame a trap takes on each use, and its points.
struct TrapUse {
  /// Trap use points given to the summary on each use.
  float summaryAmount = 0.0f;
  /// Achievement counted on each use.
  progress::AchievementId achievement = progress::AchievementId::kBombUses;
  /// A tap first asks the shop whether the trap may be used.
  bool tapCheck = true;
  /// A tap fires at the point of the city it shows; a trap that needs no target fires on any tap
  /// and is launched with an empty hit.
  bool aimed = true;
  /// Each use spends a trial use.
  bool trialUse = true;
  /// Each use shows the bar's cooldown overlay.
  bool overlay = true;
  /// Each use starts the cooldown.
  bool cooldown = true;
  /// The bar's reset event resets the trap.
  bool resetEvent = true;
};

class TrapFrame : public platform::Behaviour {
 public:
  /// The trap's family: its tab in the trap bar.
  int _Type = 0;
  /// The trap's index within its family.
  int _ID = 0;
  /// True while the trap may fire; false during its cooldown.
  bool _CanCreate = true;
  /// The main camera, taken before the first frame.
  platform::Camera* _Camera = nullptr;

  /// The trap's name: its controller's class name, one of kTrapNames.
  [[nodiscard]] std::string_view GetTrapName() const { return m_name; }
  /// Walks the trap's designer values (they are filled before its first frame).
  virtual void Tune(Tuning& tuning) = 0;
  /// The on-screen button that sets off what the taps have placed, for a trap that has one.
  [[nodiscard]] virtual platform::GameObject* GetFireButton() const { return nullptr; }
  /// Fires skill `skill` (0 or 1) of a steerable trap, for the control panel's skill buttons;
  /// a trap without skills ignores it.
  virtual void Skill(int /*skill*/) {}
  /// Fires at the point the pointer shows on the city; a tap on nothing does nothing at all (a
  /// trap that needs no target fires anyway).
  void ActiveTrap();
  /// Stops the trap's sequences, hides its objects and lets it fire again.
  void ResetALL();
  /// The bookkeeping of the frame: what each use does.
  [[nodiscard]] const TrapUse& GetUse() const { return m_use; }
  /// Uses counted since the scene began.
  [[nodiscard]] int GetUseCount() const { return m_useCount; }
  /// Whether the trap bar has this trap armed.
  [[nodiscard]] bool IsArmed() const;

 protected:
  TrapFrame(std::string_view name, const TrapUse& use) : m_name(name), m_use(use) {}
  TrapFrame(const TrapFrame&) = default;

  /// Places and launches the trap at the tapped point (an empty hit for a trap that needs no
  /// target); true when this use is counted now (a trap that counts its uses later, or one by
  /// one, returns false and calls CountUse itself).
  virtual bool Launch(const platform::RaycastHit& hit) = 0;
  /// The trap's own per-frame work, after the tap gate.
  virtual void Think() {}
  /// Hides the objects the trap shows only while in use.
  virtual void HideObjects() = 0;
  /// Extra reset work of the trap.
  virtual void OnReset() {}
  /// Whether a tap on the city is for the trap now (a steered monster out on the city takes none).
  [[nodiscard]] virtual bool TakesTaps() const { return true; }

  /// The use bookkeeping, in order; traps that count uses their own way call it themselves.
  void CountUse();
  /// The player's press on the city this frame: a finger's press waits a moment for a second
  /// finger (a camera gesture, which never fires a trap) and goes through at its position then.
  [[nodiscard]] const platform::PressGate& GetPress() const { return m_press; }
  /// Casts the ray from the camera through the pointer onto what a tap can land on, glass facades
  /// included (city::RaycastSurface); false when it finds nothing.
  bool CastTap(platform::RaycastHit& hit);
  /// Plays a sound, returning its stop handle (0 while sound is off or absent).
  int PlaySound(int sound, platform::GameObject* follow, platform::Vec3 position) const;
  /// Stops a sound by its handle.
  static void StopSound(int handle);

  /// Leaves the trap bar.
  void OnDestroy() override;
  /// Registers with the trap bar, stores the reset event and hides the trap's objects.
  void OnStart() override;
  void OnUpdate() final;

 private:
  /// The cooldown: the trap cannot fire for the bar's cooldown of this trap.
  platform::Sequence FireRate();

  std::string_view m_name;
  TrapUse m_use;
  platform::PressGate m_press;
  int m_useCount = 0;
};

}  // namespace traps
