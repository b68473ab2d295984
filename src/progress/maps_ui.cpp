#include "progress/maps_ui.hpp"

#include <functional>

#include "platform/core/child_index.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "progress/level_screen.hpp"
#include "progress/money_fx.hpp"
#include "progress/popup.hpp"
#include "progress/shop_analytics.hpp"
#include "progress/shop_control.hpp"

namespace progress {
namespace {

using platform::GameObject;

constexpr int kGoldPage = 2;
/// Achievement counting traps and maps bought (a map bought from the list counts here).
constexpr int kBoughtAchievement = 0;
/// Daily mission counting rewards earned by watching advertisements.
constexpr int kAdMission = 3;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

platform::Event<> EventOf(std::function<void()> action) {
  platform::Event<> event;
  event.AddListener(std::move(action));
  return event;
}

}  // namespace

void MapsUI::SetupALL() {
  const bool attach = !m_handlersAttached;
  m_handlersAttached = true;
  const GameObject* cards = platform::ChildAt(GetGameObject(), {0, 0});
  for (std::size_t k = 0; k < _Maps.size(); ++k) {
    GameObject* card = cards != nullptr ? cards->GetChild(k) : nullptr;
    if (card == nullptr) continue;
    Maps& map = _Maps[k];
    const int id = static_cast<int>(k);
    map.button = card->GetComponent<platform::Button>();
    if (attach && map.button != nullptr) map.button->onClick.AddListener([this, id] { Select(id); });
    map.image = platform::ChildComponent<platform::Image>(*card, {0});
    map.locked = card->GetChild(1);
    map.trial = card->GetChild(2);
    SetShown(map.trial, k < ShopControl::ins->_InforMaps.size() && ShopControl::ins->_InforMaps[k].trial);
  }
  UpdateMaps();
}

void MapsUI::UpdateMaps() {
  for (std::size_t k = 0; k < _Maps.size(); ++k) {
    const int m = ShopControl::ins->MapOwned(static_cast<int>(k));
    SetShown(_Maps[k].locked, m == ShopControl::kLocked);
    SetShown(_Maps[k].trial, m == ShopControl::kOnTrial);
  }
}

void MapsUI::Select(int _id) {
  if (ShopControl::ins->MapOwned(_id) != ShopControl::kLocked) {
    if (LevelScreen::link != nullptr) LevelScreen::link->PlayMap(_id);
    Close();
    return;
  }
  platform::Event<> trial = EventOf([this, _id] {
    ShopControl::ins->TrialMap(_id);
    UpdateMaps();
    Select(_id);
    if (DailyMission::ins != nullptr) DailyMission::ins->UpdateMission(kAdMission, 1.0f);
    LogEvent(MapEventName(kTrialMapEvent, _id));
  });
  const int price = ShopControl::ins->_Maps[At(_id)].price;
  if (MoneyFX::ins->CheckGold(price)) {
    Popup::ins->BuyItem(EventOf([this, _id] { Buy(_id); }), price, trial, 0);
  } else {
    Popup::ins->NotEnoughMoney(EventOf([this] {
      ShopControl::ins->OpenShop(kGoldPage);
      Close();
    }), price, trial, 0);
  }
}

void MapsUI::Buy(int id) {
  // The map is granted only once the gold is taken, and saved before it starts.
  MoneyFX::ins->UseGold(EventOf([this, id] {
    ShopControl& shop = *ShopControl::ins;
    shop._InforMaps[At(id)].owned = true;
    shop.SaveJsonMaps();
    SetShown(shop._Maps[At(id)].locked, false);
    shop.UpdateMaps();
    UpdateMaps();
    Select(id);
    if (Achievement::ins != nullptr) Achievement::ins->UpdateAchie(kBoughtAchievement, 1.0f);
    Close();
  }), ShopControl::ins->_Maps[At(id)].price);
}

void MapsUI::Open() { SetShown(GetGameObject().GetChild(0), true); }

void MapsUI::Close() { SetShown(GetGameObject().GetChild(0), false); }

}  // namespace progress
