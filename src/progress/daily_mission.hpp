#pragma once
// Four daily missions, each counting one kind of event towards a target and paying gold once
// reached; all four reached pay a big reward, once per installation. The progress starts again
// every day because the save file is deleted at the first launch of a new day.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "progress/mission_id.hpp"
#include "progress/json_save_file.hpp"
#include "progress/save_records.hpp"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace progress {

class DailyMission final : public base::Controller<DailyMission> {
 public:
  /// One mission's row.
  struct Mission {
    /// Key of the mission's text (designer-set).
    std::string mission;
    /// Shows `mission`.
    platform::Text* missionText = nullptr;
    /// The mark of a reached target.
    platform::GameObject* complete = nullptr;
    /// The progress area, holding progressText and done.
    platform::GameObject* progress = nullptr;
    /// count + "/" + target.
    platform::Text* progressText = nullptr;
    /// Collects the reward.
    platform::Button* done = nullptr;
    /// The reward in decimal.
    platform::Text* moneyText = nullptr;
    /// Where the reward's coins start.
    platform::GameObject* money = nullptr;
  };
  /// One mission's target and reward.
  struct Amount {
    /// The target.
    float amount = 1.0f;
    /// The reward in gold.
    int money = 0;
  };
  /// The saved record of one mission.
  using Infor = MissionRecord;

  /// The four missions' rows.
  std::vector<Mission> _Mission;
  /// The four targets and rewards.
  std::vector<Amount> _Amount;
  /// The live records (designer-set starting records).
  std::vector<Infor> _Infor;
  /// The records last read from the save file.
  std::vector<Infor> _TempInfor;
  /// Collects the big reward; its parent is the big-reward area.
  platform::Button* _ClaimBigReward = nullptr;
  /// The box shown while the big reward is not collected.
  platform::GameObject* _Box = nullptr;
  /// Reached missions as n + "/4".
  platform::Text* _Progress = nullptr;
  /// Shown once the big reward is collected; its child 0 is a label.
  platform::GameObject* _BigRewward = nullptr;
  /// The big reward in gold.
  int _BigRewardAmount = 0;
  /// Per trap (flat index id + type * 5): it already counted towards the distinct-traps mission in this run.
  std::vector<bool> _CheckLoopUseTrap = std::vector<bool>(25, false);
  /// The badge that says a reward is waiting.
  platform::GameObject* _Notice = nullptr;

  /// Sets the missions up at launch; `_new` deletes the day's progress first.
  void NewMission(bool _new);
  /// Adds `_amount` to mission `_id`, refreshes every row and saves; (0, 0) is the plain refresh.
  void UpdateMission(int _id, float _amount);
  /// Adds `_amount` to mission `_id`, as the index form does.
  void UpdateMission(MissionId _id, float _amount) { UpdateMission(static_cast<int>(_id), _amount); }
  /// Collects mission `_id`'s reward.
  void ClaimReward(int _id);
  /// Collects the big reward.
  void ClaimBigReward();
  /// The save file's name: the object's name + ".json".
  [[nodiscard]] std::string GetFileName() const;

 protected:
  /// Keeps the starting records.
  void Awake() override;
  /// Labels the big reward.
  void OnStart() override;

 private:
  [[nodiscard]] JsonSaveFile<Infor> File() const;
  [[nodiscard]] bool IsReached(std::size_t k) const;
  [[nodiscard]] int ReachedCount() const;
  [[nodiscard]] bool BigRewardClaimed() const;
  void Load();

  /// The designer's starting records, which a new day starts again from.
  std::vector<Infor> m_startRecords;
  bool m_loaded = false;
};

}  // namespace progress
