#pragma once
// The trap bar: five family tabs, each opening a panel of trap buttons, from which the player
// arms one trap at a time. It owns the per-trap state every trap reads and writes (armed flag,
// cooldown, reset event), draws the cooldown overlays, lock marks and trial counts, sends a pick
// the player may not use to the purchase prompt, shows a one-time hint for chosen traps, and
// swaps itself for the control panel while a steerable trap is out.
//
// The records come from the UI tree by child position: child 0 of the bar's object holds one
// tab per family; a tab's child 1 is its highlight and child 2 its panel; a panel's children are
// the trap buttons; a button's child 1 is its highlight, 2 its lock, 3 its cooldown overlay and
// 4 its trial label.

#include <vector>

#include "base/controller.hpp"
#include "city/map_traps.hpp"
#include "progress/trap_bar_view.hpp"
#include "traps/select_ui.hpp"

namespace traps {

class TrapFrame;

/// Places in SelectTrap::_ControlTrap of the control panel's stick, its two skill buttons and its
/// return control.
inline constexpr std::size_t kControlStick = 0;
/// See kControlStick.
inline constexpr std::size_t kControlSkill0 = 1;
/// See kControlStick; it follows the first skill's.
inline constexpr std::size_t kControlSkill1 = kControlSkill0 + 1;
/// See kControlStick.
inline constexpr std::size_t kControlBack = 3;

class SelectTrap final : public base::Controller<SelectTrap>, public city::MapTraps, public progress::TrapBarView {
 public:
  /// Families in the bar; selecting and disarming walk exactly these.
  static constexpr int kFamilies = 5;

  /// One record per family, in tab order.
  std::vector<SelectUI> _UI;
  /// Shown and hidden together with the family tabs by the expand button.
  std::vector<platform::GameObject*> _ExpandHorizons;
  /// The expand button; hidden while the control panel is up.
  platform::GameObject* _ExpandButton = nullptr;
  /// The control panel of a steerable trap.
  platform::GameObject* _ControlTrapUI = nullptr;
  /// The panel's controls, shown and hidden with it.
  std::vector<platform::GameObject*> _ControlTrap;
  /// The one-time hint.
  platform::GameObject* _Tutorial = nullptr;
  /// Seconds the hint stays up.
  float __TutorialTimeOff = 3.0f;
  /// Entry n with _TutorialID[n] names a trap that shows the hint when first picked.
  std::vector<int> _TutorialType;
  /// See _TutorialType.
  std::vector<int> _TutorialID;

  /// Builds the records from the UI tree (press handlers on the first run only), disarms every
  /// trap and refreshes the marks from the shop.
  void SetupALL() override;
  /// Refreshes lock marks and trial counts from the shop.
  void UpdateTraps() override;
  /// Opens family `_id` and arms its first usable trap; nothing when it is already open.
  void SelectType(int _id);
  /// Arms trap (`_type`, `_id`) when usable, or offers it for purchase or trial.
  void Select(int _type, int _id);
  /// Disarms every trap; the open family and running cooldowns stay.
  void DontSelectTrap();
  /// Prepares the bar when a level starts: every trap reset, family 0 open, trap (0, 0) armed.
  void ResetALL();
  /// Clears the bar when the player leaves the level: traps reset, tabs hidden, nothing armed.
  void GoHome();
  /// The expand button: shows or hides the family tabs and the expand group together.
  void ExpandHorizons();
  /// Swaps between the bar and the control panel of a steerable trap, and resets the steerable
  /// traps (those without a reset event).
  void ActiveControlTrap();
  /// A skill button of the control panel: fires skill `skill` (0 or 1) of the steerable traps,
  /// which only the one out answers.
  void UseSkill(int skill);
  /// Takes `trap` into the traps the bar resets; a later trap of the same name takes its place.
  void Register(TrapFrame& trap);
  /// Drops `trap` from the traps the bar resets.
  void Unregister(const TrapFrame& trap);
  /// The registered traps, in the fixed order of resets.
  [[nodiscard]] const std::vector<TrapFrame*>& GetTraps() const { return m_traps; }

 protected:
  /// Builds the records at once, so traps find every trap disarmed before the shop's set-up,
  /// and answers the map controller and the shop.
  void Awake() override;
  void Destroyed() override;
  /// Resets every trap.
  void ResetTraps() override;
  void ArmFirstTrap() override;
  void ShowTrialCount(int type, int id, int uses, bool shown) override;
  void MarkSpent(int type, int id) override;
  /// Drains the cooldown overlays.
  void OnUpdate() override;

 private:
  void BuildRecords();
  /// Shared walk of ResetALL and GoHome: every trap reset and disarmed, overlays cleared.
  void ResetBar(bool showTabs);
  void ShowHintOnce(int type, int id);
  void OfferTrap(int type, int id);
  void GrantTrial(int type, int id);
  void ShowBought(int type, int id);
  platform::Sequence TutorialOff();

  bool m_handlersAttached = false;
  std::vector<TrapFrame*> m_traps;
};

}  // namespace traps
