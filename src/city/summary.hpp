#pragma once
// The level summary: counts what the player destroys while a map is in play, shows the destroy
// percentage live, pays three milestones as it rises, and, when the player leaves, shows the
// result panel that turns the counters into gold. The result panel is the first child of the
// summary's own object. The tally, in the room below, reaches it as its summary counter.

#include <array>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/event.hpp"
#include "progress/summary_counter.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace city {

class Summary final : public base::Controller<Summary>, public progress::SummaryCounter {
 public:
  /// Counter kinds, one per progress::SummaryKind.
  static constexpr int kKinds = 4;

  /// The counters of the current play.
  std::array<float, kKinds> _Amount{};
  /// Where the result panel shows each counter.
  std::vector<platform::Text*> _AmountText;
  /// Where the result panel shows each reward; the gold flies from here.
  std::vector<platform::Text*> _RewardText;
  /// Gold paid per unit of each counter.
  std::array<float, kKinds> _Gold{};
  /// The reward of each kind, computed when the panel opens.
  std::array<float, kKinds> _FinalReward{};
  /// The collect button of the result panel.
  platform::Button* _GetRewardButton = nullptr;
  /// The live destroy percentage.
  platform::Text* _DestroyPercentText = nullptr;
  /// Floors of the map in play, fetched on demand; 0 = not fetched.
  float _SummaryFloors = 0.0f;
  /// Floors destroyed in the current play.
  int _DestroyFloorAmount = 0;
  /// Milestones paid in the current play: [0] 100 %, [1] 70 %, [2] 50 %.
  std::array<bool, 3> _DestroyPercentComplete{};

  /// Adds `_amount` to counter `_kind` (a floors report also counts a destroyed floor).
  void Plus(progress::SummaryKind _kind, float _amount) override;
  /// Recomputes and shows the percentage, and pays the milestones it reached.
  void ChangeDestroyPercent();
  /// Opens the result panel; `_ev` runs once the reward is collected (at once when nothing counted).
  void SetupALL(platform::Event<> _ev);
  /// Pays the rewards out with the flying gold; `_ev` runs when the first payment has landed.
  void GetReward(platform::Event<> _ev);
  /// Clears counters, panel and percentage.
  void ResetALL();
  /// Clears the percentage and milestones but keeps the counters (a replay of the map).
  void ResetCurrentMap();
  /// The percentage as shown, 0 to 100.
  [[nodiscard]] int GetDestroyPercent() const;

 protected:
  /// Links itself as the tally's summary.
  void Awake() override;
  /// Unlinks itself.
  void Destroyed() override;

 private:
  void ShowPercent(int percent);
};

/// A number in its shortest plain decimal form: 3, 12.5, 0.1.
std::string ShortNumber(float value);

}  // namespace city
