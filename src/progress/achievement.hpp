#pragma once
// Twenty lifetime counters with five reward tiers each. Passing a tier's threshold leaves its
// gold waiting on the achievement's card until collected; tiers are collected in order. The
// cards are copies of one designer-made card, filled in before the first frame.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "progress/achievement_id.hpp"
#include "progress/json_save_file.hpp"
#include "progress/save_records.hpp"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace progress {

class Achievement final : public base::Controller<Achievement> {
 public:
  /// Number of reward tiers of every achievement.
  static constexpr std::size_t kTiers = 5;

  /// One achievement's card.
  struct Achie {
    /// The card (designer-made for card 0, copies for the others).
    platform::GameObject* card = nullptr;
    /// Collect button, shown while a reached tier waits.
    platform::GameObject* complete = nullptr;
    /// The icon.
    platform::Image* icon = nullptr;
    /// What to do.
    platform::Text* requestText = nullptr;
    /// Progress bar.
    platform::Image* progress = nullptr;
    /// count + "/" + threshold.
    platform::Text* progressText = nullptr;
    /// The reward area; coins start at its position.
    platform::GameObject* money = nullptr;
    /// The reward in decimal.
    platform::Text* moneyText = nullptr;
    /// Shown when all five tiers are collected.
    platform::GameObject* allDone = nullptr;
    /// The card's own badge.
    platform::GameObject* notice = nullptr;
  };
  /// One achievement's tiers.
  struct Amount {
    /// The five thresholds, rising.
    std::vector<float> amount = std::vector<float>(kTiers, 1.0f);
    /// The five rewards in gold.
    std::vector<int> money = std::vector<int>(kTiers, 0);
  };
  /// The saved record of one achievement.
  using Infor = AchievementRecord;

  /// The cards; the designer sets card 0.
  std::vector<Achie> _Achie;
  /// The tiers of every achievement.
  std::vector<Amount> _Amount;
  /// The live records (designer-set starting records).
  std::vector<Infor> _Infor;
  /// The records last read from the save file.
  std::vector<Infor> _TempInfor;
  /// Icon k is the asset "Achievement Icon/" + _IconName[k].
  std::vector<std::string> _IconName;
  /// Keys of the request texts.
  std::vector<std::string> _Request;
  /// Where the card copies go.
  platform::GameObject* _Content = nullptr;
  /// The badge outside the list that says some reward is waiting.
  platform::GameObject* _Notice = nullptr;

  /// Adds `_amount` to counter `_rank`, refreshes every card and saves; (0, 0) is the plain refresh.
  void UpdateAchie(int _rank, float _amount);
  /// Adds `_amount` to achievement `_id`'s counter, as the index form does.
  void UpdateAchie(AchievementId _id, float _amount) { UpdateAchie(static_cast<int>(_id), _amount); }
  /// Collects the lowest waiting tier of achievement `_id`.
  void ClaimReward(int _id);
  /// The save file's name: the object's name + ".json".
  [[nodiscard]] std::string GetFileName() const;

 protected:
  /// Loads the save file, so counts reported before the first frame land on the saved ones.
  void Awake() override;
  /// Builds the cards and refreshes.
  void OnStart() override;

 private:
  void Refresh(std::size_t k);
};

}  // namespace progress
