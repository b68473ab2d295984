#include "content/ui/missions_panel.hpp"

#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/image.hpp"
#include "progress/daily_mission.hpp"
#include "services/panel_banner.hpp"

namespace content::ui {
namespace {

using platform::Text;
using platform::Vec2;

constexpr Vec2 kCard{780.0f, 600.0f};
constexpr float kRowHeight = 78.0f;
constexpr float kRowsTop = 96.0f;

// Row children in the order the missions address them: 0 complete, 1 progress (0 text, 1 collect
// button), 2 mission text, 3 coin, 4 reward text, 5 reward spot.
void BuildRow(platform::GameObject& rows, std::size_t k) {
  platform::GameObject& row = AddRect(rows, "Mission " + std::to_string(k), {0.5f, 1.0f},
                                      {0.0f, -kRowsTop - static_cast<float>(k) * (kRowHeight + 10.0f)},
                                      {kCard.x - 48.0f, kRowHeight});
  row.GetComponent<platform::UiRect>()->SetPivot({0.5f, 1.0f});
  AddBox(row, colors::kRow);

  platform::GameObject& complete = AddRect(row, "Complete", {0.0f, 0.5f}, {14.0f, 0.0f}, {46.0f, 46.0f});
  complete.AddComponent<platform::Image>(colors::kGreen).SetTexture(DiscTexture());
  AddTextOn(AddStretched(complete, "Mark", 0.0f), Key("missions.done"), 20.0f);

  platform::GameObject& progress = AddRect(row, "Progress", {1.0f, 0.5f}, {-14.0f, 0.0f}, {230.0f, 58.0f});
  AddLabelAt(progress, "Count", "0/0", {0.0f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, 26.0f, Text::Align::kLeft, colors::kDim);
  AddRoundButton(progress, "Collect", Key("missions.collect"), {1.0f, 0.5f}, {0.0f, 0.0f}, {120.0f, 52.0f}, colors::kGreen, 24.0f);

  AddLabelAt(row, "Text", "", {0.0f, 0.5f}, {74.0f, 0.0f}, {290.0f, 60.0f}, 26.0f, Text::Align::kLeft);
  platform::GameObject& coin = AddRect(row, "Coin", {0.0f, 0.5f}, {372.0f, 0.0f}, {30.0f, 30.0f});
  AddCoin(coin);
  AddLabelAt(row, "Reward", "0", {0.0f, 0.5f}, {408.0f, 0.0f}, {76.0f, 50.0f}, 26.0f, Text::Align::kLeft, colors::kGold);
  AddRect(row, "Reward Spot", {0.0f, 0.5f}, {382.0f, 0.0f}, {10.0f, 10.0f});
}

}  // namespace

progress::DailyMission& BuildMissionsPanel(platform::GameObject& canvas, const PanelData& data,
                                           platform::GameObject* notice) {
  platform::GameObject& root = AddStretched(canvas, kDailyMissionName);
  root.SetActive(false);  // woken once its designer values are in place
  progress::DailyMission& missions = root.AddComponent<progress::DailyMission>();

  platform::GameObject& panel = AddStretched(root, "Panel");
  panel.AddComponent<services::PanelBanner>();
  panel.AddComponent<platform::Image>(colors::kShade);
  platform::GameObject& rows = AddRect(panel, "Rows", {0.5f, 0.5f}, {0.0f, 0.0f}, kCard);
  AddBox(rows, colors::kCard);
  for (std::size_t k = 0; k < data.missions.size(); ++k) BuildRow(rows, k);

  AddLabelAt(rows, "Title", Key("missions.title"), {0.5f, 1.0f}, {0.0f, -18.0f}, {600.0f, 50.0f}, 38.0f, Text::Align::kTop,
           colors::kGold);
  // The big reward along the bottom: progress, the box, the collect button, the collected mark.
  platform::GameObject& bottom = AddRect(rows, "Big Reward", {0.5f, 0.0f}, {0.0f, 24.0f}, {kCard.x - 48.0f, 104.0f});
  bottom.GetComponent<platform::UiRect>()->SetPivot({0.5f, 0.0f});
  AddBox(bottom, colors::kTrack);
  AddLabelAt(bottom, "Caption", Key("missions.big_reward"), {0.0f, 0.5f}, {20.0f, 14.0f}, {420.0f, 40.0f}, 24.0f,
           Text::Align::kLeft, colors::kDim);
  missions._Progress = &AddLabelAt(bottom, "Reached", "0/4", {0.0f, 0.5f}, {20.0f, -22.0f}, {200.0f, 40.0f}, 30.0f,
                                 Text::Align::kLeft);
  platform::GameObject& box = AddRect(bottom, "Box", {1.0f, 0.5f}, {-190.0f, 0.0f}, {72.0f, 72.0f});
  AddBox(box, colors::kAccent);
  AddTextOn(AddStretched(box, "Gift", 0.0f), "+" + std::to_string(data.bigReward), 20.0f);
  platform::GameObject& area = AddRect(bottom, "Claim Area", {1.0f, 0.5f}, {-16.0f, 0.0f}, {160.0f, 64.0f});
  missions._ClaimBigReward = &AddRoundButton(area, "Claim", Key("missions.claim"), {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 64.0f},
                                        colors::kAccent, 28.0f);
  missions._ClaimBigReward->GetGameObject().SetActive(false);
  platform::GameObject& collected = AddRect(bottom, "Collected", {1.0f, 0.5f}, {-16.0f, 0.0f}, {260.0f, 64.0f});
  AddLabelAt(collected, "Amount", "", {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 64.0f}, 30.0f, Text::Align::kRight, colors::kGold);

  AddRoundButton(rows, "Close", "X", {1.0f, 1.0f}, {-14.0f, -14.0f}, {52.0f, 52.0f}, colors::kRed, 28.0f)
      .onClick.AddListener([&panel] { panel.SetActive(false); });

  missions._Box = &box;
  missions._BigRewward = &collected;
  missions._BigRewardAmount = data.bigReward;
  missions._Notice = notice;
  for (const MissionDesign& design : data.missions) {
    missions._Mission.push_back({.mission = design.text});
    missions._Amount.push_back({design.target, design.reward});
    missions._Infor.push_back({});
  }
  panel.SetActive(false);
  root.SetActive(true);
  return missions;
}

}  // namespace content::ui
