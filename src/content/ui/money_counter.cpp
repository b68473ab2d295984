#include "content/ui/money_counter.hpp"

#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "progress/money_fx.hpp"

namespace content::ui {

progress::MoneyFX& BuildMoneyCounter(platform::GameObject& canvas, const PanelData& data) {
  platform::GameObject& root = AddStretched(canvas, "Money");
  root.SetActive(false);  // woken once its designer values are in place
  progress::MoneyFX& money = root.AddComponent<progress::MoneyFX>();

  platform::GameObject& counter = AddRect(root, "Counter", {1.0f, 1.0f}, {-20.0f, -16.0f}, {210.0f, 56.0f});
  AddBox(counter, colors::kTrack).SetPointerTarget(false);  // it only shows the wallet
  platform::GameObject& coin = AddRect(counter, "Coin", {0.0f, 0.5f}, {10.0f, 0.0f}, {40.0f, 40.0f});
  AddCoin(coin).SetPointerTarget(false);
  money.goldRect = &coin;
  money.goldText = &AddLabelAt(counter, "Gold", "0", {1.0f, 0.5f}, {-14.0f, 0.0f}, {140.0f, 48.0f}, 32.0f,
                             platform::Text::Align::kRight, colors::kGold);

  platform::GameObject& coinTemplate = AddRect(root, "Coin Template", {0.0f, 0.0f}, {0.0f, 0.0f}, {34.0f, 34.0f});
  AddCoin(coinTemplate);
  coinTemplate.SetActive(false);
  money.goldTemplate = &coinTemplate;
  money.moneyAmount = data.coinsPerSlot;
  money.goldImage.resize(static_cast<std::size_t>(data.moneySlots));
  root.SetActive(true);
  return money;
}

}  // namespace content::ui
