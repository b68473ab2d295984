/*
 * Builds the achievements panel as a tree of objects and hands its pieces to the
 * progress::Achievement on the root. One card is made as the pattern; what differs between
 * achievements goes into parallel lists with one element per design. The root is inactive while
 * all this is filled in, so the component is woken with its data complete.
 */
#include "content/ui/achievements_panel.hpp"

#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_list.hpp"
#include "platform/ui/vertical_layout.hpp"
#include "progress/achievement.hpp"
#include "services/panel_banner.hpp"

namespace content::ui {
namespace {

using platform::Text;
using platform::Vec2;

constexpr Vec2 kCard{860.0f, 640.0f};
// An entry is 20 units narrower than the list, whose width is kCard.x - 40 = 820.
constexpr Vec2 kEntry{800.0f, 104.0f};

// Card children in the order the achievements address them: 0 collect, 1 icon frame (0 icon),
// 2 request, 3 bar (0 fill), 4 count, 5 reward (0 amount), 6 all-done mark, 7 badge.
platform::GameObject& BuildCard(platform::GameObject& content) {
  // Only parts added directly to `card` count towards the order above; a new one belongs after the
  // badge, or it shifts the numbers of those behind it.
  platform::GameObject& card = AddRect(content, "Card", {0.5f, 1.0f}, {0.0f, 0.0f}, kEntry);
  AddBox(card, colors::kRow);
  AddRoundButton(card, "Collect", Key("achievements.collect"), {1.0f, 0.5f}, {-16.0f, 0.0f}, {130.0f, 56.0f}, colors::kGreen, 24.0f);
  platform::GameObject& frame = AddRect(card, "Icon Frame", {0.0f, 0.5f}, {14.0f, 0.0f}, {80.0f, 80.0f});
  platform::GameObject& icon = AddStretched(frame, "Icon");
  icon.AddComponent<platform::Image>().SetPointerTarget(false);
  AddLabelAt(card, "Request", "", {0.0f, 1.0f}, {110.0f, -12.0f}, {440.0f, 40.0f}, 26.0f, Text::Align::kLeft);
  platform::GameObject& bar = AddRect(card, "Bar", {0.0f, 0.0f}, {110.0f, 20.0f}, {330.0f, 24.0f});
  AddBox(bar, colors::kTrack);
  platform::GameObject& fill = AddStretched(bar, "Fill", 3.0f);
  AddBox(fill, colors::kBlue).SetFillAmount(0.0f);
  AddLabelAt(card, "Count", "0/0", {0.0f, 0.0f}, {452.0f, 14.0f}, {150.0f, 36.0f}, 22.0f, Text::Align::kLeft, colors::kDim);
  platform::GameObject& reward = AddRect(card, "Reward", {1.0f, 0.5f}, {-160.0f, 0.0f}, {110.0f, 40.0f});
  AddLabelAt(reward, "Amount", "0", {1.0f, 0.5f}, {0.0f, 0.0f}, {72.0f, 40.0f}, 26.0f, Text::Align::kLeft, colors::kGold);
  AddCoin(AddRect(reward, "Coin", {0.0f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f}));
  // Takes the same anchor, offset and size as the Collect button, so it stands exactly in its
  // place; it starts hidden, and the two are not meant to show together.
  platform::GameObject& allDone = AddRect(card, "All Done", {1.0f, 0.5f}, {-16.0f, 0.0f}, {130.0f, 56.0f});
  AddBox(allDone, colors::kTrack);
  AddTextOn(AddStretched(allDone, "Label", 4.0f), Key("achievements.completed"), 22.0f, Text::Align::kCenter, colors::kGreen);
  allDone.SetActive(false);
  platform::GameObject& badge = AddRect(card, "Badge", {1.0f, 1.0f}, {-6.0f, -6.0f}, {22.0f, 22.0f});
  badge.AddComponent<platform::Image>(colors::kRed).SetTexture(DiscTexture());
  return card;
}

}  // namespace

progress::Achievement& BuildAchievementsPanel(platform::GameObject& canvas, const PanelData& data,
                                              platform::GameObject* notice) {
  platform::GameObject& root = AddStretched(canvas, kAchievementName);
  root.SetActive(false);  // woken once its designer values are in place
  progress::Achievement& achievements = root.AddComponent<progress::Achievement>();

  platform::GameObject& panel = AddStretched(root, "Panel");
  panel.AddComponent<services::PanelBanner>();
  platform::GameObject& card = AddPanelCard(panel, Key("achievements.title"), kCard);
  // With kCard at 860 x 640 the list is 820 x 540: 20 units are left under it and 80 above it for
  // the title and the close button.
  platform::GameObject& list = AddRect(card, "List", {0.5f, 0.0f}, {0.0f, 20.0f}, {kCard.x - 40.0f, kCard.y - 100.0f});
  list.GetComponent<platform::UiRect>()->SetPivot({0.5f, 0.0f});
  // Draws nothing, but stays a pointer target over the list's whole area, unlike the images that
  // opt out.
  list.AddComponent<platform::Image>(platform::Vec4(0.0f));
  list.AddComponent<platform::ScrollList>();
  platform::GameObject& content = AddRect(list, "Content", {0.5f, 1.0f}, {0.0f, 0.0f}, {kEntry.x, kEntry.y});
  // Pinned by its top edge, so content taller than one entry extends downwards.
  content.GetComponent<platform::UiRect>()->SetPivot({0.5f, 1.0f});
  content.AddComponent<platform::VerticalLayout>();
  AddRoundButton(card, "Close", "X", {1.0f, 1.0f}, {-14.0f, -14.0f}, {52.0f, 52.0f}, colors::kRed, 28.0f)
      .onClick.AddListener([&panel] { panel.SetActive(false); });

  // Makes room for each achievement, but only element 0 gets a card here. The data must hold at
  // least one achievement, since that element is written without a check.
  achievements._Achie.resize(data.achievements.size());
  achievements._Achie[0].card = &BuildCard(content);
  achievements._Content = &content;
  achievements._Notice = notice;
  // The four lists grow in step, so one index means the same achievement in each of them and in
  // _Achie.
  for (const AchievementDesign& design : data.achievements) {
    achievements._Amount.push_back({design.tiers, design.rewards});
    achievements._Infor.push_back({0.0f, std::vector<bool>(progress::Achievement::kTiers, false)});
    achievements._IconName.push_back(design.icon);
    achievements._Request.push_back(design.request);
  }
  // The panel goes off before the root comes on: the component then runs with its panel hidden.
  // Closing likewise switches off the panel alone and leaves the root active.
  panel.SetActive(false);
  root.SetActive(true);
  return achievements;
}

}  // namespace content::ui
