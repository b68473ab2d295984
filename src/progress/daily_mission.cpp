/*
 * Counts events towards the daily missions, refreshes their rows and pays the rewards. Awake must
 * run first, because it copies the starting records that NewMission restores on a new day.
 * NewMission then wires the rows and loads the file, while UpdateMission loads it by itself if a
 * count arrives earlier. Mission progress lives in the save file, but the big reward's claimed
 * flag lives in the preferences, so deleting the file leaves that flag alone.
 */
#include "progress/daily_mission.hpp"

#include "base/pref_keys.hpp"
#include "platform/core/child_index.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/money_fx.hpp"
#include "progress/number_text.hpp"
#include "settings/language.hpp"

namespace progress {
namespace {

constexpr int kCoins = 15;

void Show(platform::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void Label(platform::Text* text, std::string value) {
  if (text != nullptr) text->SetText(std::move(value));
}

platform::Preferences& Prefs(const platform::Component& component) {
  return component.GetWorld().GetSystem<platform::Storage>()->GetPreferences();
}

}  // namespace

std::string DailyMission::GetFileName() const { return GetGameObject().GetName() + ".json"; }

JsonSaveFile<DailyMission::Infor> DailyMission::File() const {
  return {*GetWorld().GetSystem<platform::Storage>(), GetFileName()};
}

// Must happen before Load or any count changes _Infor, or a new day would start from used records.
void DailyMission::Awake() { m_startRecords = _Infor; }

void DailyMission::Load() {
  File().Load(_Infor, _TempInfor);
  m_loaded = true;
}

void DailyMission::OnStart() {
  if (_BigRewward != nullptr) Label(platform::ChildComponent<platform::Text>(*_BigRewward, {0}), "+" + std::to_string(_BigRewardAmount));
}

// Meant for one call per launch, since every call adds the press handlers again. Row k is child k
// of the container at {0, 0}; a missing row is logged and left unwired, yet its mission still
// counts.
void DailyMission::NewMission(bool _new) {
  platform::GameObject* rows = platform::ChildAt(GetGameObject(), {0, 0});
  for (std::size_t k = 0; k < _Mission.size(); ++k) {
    Mission& m = _Mission[k];
    platform::GameObject* row = rows != nullptr ? rows->GetChild(k) : nullptr;
    if (row == nullptr) {
      platform::Log::Error("daily missions: no row " + std::to_string(k));
      continue;
    }
    m.missionText = platform::ChildComponent<platform::Text>(*row, {2});
    if (m.missionText != nullptr) settings::SayOn(*m.missionText, m.mission);
    m.moneyText = platform::ChildComponent<platform::Text>(*row, {4});
    Label(m.moneyText, k < _Amount.size() ? std::to_string(_Amount[k].money) : "");
    m.complete = platform::ChildAt(*row, {0});
    m.progress = platform::ChildAt(*row, {1});
    m.progressText = platform::ChildComponent<platform::Text>(*row, {1, 0});
    m.done = platform::ChildComponent<platform::Button>(*row, {1, 1});
    if (m.done != nullptr) m.done->onClick.AddListener([this, k] { ClaimReward(static_cast<int>(k)); });
    m.money = platform::ChildAt(*row, {5});
  }
  if (_new) {
    // A new day starts from the designer's records, whatever was counted before this call.
    File().Delete();
    _Infor = m_startRecords;
  }
  // Loading again after an early UpdateMission loses nothing, because that call saved its count to
  // the same file.
  Load();
  if (_ClaimBigReward != nullptr) _ClaimBigReward->onClick.AddListener([this] { ClaimBigReward(); });
  UpdateMission(0, 0.0f);
  // Clears every flag while keeping the list's length.
  _CheckLoopUseTrap.assign(_CheckLoopUseTrap.size(), false);
}

// Reaching the target exactly is enough, and an index missing from either list counts as not
// reached. Whether the reward was collected plays no part, so a paid mission still counts towards
// the four.
bool DailyMission::IsReached(std::size_t k) const {
  return k < _Infor.size() && k < _Amount.size() && _Infor[k].amount >= _Amount[k].amount;
}

int DailyMission::ReachedCount() const {
  int reached = 0;
  for (std::size_t k = 0; k < _Mission.size(); ++k) reached += IsReached(k) ? 1 : 0;
  return reached;
}

bool DailyMission::BigRewardClaimed() const { return Prefs(*this).GetInt(base::keys::kMissionsBigReward) == 1; }

void DailyMission::UpdateMission(int _id, float _amount) {
  // A count reported before the set-up must not save the starting records over today's file.
  if (!m_loaded) Load();
  Show(_Notice, false);
  if (_id >= 0 && static_cast<std::size_t>(_id) < _Infor.size()) {
    _Infor[static_cast<std::size_t>(_id)].amount += _amount;
  } else {
    platform::Log::Error("daily missions: no mission " + std::to_string(_id));
  }
  const std::size_t count = std::min({_Mission.size(), _Infor.size(), _Amount.size()});
  for (std::size_t k = 0; k < count; ++k) {
    Mission& m = _Mission[k];
    const float have = _Infor[k].amount;
    const float target = _Amount[k].amount;
    // Each row is in one of three states. With a target of 3, a count of 2 shows the progress
    // without the button, a count of 3 adds the mark, the button and the badge, and collecting
    // hides the progress area.
    if (have < target) {
      Show(m.complete, false);
      Show(m.progress, true);
      if (m.progressText != nullptr) Show(&m.progressText->GetGameObject(), true);
      if (m.done != nullptr) Show(&m.done->GetGameObject(), false);
    } else if (!_Infor[k].claimed) {
      Show(m.complete, true);
      Show(m.progress, true);
      if (m.progressText != nullptr) Show(&m.progressText->GetGameObject(), true);
      if (m.done != nullptr) Show(&m.done->GetGameObject(), true);
      Show(_Notice, true);
    } else {
      Show(m.progress, false);
      if (m.done != nullptr) Show(&m.done->GetGameObject(), false);
    }
    Label(m.progressText, CountOf(have, target));
  }
  const int reached = ReachedCount();
  // Below four the label reads, for example, 2/4; at four the collect button is shown and the
  // label is left as it was.
  if (reached == 4) {
    if (_ClaimBigReward != nullptr) Show(&_ClaimBigReward->GetGameObject(), true);
  } else {
    Label(_Progress, std::to_string(reached) + "/4");
  }
  platform::GameObject* area = _ClaimBigReward != nullptr ? _ClaimBigReward->GetGameObject().GetParent() : nullptr;
  // Runs after the button was shown, so a reward already collected still hides the whole area.
  // _BigRewward is hidden either way: only ClaimBigReward shows it, and it stays up until the next
  // update.
  if (BigRewardClaimed()) {
    Show(area, false);
    Show(_Box, false);
    Show(_BigRewward, false);
  } else {
    Show(area, true);
    Show(_Box, true);
    Show(_BigRewward, false);
  }
  File().Save(_Infor);
}

void DailyMission::ClaimReward(int _id) {
  const auto k = static_cast<std::size_t>(_id);
  // Only a waiting reward pays: a second press (or a stray call) must not pay twice.
  if (_id < 0 || !IsReached(k) || _Infor[k].claimed) return;
  // IsReached has already checked k against _Infor and _Amount, so both can be indexed from here
  // on.
  _Infor[k].claimed = true;
  const platform::Vec3 from = _Mission[k].money != nullptr ? MoneyFX::PointOf(*_Mission[k].money) : platform::Vec3(0.0f);
  MoneyFX::ins->GoldFX(from, {}, _Amount[k].money, kCoins);
  // The plain refresh hides the collected row's button and saves the claimed flag.
  UpdateMission(0, 0.0f);
}

// Needs all four targets reached, not their own rewards collected. The flag is set before the gold
// is paid, so a repeated call returns at the first check. UpdateMission is not called here, as it
// would hide _BigRewward again at once.
void DailyMission::ClaimBigReward() {
  if (ReachedCount() != 4 || BigRewardClaimed()) return;
  Prefs(*this).SetInt(base::keys::kMissionsBigReward, 1);
  if (_ClaimBigReward != nullptr) Show(_ClaimBigReward->GetGameObject().GetParent(), false);
  Show(_Box, false);
  Show(_BigRewward, true);
  const platform::Vec3 from = _BigRewward != nullptr ? MoneyFX::PointOf(*_BigRewward) : platform::Vec3(0.0f);
  MoneyFX::ins->GoldFX(from, {}, _BigRewardAmount, kCoins);
}

}  // namespace progress
