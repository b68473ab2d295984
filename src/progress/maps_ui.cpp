/*
 * Starts the map behind a pressed card, or offers it for purchase while the shop reports it
 * locked. SetupALL ties each entry of _Maps to the tree child with the same index, so _Maps must
 * have its size and ShopControl must exist before it runs. A purchase or trial made in the prompt
 * comes back through ShowBought or GrantTrial, which refresh the marks and pass through Select
 * again to start the map.
 */
#include "progress/maps_ui.hpp"

#include "platform/core/child_index.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progress/level_screen.hpp"
#include "progress/purchase_offer.hpp"
#include "progress/shop_analytics.hpp"
#include "progress/shop_control.hpp"
#include "progress/tally.hpp"

namespace progress {
namespace {

using platform::GameObject;

void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void MapsUI::SetupALL() {
  // Setup may run again to rebind the cards; a second listener on the same button would make one
  // press call Select twice.
  const bool attach = !m_handlersAttached;
  m_handlersAttached = true;
  const GameObject* cards = platform::ChildAt(GetGameObject(), {0, 0});
  for (std::size_t k = 0; k < _Maps.size(); ++k) {
    GameObject* card = cards != nullptr ? cards->GetChild(k) : nullptr;
    // A missing card leaves its entry's pointers as they were, and SetShown skips null marks.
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
    const Usability m = ShopControl::ins->MapOwned(static_cast<int>(k));
    SetShown(_Maps[k].locked, m == Usability::kLocked);
    SetShown(_Maps[k].trial, m == Usability::kOnTrial);
  }
}

void MapsUI::Select(int _id) {
  // Anything but locked plays, so a map on trial starts like an owned one. The list closes even
  // when no LevelScreen is set.
  if (ShopControl::ins->MapOwned(_id) != Usability::kLocked) {
    if (LevelScreen::link != nullptr) LevelScreen::link->PlayMap(_id);
    Close();
    return;
  }
  OfferPurchase(Goods::Map(_id), {.bought = [this, _id] { ShowBought(_id); },
                                  .trial = [this, _id] { GrantTrial(_id); },
                                  .shortfall = [this] { Close(); }});
}

void MapsUI::GrantTrial(int id) {
  // The trial is recorded before Select asks the shop again; if the map still read as locked,
  // Select would open the prompt anew.
  ShopControl::ins->TrialMap(id);
  UpdateMaps();
  Select(id);
  Tally::VideoRewardEarned();
  LogEvent(MapEventName(kTrialMapEvent, id));
}

void MapsUI::ShowBought(int id) {
  ShopControl::ins->UpdateMaps();
  UpdateMaps();
  Select(id);
  Tally::Bought(AchievementId::kTrapsAndMapsOwned);
  Close();
}

void MapsUI::Open() { SetShown(GetGameObject().GetChild(0), true); }

void MapsUI::Close() { SetShown(GetGameObject().GetChild(0), false); }

}  // namespace progress
