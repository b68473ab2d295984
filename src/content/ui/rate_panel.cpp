/*
 * Assembles the rate prompt and hands its star, "Later" and "Rate" buttons to settings::RateGame.
 * The root is kept inactive until those pointers are set, and the panel is hidden before the root
 * wakes, so the prompt does not appear by itself.
 */
#include "content/ui/rate_panel.hpp"

#include "content/ui/panel_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "settings/rate_game.hpp"

namespace content::ui {

settings::RateGame& BuildRatePanel(platform::GameObject& canvas) {
  constexpr int kStars = 5;
  platform::GameObject& root = AddStretched(canvas, "Rate Game");
  root.SetActive(false);  // woken once its designer values are in place
  settings::RateGame& rate = root.AddComponent<settings::RateGame>();

  platform::GameObject& panel = AddStretched(root, "Panel");
  platform::GameObject& card = AddPanelCard(panel, Key("rate.title"), {640.0f, 400.0f});
  AddLabelAt(card, "Ask", Key("rate.ask"), {0.5f, 1.0f}, {0.0f, -84.0f}, {560.0f, 40.0f}, 26.0f,
           platform::Text::Align::kCenter, colors::kDim);
  for (int k = 0; k < kStars; ++k) {
    // Centres the row on the card: k - 2 runs from -2 to 2, giving x = -192, -96, 0, 96 and 192,
    // with gaps of 12 between stars 84 wide.
    platform::GameObject& star = AddRect(card, "Star " + std::to_string(k + 1), {0.5f, 0.5f},
                                         {static_cast<float>(k - 2) * 96.0f, 10.0f}, {84.0f, 84.0f});
    star.AddComponent<platform::Image>(colors::kTrack).SetTexture(StarTexture());
    // Pushed from left to right, so a star's index in the list is its place in the row.
    rate._Stars.push_back(&star.AddComponent<platform::Button>());
    platform::GameObject& filled = AddStretched(star, "Filled", 0.0f);
    platform::Image& picture = filled.AddComponent<platform::Image>();
    picture.SetTexture(GoldStarTexture());
    // The gold picture covers the whole star, so it must let presses through to the button
    // beneath.
    picture.SetPointerTarget(false);
  }
  rate._Later = &AddRoundButton(card, "Later", Key("rate.later"), {0.5f, 0.0f}, {-130.0f, 34.0f}, {200.0f, 64.0f}, colors::kRow, 28.0f);
  rate._Rate = &AddRoundButton(card, "Rate", Key("rate.rate"), {0.5f, 0.0f}, {130.0f, 34.0f}, {200.0f, 64.0f}, colors::kAccent, 28.0f);
  panel.SetActive(false);
  root.SetActive(true);
  return rate;
}

}  // namespace content::ui
