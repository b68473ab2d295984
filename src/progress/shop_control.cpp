/*
 * Keeps the shop's trap and map records, their two save files and the shop window in step.
 * SetupALL loads both files, finds the widgets by child position, attaches the click handlers on
 * its first run and repaints the cards from the records. A press on a card that can still be
 * bought goes to OfferPurchase, which calls back into GrantTrap or GrantMap and then the bought
 * handler, or into the trial handler. The trial paths must save before they call SetupALL, because
 * it loads the files again.
 */
#include "progress/shop_control.hpp"

#include <algorithm>

#include "platform/core/child_index.hpp"
#include "platform/core/event.hpp"
#include "platform/core/saturating.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/json_save_file.hpp"
#include "progress/level_screen.hpp"
#include "progress/maps_ui.hpp"
#include "progress/money_fx.hpp"
#include "progress/purchase_offer.hpp"
#include "progress/shop_analytics.hpp"
#include "progress/tally.hpp"
#include "progress/trap_bar_view.hpp"
#include "services/mediation_bridge.hpp"
#include "settings/rate_game.hpp"

namespace progress {
namespace {

using platform::GameObject;

constexpr const char* kTrapsSuffix = ".json";
constexpr const char* kMapsSuffix = " Maps.json";
constexpr int kGoldPage = 2;
constexpr int kOfferCoins = 15;

// A negative index turns into a huge value here, so a test such as At(i) < size() rejects it,
// while plain indexing with it would run out of bounds.
std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Accepts null, so a widget that was not found in the tree can stay null in the records and every
// refresh simply passes over it.
void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void SetShown(platform::Text* label, bool shown) {
  if (label != nullptr) label->GetGameObject().SetActive(shown);
}

void SetLabel(platform::Text* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

/// Attaches `action` to the click of `button` when `attach` (the first set-up only).
void OnClick(platform::Button* button, bool attach, std::function<void()> action) {
  if (attach && button != nullptr) button->onClick.AddListener(std::move(action));
}

}  // namespace

// Trial uses are looked at before ownership: a trap with owned true and remaining 3 answers
// kOnTrial, which is why GrantTrap sets the uses to zero. An index without a record answers
// kLocked.
Usability ShopControl::TrapCanUse(int _type, int _id) const {
  if (_type < 0 || At(_type) >= _Infor.size()) return Usability::kLocked;
  const Infor& r = _Infor[At(_type)];
  if (_id < 0 || At(_id) >= r.owned.size() || At(_id) >= r.remaining.size()) return Usability::kLocked;
  if (r.remaining[At(_id)] > 0) return Usability::kOnTrial;
  return r.owned[At(_id)] ? Usability::kOwned : Usability::kLocked;
}

// The trial flag wins over ownership, so a bought map whose trial flag is still set answers
// kOnTrial until TrialEnd clears it.
Usability ShopControl::MapOwned(int _id) const {
  if (_id < 0 || At(_id) >= _InforMaps.size()) return Usability::kLocked;
  const InforMaps& r = _InforMaps[At(_id)];
  if (r.trial) return Usability::kOnTrial;
  return r.owned ? Usability::kOwned : Usability::kLocked;
}

// Both indexes must be valid, as nothing is checked here. The save at the end runs even when the
// trap is owned and no use was spent.
void ShopControl::UseTrialTrap(int _type, int _id) {
  Infor& r = _Infor[At(_type)];
  TrapBarView* bar = TrapBarView::link;
  const std::size_t id = At(_id);
  // A use with no trial left spends nothing: the count never goes below zero.
  if (!r.owned[id] && r.remaining[id] > 0) {
    r.remaining[id] -= 1;
    Traps& cards = _Traps[At(_type)];
    SetLabel(cards.trialText[id], std::to_string(r.remaining[id]));
    SetShown(cards.trialText[id], true);
    if (bar != nullptr) bar->ShowTrialCount(_type, _id, r.remaining[id], true);
    // The last use turns the card back into a locked one: going from 1 to 0 writes "0" to the
    // label above, then hides it and brings the lock back.
    if (r.remaining[id] == 0) {
      SetShown(cards.trialText[id], false);
      SetShown(cards.locked[id], true);
      if (bar != nullptr) bar->MarkSpent(_type, _id);
    }
  }
  if (bar != nullptr) bar->UpdateTraps();
  SaveJson();
}

void ShopControl::TrialTrap(int _type, int _id) {
  Infor& r = _Infor[At(_type)];
  const std::size_t id = At(_id);
  // A new trial adds to the uses left: 2 left and a trialNumber of 3 make 5. The sum stops at the
  // largest int instead of wrapping to a negative count.
  r.remaining[id] = platform::SaturatingAdd(r.remaining[id], r.trialNumber[id]);
  SetLabel(_Traps[At(_type)].trialText[id], std::to_string(r.remaining[id]));
  SetShown(_Traps[At(_type)].trialText[id], true);
  if (TrapBarView::link != nullptr) TrapBarView::link->ShowTrialCount(_type, _id, r.remaining[id], true);
  // Must come before SetupALL, which loads the file again and would otherwise work from a record
  // without the new uses.
  SaveJson();
  SetupALL();
}

bool ShopControl::GrantTrap(int _type, int _id) {
  Infor& r = _Infor[At(_type)];
  // The whole record is copied because two fields change below; a failed save puts back both the
  // owned flag and the trial uses.
  const Infor before = r;
  r.owned[At(_id)] = true;
  r.remaining[At(_id)] = 0;
  // On disk before any gold is taken or any card shows the trap as bought.
  if (!JsonSaveFile<Infor>(*GetWorld().GetSystem<platform::Storage>(), FileName(kTrapsSuffix)).SaveNow(_Infor)) {
    r = before;
    return false;
  }
  SetShown(_Traps[At(_type)].locked[At(_id)], false);
  return true;
}

// Expects a map that is not owned yet, since a failed save resets the flag to false rather than to
// a remembered value. ChooseMap keeps to this by offering only locked maps.
bool ShopControl::GrantMap(int _id) {
  _InforMaps[At(_id)].owned = true;
  if (!JsonSaveFile<InforMaps>(*GetWorld().GetSystem<platform::Storage>(), FileName(kMapsSuffix)).SaveNow(_InforMaps)) {
    _InforMaps[At(_id)].owned = false;
    return false;
  }
  SetShown(_Maps[At(_id)].locked, false);
  return true;
}

void ShopControl::TrialMap(int _id) {
  _InforMaps[At(_id)].trial = true;
  SaveJsonMaps();
  SetupALL();
}

void ShopControl::TrialEnd() {
  // The day's first start ends the trials before anything has read the file: without reading
  // it first, the starting records would be saved over the maps the player bought.
  LoadJsonMaps();
  // Only the trial flag is cleared; a bought map stays owned.
  for (InforMaps& map : _InforMaps) map.trial = false;
  SaveJsonMaps();
  SetupALL();
}

// The object's name is part of the file name, so renaming the shop object makes it look for
// different save files.
std::string ShopControl::FileName(const char* suffix) const { return GetGameObject().GetName() + suffix; }

// GrantTrap calls SaveNow instead, because it needs to know whether the write succeeded before it
// reports the trap as granted.
void ShopControl::SaveJson() {
  JsonSaveFile<Infor>(*GetWorld().GetSystem<platform::Storage>(), FileName(kTrapsSuffix)).Save(_Infor);
}

void ShopControl::SaveJsonMaps() {
  JsonSaveFile<InforMaps>(*GetWorld().GetSystem<platform::Storage>(), FileName(kMapsSuffix)).Save(_InforMaps);
}

void ShopControl::LoadJson() {
  JsonSaveFile<Infor>(*GetWorld().GetSystem<platform::Storage>(), FileName(kTrapsSuffix)).Load(_Infor, _TempInfor);
}

void ShopControl::LoadJsonMaps() {
  JsonSaveFile<InforMaps>(*GetWorld().GetSystem<platform::Storage>(), FileName(kMapsSuffix))
      .Load(_InforMaps, _TempInforMaps);
}

GameObject* ShopControl::Page(int id) const {
  return platform::ChildAt(GetGameObject(), {0, 0, At(id)});
}

void ShopControl::SetupALL() {
  LoadJson();
  LoadJsonMaps();
  // Handlers go on during the first set-up only. AddListener adds to those already there, so
  // attaching again on each later SetupALL would make one click run its action several times.
  const bool attach = !m_handlersAttached;
  m_handlersAttached = true;
  if (GameObject* page = Page(0)) BuildTrapsPage(*page, attach);
  for (std::size_t k = 0; k < _ShopButtons.size(); ++k) {
    OnClick(_ShopButtons[k], attach, [this, k] { OpenShop(static_cast<int>(k)); });
  }
  if (GameObject* page = Page(kGoldPage)) BuildGoldPage(*page, attach);
  if (GameObject* page = Page(1)) BuildMapsPage(*page, attach);
  if (TrapBarView::link != nullptr) TrapBarView::link->SetupALL();
  if (MapsUI::ins != nullptr) MapsUI::ins->SetupALL();
  // Comes after the page builders, which have just replaced the widget pointers and hidden the
  // trial labels; this pass shows the labels again for traps with uses left.
  UpdateTraps();
  UpdateMaps();
}

// Finds each family's widgets again and sets their first state. The number of cards follows the
// price list, so a family's record needs at least as many owned and remaining entries as it has
// prices.
void ShopControl::BuildTrapsPage(GameObject& page, bool attach) {
  for (std::size_t i = 0; i < _Traps.size() && i < _Infor.size(); ++i) {
    Traps& family = _Traps[i];
    const Infor& record = _Infor[i];
    const int type = static_cast<int>(i);
    family.type = platform::ChildComponent<platform::Button>(page, {1, i});
    OnClick(family.type, attach, [this, type] { SelectTrapType(type); });
    const std::size_t n = family.price.size();
    // Every slot starts as null, so a card missing from the tree leaves null pointers at its index
    // and the other cards keep theirs.
    family.button.assign(n, nullptr);
    family.locked.assign(n, nullptr);
    family.priceText.assign(n, nullptr);
    family.trialText.assign(n, nullptr);
    for (std::size_t k = 0; k < n; ++k) {
      GameObject* card = platform::ChildAt(page, {2, i, k});
      if (card == nullptr) continue;
      const int id = static_cast<int>(k);
      family.button[k] = card->GetComponent<platform::Button>();
      OnClick(family.button[k], attach, [this, type, id] { ChooseTrap(type, id); });
      family.locked[k] = card->GetChild(1);
      family.priceText[k] = platform::ChildComponent<platform::Text>(*card, {3});
      SetLabel(family.priceText[k], std::to_string(family.price[k]));
      if (record.owned[k]) {
        SetShown(family.locked[k], false);
        SetShown(family.priceText[k], false);
      }
      // Runs after the owned test and overrides it, so a card with trial uses left shows its
      // price, as it does in UpdateTraps.
      if (record.remaining[k] > 0) {
        SetShown(family.locked[k], false);
        SetShown(family.priceText[k], true);
      }
      family.trialText[k] = platform::ChildComponent<platform::Text>(*card, {2});
      SetShown(family.trialText[k], false);
    }
  }
}

void ShopControl::BuildGoldPage(GameObject& page, bool attach) {
  // The shorter list decides: 4 offers in the tree with 3 amounts give 3 working offers. It also
  // keeps k below the child count, so the dereference below has a child to refer to.
  const std::size_t n = std::min(page.GetChildCount(), _GoldAmout.size());
  _BuyButtons.assign(n, nullptr);
  _GoldText.assign(n, nullptr);
  _GoldImage.assign(n, nullptr);
  for (std::size_t k = 0; k < n; ++k) {
    GameObject& offer = *page.GetChild(k);
    _BuyButtons[k] = platform::ChildComponent<platform::Button>(offer, {3});
    OnClick(_BuyButtons[k], attach, [this, k] { BuyGold(static_cast<int>(k)); });
    _GoldText[k] = platform::ChildComponent<platform::Text>(offer, {2});
    SetLabel(_GoldText[k], "+" + std::to_string(_GoldAmout[k]));
    _GoldImage[k] = offer.GetChild(1);
  }
}

void ShopControl::BuildMapsPage(GameObject& page, bool attach) {
  for (std::size_t k = 0; k < _Maps.size() && k < _InforMaps.size(); ++k) {
    Maps& map = _Maps[k];
    GameObject* card = page.GetChild(k);
    if (card == nullptr) continue;
    const int id = static_cast<int>(k);
    map.button = card->GetComponent<platform::Button>();
    OnClick(map.button, attach, [this, id] { ChooseMap(id); });
    map.locked = card->GetChild(1);
    SetShown(map.locked, MapOwned(id) == Usability::kLocked);
    // The price label hangs under the lock, so hiding the lock hides the price too, and without a
    // lock there is no label to look for.
    map.priceText = map.locked != nullptr ? platform::ChildComponent<platform::Text>(*map.locked, {1}) : nullptr;
    SetLabel(map.priceText, std::to_string(map.price));
    map.trial = card->GetChild(2);
    SetShown(map.trial, _InforMaps[k].trial);
  }
}

// Walks the arrays sized by BuildTrapsPage. A locked card's trial label is left as it is, because
// BuildTrapsPage and UseTrialTrap have already hidden it.
void ShopControl::UpdateTraps() {
  for (std::size_t i = 0; i < _Traps.size(); ++i) {
    Traps& family = _Traps[i];
    for (std::size_t k = 0; k < family.locked.size(); ++k) {
      const Usability r = TrapCanUse(static_cast<int>(i), static_cast<int>(k));
      SetShown(family.locked[k], r == Usability::kLocked);
      SetShown(family.priceText[k], r != Usability::kOwned);
      if (r == Usability::kOwned) SetShown(family.trialText[k], false);
      if (r == Usability::kOnTrial) {
        // Reading the record directly is within bounds, as TrapCanUse answers kOnTrial only after
        // checking both indexes.
        SetLabel(family.trialText[k], std::to_string(_Infor[i].remaining[k]));
        SetShown(family.trialText[k], true);
      }
    }
  }
}

void ShopControl::UpdateMaps() {
  for (std::size_t k = 0; k < _Maps.size(); ++k) {
    const Usability m = MapOwned(static_cast<int>(k));
    SetShown(_Maps[k].locked, m == Usability::kLocked);
    SetShown(_Maps[k].trial, m == Usability::kOnTrial);
  }
}

void ShopControl::ChooseTrap(int _type, int _id) {
  // Tests ownership rather than TrapCanUse, so a trap on trial can still be bought or given more
  // trial uses.
  if (_Infor[At(_type)].owned[At(_id)]) return;
  OfferPurchase(Goods::Trap(_type, _id), {.bought = [this, _type, _id] { ShowTrapBought(_type, _id); },
                                          .trial = [this, _type, _id] { GrantTrapTrial(_type, _id); }});
}

void ShopControl::GrantTrapTrial(int type, int id) {
  // The uses are added first, so the trap bar and the level screen are told about the trap once it
  // is usable.
  TrialTrap(type, id);
  if (TrapBarView::link != nullptr) TrapBarView::link->UpdateTraps();
  if (LevelScreen::link != nullptr) LevelScreen::link->ArmInLevel(type, id);
  Tally::VideoRewardEarned();
  LogEvent(TrialTrapEventName(type, id));
}

// Runs after GrantTrap has saved the record and the gold has been taken, so it changes only what
// is displayed and counted and saves no record itself.
void ShopControl::ShowTrapBought(int type, int id) {
  Traps& cards = _Traps[At(type)];
  SetShown(cards.priceText[At(id)], false);
  SetShown(cards.trialText[At(id)], false);
  UpdateTraps();
  if (TrapBarView* bar = TrapBarView::link) {
    bar->ShowTrialCount(type, id, 0, false);
    bar->UpdateTraps();
  }
  if (LevelScreen::link != nullptr) LevelScreen::link->ArmInLevel(type, id);
  Tally::Bought(AchievementId::kTrapsAndMapsOwned);
  if (settings::RateGame::ins != nullptr) settings::RateGame::ins->Show();
}

void ShopControl::ChooseMap(int _id) {
  // Unlike a trap, a map on trial gets no offer: any answer but kLocked ends here.
  if (MapOwned(_id) != Usability::kLocked) return;
  OfferPurchase(Goods::Map(_id), {.bought = [this] { ShowMapBought(); }, .trial = [this, _id] { GrantMapTrial(_id); }});
}

void ShopControl::GrantMapTrial(int id) {
  TrialMap(id);
  if (MapsUI::ins != nullptr) MapsUI::ins->UpdateMaps();
  Tally::VideoRewardEarned();
  LogEvent(MapEventName(kTrialMapEvent, id));
}

// GrantMap has already hidden the lock on the shop's card, so only the map list needs a refresh.
void ShopControl::ShowMapBought() {
  if (MapsUI::ins != nullptr) MapsUI::ins->UpdateMaps();
  Tally::Bought(AchievementId::kMapsBought);
}

void ShopControl::BuyGold(int _id) {
  if (services::MediationBridge::instance != nullptr) {
    // Gold is paid inside the callback, not on the press. The callback looks up the offer by index
    // when it runs, so it uses the pointers of the latest BuildGoldPage.
    services::MediationBridge::instance->ShowRewarAdsMediation(platform::EventOf([this, _id] {
      MoneyFX::ins->GoldFX(MoneyFX::PointOf(*_GoldImage[At(_id)]), {}, _GoldAmout[At(_id)], kOfferCoins);
      Tally::VideoRewardEarned();
    }), {});
  }
  // Counts the press itself, so it is logged even when there is no bridge to show an
  // advertisement.
  LogEvent(kGoldOfferEvent);
}

void ShopControl::OpenShop(int _id) {
  SetShown(GetGameObject().GetChild(0), true);
  // Everything is hidden first so that one page and one highlight remain. The loop counts tabs, so
  // a page with no entry in _ShopButtons is not hidden here.
  for (std::size_t k = 0; k < _ShopButtons.size(); ++k) {
    if (_ShopButtons[k] != nullptr) SetShown(_ShopButtons[k]->GetGameObject().GetChild(1), false);
    SetShown(Page(static_cast<int>(k)), false);
  }
  if (At(_id) < _ShopButtons.size() && _ShopButtons[At(_id)] != nullptr) {
    SetShown(_ShopButtons[At(_id)]->GetGameObject().GetChild(1), true);
  }
  SetShown(Page(_id), true);
  // The banner would cover the window's lower edge.
  if (services::MediationBridge::instance != nullptr) services::MediationBridge::instance->HiddenBanner();
}

// Brings back the banner that OpenShop hid, so the two calls belong together.
void ShopControl::CloseShop() {
  SetShown(GetGameObject().GetChild(0), false);
  if (services::MediationBridge::instance != nullptr) services::MediationBridge::instance->ShowBanner();
}

// Works like OpenShop one level down: all highlights and panels go off, then the chosen family's
// come on. Without a traps page nothing changes.
void ShopControl::SelectTrapType(int _type) {
  GameObject* page = Page(0);
  if (page == nullptr) return;
  for (std::size_t k = 0; k < _Traps.size(); ++k) {
    if (_Traps[k].type != nullptr) SetShown(_Traps[k].type->GetGameObject().GetChild(1), false);
    SetShown(platform::ChildAt(*page, {2, k}), false);
  }
  if (At(_type) < _Traps.size() && _Traps[At(_type)].type != nullptr) {
    SetShown(_Traps[At(_type)].type->GetGameObject().GetChild(1), true);
  }
  SetShown(platform::ChildAt(*page, {2, At(_type)}), true);
}

void ShopControl::OnUpdate() {
  for (GameObject* glow : _AllGlows) {
    // The angle is added once per update and not scaled by elapsed time: a speed of 2 turns a glow
    // 120 degrees in 60 updates, whatever the frame rate.
    if (glow != nullptr) glow->Rotate({0.0f, 0.0f, _GlowRotateSpeed});
  }
}

}  // namespace progress
