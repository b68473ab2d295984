/*
 * Turns reports of destruction into a live percentage, milestones and, at the end, gold. Each
 * accepted report goes through Plus, which adds to a counter and has ChangeDestroyPercent refresh
 * the label and check the milestones. SetupALL freezes the counters into _FinalReward, and the
 * button it arms leads to GetReward, which pays from those figures. ResetCurrentMap readies the
 * percentage for another run, while ResetALL also drops the counters and rewards.
 */
#include "city/summary.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "city/map_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "progress/money_fx.hpp"

namespace city {
namespace {

constexpr int kCoinsPerReward = 15;

platform::GameObject* ResultPanel(const platform::Component& summary) { return summary.GetGameObject().GetChild(0); }

void SetLabel(platform::Text* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// Tries one significant digit, then two, up to nine, and stops at the first plain text that reads
// back as the same float: 12.5 fails as "12" and passes as "12.5".
std::string ShortNumber(float value) {
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // Plain decimals only: %g writes 300 with one digit as "3e+02".
    if (std::strchr(text, 'e') == nullptr && std::strtof(text, nullptr) == value) break;
  }
  return text;
}

void Summary::Awake() { progress::SummaryCounter::Answer(); }

void Summary::Destroyed() {
  progress::SummaryCounter::Leave();
}

void Summary::Plus(progress::SummaryKind _kind, float _amount) {
  const auto k = static_cast<std::size_t>(_kind);
  // An unknown kind is dropped whole, before it can index past the counters.
  if (k >= kKinds) return;
  _Amount[k] += _amount;
  // Rises by one per report whatever the amount, so the percentage follows reports while the gold
  // follows amounts.
  if (_kind == progress::SummaryKind::kFloorsDestroyed) ++_DestroyFloorAmount;
  ChangeDestroyPercent();
}

int Summary::GetDestroyPercent() const {
  if (_SummaryFloors <= 0.0f) return 0;
  const float percent = static_cast<float>(_DestroyFloorAmount) / _SummaryFloors * 100.0f;
  // Rounding lets 996 of 1000 floors show as 100, and the cap holds when more reports come in than
  // the map has floors.
  return std::min(platform::RoundToInt(percent), 100);
}

void Summary::ChangeDestroyPercent() {
  // A total of zero means it is still to be fetched, so the next report tries again; until then
  // the percentage stays 0.
  if (_SummaryFloors == 0.0f && MapControl::ins != nullptr) {
    _SummaryFloors = static_cast<float>(MapControl::ins->GetFloorsAmount());
  }
  const int percent = GetDestroyPercent();
  ShowPercent(percent);
  // The three checks are independent: a jump from 40 to 100 pays them all in one call, and each
  // flag blocks a repeat until ResetCurrentMap.
  if (percent == 100 && !_DestroyPercentComplete[0]) {
    _DestroyPercentComplete[0] = true;
    if (progress::Achievement::ins != nullptr) progress::Achievement::ins->UpdateAchie(progress::AchievementId::kWholeCity, 1.0f);
  }
  if (percent >= 70 && !_DestroyPercentComplete[1]) {
    _DestroyPercentComplete[1] = true;
    if (progress::Achievement::ins != nullptr) progress::Achievement::ins->UpdateAchie(progress::AchievementId::kSeventyPercent, 1.0f);
  }
  if (percent >= 50 && !_DestroyPercentComplete[2]) {
    _DestroyPercentComplete[2] = true;
    if (progress::DailyMission::ins != nullptr) progress::DailyMission::ins->UpdateMission(progress::MissionId::kHalfCityDestroyed, 1.0f);
  }
}

void Summary::ShowPercent(int percent) { SetLabel(_DestroyPercentText, std::to_string(percent) + "%"); }

void Summary::SetupALL(platform::Event<> _ev) {
  int empty = 0;
  for (std::size_t i = 0; i < kKinds; ++i) {
    _FinalReward[i] = _Amount[i] * _Gold[i];
    if (i < _AmountText.size()) SetLabel(_AmountText[i], ShortNumber(_Amount[i]));
    if (i < _RewardText.size()) SetLabel(_RewardText[i], "+" + ShortNumber(_FinalReward[i]));
    if (_Amount[i] == 0.0f) ++empty;
  }
  if (empty == kKinds) {
    _ev.Invoke();
    return;
  }
  if (platform::GameObject* panel = ResultPanel(*this)) panel->SetActive(true);
  // Listeners from an earlier opening would pay again on the same click, so they go first.
  _GetRewardButton->onClick.RemoveAllListeners();
  _GetRewardButton->onClick.AddListener([this, _ev] { GetReward(_ev); });
  _GetRewardButton->onClick.AddListener([this] { _GetRewardButton->GetGameObject().SetActive(false); });
  _GetRewardButton->GetGameObject().SetActive(true);
}

void Summary::GetReward(platform::Event<> _ev) {
  // With no gold for the first kind the continuation runs at once and may clear the summary
  // (going home, switching maps): the other kinds are paid what the panel showed all the same.
  const std::array<float, kKinds> rewards = _FinalReward;
  for (std::size_t i = 0; i < kKinds; ++i) {
    // The coins fly from the reward label, a point of the canvas.
    const platform::GameObject& label =
        i < _RewardText.size() && _RewardText[i] != nullptr ? _RewardText[i]->GetGameObject() : GetGameObject();
    const platform::Vec3 from = progress::MoneyFX::PointOf(label);
    // Only the first kind carries the continuation, so it is not started once per kind.
    progress::MoneyFX::ins->GoldFX(from, i == 0 ? _ev : platform::Event<>{}, static_cast<int>(rewards[i]), kCoinsPerReward);
  }
}

void Summary::ResetALL() {
  if (platform::GameObject* panel = ResultPanel(*this)) panel->SetActive(false);
  _Amount.fill(0.0f);
  _FinalReward.fill(0.0f);
  for (platform::Text* label : _AmountText) SetLabel(label, "0");
  for (platform::Text* label : _RewardText) SetLabel(label, "0");
  ResetCurrentMap();
}

void Summary::ResetCurrentMap() {
  ShowPercent(0);
  // Back to zero, so the next report fetches the floor count of the map then in play.
  _SummaryFloors = 0.0f;
  _DestroyPercentComplete.fill(false);
  _DestroyFloorAmount = 0;
}

}  // namespace city
