/*
 * Keeps one record per trap family and uses it to open panels, arm a trap, and draw locks, trial
 * counts and cooldown overlays. Awake builds the records from the UI tree; SetupALL rebuilds them
 * and attaches the button handlers, which lead through SelectType and Select to an armed trap or a
 * purchase offer. Lock and trial state is read from the shop, while armed flags and cooldown
 * starts live in _UI, indexed by family and then by trap id. Registered traps are held apart from
 * these records, in a list sorted by reset order.
 */
#include "traps/select_trap.hpp"

#include <algorithm>

#include "base/pref_keys.hpp"
#include "platform/core/child_index.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/purchase_offer.hpp"
#include "progress/shop_analytics.hpp"
#include "progress/shop_control.hpp"
#include "progress/tally.hpp"
#include "settings/rate_game.hpp"
#include "traps/trap_frame.hpp"
#include "traps/trap_names.hpp"

namespace traps {
namespace {

using platform::GameObject;
using progress::ShopControl;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Accepts null because the UI tree may lack a tab, highlight or panel.
void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// A trap on trial counts as usable; only kLocked is refused.
bool Usable(int type, int id) { return ShopControl::ins->TrapCanUse(type, id) != progress::Usability::kLocked; }

}  // namespace

void SelectTrap::Awake() {
  BuildRecords();
  city::MapTraps::Answer();
  progress::TrapBarView::Answer();
}

void SelectTrap::Destroyed() {
  city::MapTraps::Leave();
  progress::TrapBarView::Leave();
}

// SelectType does nothing when family 0 is already open, and may arm a later trap when the first
// is locked, so trap (0, 0) is then selected by name.
void SelectTrap::ArmFirstTrap() {
  SelectType(0);
  Select(0, 0);
}

void SelectTrap::ShowTrialCount(int type, int id, int uses, bool shown) {
  platform::Text* label = _UI[At(type)].trialText[At(id)];
  if (label == nullptr) return;
  if (shown) label->SetText(std::to_string(uses));
  label->GetGameObject().SetActive(shown);
}

void SelectTrap::MarkSpent(int type, int id) {
  SelectUI& ui = _UI[At(type)];
  if (ui.trialText[At(id)] != nullptr) ui.trialText[At(id)]->GetGameObject().SetActive(false);
  SetShown(ui.locked[At(id)], true);
  SetShown(ui.selectTrap[At(id)], false);
}

// Keeps m_traps sorted by ResetOrderOf. With orders 1 and 4 held, a trap of order 3 goes in before
// the 4; if the entry found has the same name, it is replaced instead.
void SelectTrap::Register(TrapFrame& trap) {
  const std::size_t order = ResetOrderOf(trap.GetTrapName());
  const auto later = std::find_if(m_traps.begin(), m_traps.end(),
                                  [order](const TrapFrame* other) { return ResetOrderOf(other->GetTrapName()) >= order; });
  if (later != m_traps.end() && (*later)->GetTrapName() == trap.GetTrapName()) {
    *later = &trap;
  } else {
    m_traps.insert(later, &trap);
  }
}

// Matches by address: a trap whose place was taken by a later one of the same name is no longer
// listed, so dropping it leaves the newcomer in.
void SelectTrap::Unregister(const TrapFrame& trap) { std::erase(m_traps, &trap); }

void SelectTrap::ResetTraps() {
  // A reset may not register or drop traps; the walk runs over a copy all the same.
  for (TrapFrame* trap : std::vector<TrapFrame*>(m_traps)) trap->ResetALL();
}

// Resizes the per-trap lists to the number of buttons in the panel, which also disarms every trap.
// The cooldown and resetEvent lists are left alone because their contents do not come from the UI
// tree. A missing tab or panel gives a family with zero traps.
void SelectTrap::BuildRecords() {
  const GameObject* tabs = GetGameObject().GetChild(0);
  for (std::size_t i = 0; i < _UI.size(); ++i) {
    SelectUI& ui = _UI[i];
    GameObject* tab = tabs != nullptr ? tabs->GetChild(i) : nullptr;
    ui.type = tab;
    ui.selectType = tab != nullptr ? tab->GetChild(1) : nullptr;
    ui.trapsType = tab != nullptr ? tab->GetChild(2) : nullptr;
    SetShown(ui.selectType, false);
    SetShown(ui.trapsType, false);
    const std::size_t n = ui.trapsType != nullptr ? ui.trapsType->GetChildCount() : 0;
    ui.traps.assign(n, nullptr);
    ui.active.assign(n, false);
    ui.locked.assign(n, nullptr);
    ui.selectTrap.assign(n, nullptr);
    ui.cooldownImage.assign(n, nullptr);
    ui.cooldownStart.assign(n, 0.0f);
    ui.trialText.assign(n, nullptr);
    for (std::size_t k = 0; k < n; ++k) {
      GameObject* button = ui.trapsType->GetChild(k);
      ui.traps[k] = button;
      ui.selectTrap[k] = button->GetChild(1);
      ui.locked[k] = button->GetChild(2);
      ui.cooldownImage[k] = platform::ChildComponent<platform::Image>(*button, {3});
      ui.trialText[k] = platform::ChildComponent<platform::Text>(*button, {4});
      SetShown(ui.selectTrap[k], false);
      if (ui.cooldownImage[k] != nullptr) ui.cooldownImage[k]->GetGameObject().SetActive(false);
      if (ui.trialText[k] != nullptr) ui.trialText[k]->GetGameObject().SetActive(false);
    }
  }
}

void SelectTrap::SetupALL() {
  BuildRecords();
  // A second set-up must not add the listeners again, or one press would run its handler twice.
  // The handlers capture indexes rather than objects, so they still fit after the records are
  // rebuilt.
  if (!m_handlersAttached) {
    m_handlersAttached = true;
    for (std::size_t i = 0; i < _UI.size(); ++i) {
      const int type = static_cast<int>(i);
      if (auto* tab = _UI[i].type != nullptr ? _UI[i].type->GetComponent<platform::Button>() : nullptr) {
        tab->onClick.AddListener([this, type] { SelectType(type); });
      }
      for (std::size_t k = 0; k < _UI[i].traps.size(); ++k) {
        const int id = static_cast<int>(k);
        if (auto* button = _UI[i].traps[k]->GetComponent<platform::Button>()) {
          button->onClick.AddListener([this, type, id] { Select(type, id); });
        }
      }
    }
  }
  UpdateTraps();
}

void SelectTrap::UpdateTraps() {
  for (std::size_t i = 0; i < _UI.size(); ++i) {
    SelectUI& ui = _UI[i];
    for (std::size_t k = 0; k < ui.traps.size(); ++k) {
      const progress::Usability r = ShopControl::ins->TrapCanUse(static_cast<int>(i), static_cast<int>(k));
      SetShown(ui.locked[k], r == progress::Usability::kLocked);
      // Shows the label of a trap on trial but does not hide the others, which is why ShowBought
      // hides its label before calling this.
      if (r == progress::Usability::kOnTrial && ui.trialText[k] != nullptr) {
        ui.trialText[k]->SetText(std::to_string(ShopControl::ins->_Infor[i].remaining[k]));
        ui.trialText[k]->GetGameObject().SetActive(true);
      }
    }
  }
}

void SelectTrap::SelectType(int _id) {
  SelectUI& family = _UI[At(_id)];
  // Pressing the tab of the open family keeps the armed trap as it is.
  if (family.selectType != nullptr && family.selectType->IsActiveSelf()) return;
  for (SelectUI& ui : _UI) {
    SetShown(ui.selectType, false);
    SetShown(ui.trapsType, false);
  }
  SetShown(family.selectType, true);
  SetShown(family.trapsType, true);
  // If every trap in the family is locked, the panel still opens, but Select is not called: no
  // purchase prompt appears and the trap armed before stays armed.
  for (std::size_t k = 0; k < family.traps.size(); ++k) {
    if (Usable(_id, static_cast<int>(k))) {
      Select(_id, static_cast<int>(k));
      return;
    }
  }
}

void SelectTrap::Select(int _type, int _id) {
  // Returns before DontSelectTrap, so pressing a locked trap leaves the current one armed while
  // the offer is up.
  if (!Usable(_type, _id)) {
    OfferTrap(_type, _id);
    return;
  }
  DontSelectTrap();
  SelectUI& ui = _UI[At(_type)];
  SetShown(ui.selectTrap[At(_id)], true);
  ui.active[At(_id)] = true;
  ShowHintOnce(_type, _id);
}

void SelectTrap::ShowHintOnce(int type, int id) {
  std::size_t n = 0;
  while (n < _TutorialType.size() && _TutorialType[n] != type) ++n;
  if (n == _TutorialType.size() || n >= _TutorialID.size() || _TutorialID[n] != id) return;
  platform::Preferences& prefs = GetWorld().GetSystem<platform::Storage>()->GetPreferences();
  const std::string key = base::keys::TutorialFirstUse(type, id);
  if (prefs.GetInt(key) != 0) return;
  // Stored before the hint shows, so the next pick of this trap stops at the test above.
  prefs.SetInt(key, 1);
  SetShown(_Tutorial, true);
  StartSequence(TutorialOff());
}

platform::Sequence SelectTrap::TutorialOff() {
  co_await platform::Wait(__TutorialTimeOff);
  SetShown(_Tutorial, false);
}

void SelectTrap::OfferTrap(int type, int id) {
  // The callbacks hold the indexes by value because they may run after this method has returned.
  progress::OfferPurchase(progress::Goods::Trap(type, id), {.bought = [this, type, id] { ShowBought(type, id); },
                                                            .trial = [this, type, id] { GrantTrial(type, id); }});
}

void SelectTrap::GrantTrial(int type, int id) {
  ShopControl& shop = *ShopControl::ins;
  // Has to come first: until the shop grants the trial, Select would find the trap locked and open
  // the offer again.
  shop.TrialTrap(type, id);
  UpdateTraps();
  SelectType(type);
  // SelectType arms the family's first usable trap, or nothing if the family is already open, so
  // the granted trap needs its own Select.
  Select(type, id);
  // TrialTrap already added the uses; the count shown is what the trap now holds.
  const std::string uses = std::to_string(shop._Infor[At(type)].remaining[At(id)]);
  for (platform::Text* label : {shop._Traps[At(type)].trialText[At(id)], _UI[At(type)].trialText[At(id)]}) {
    if (label == nullptr) continue;
    label->SetText(uses);
    label->GetGameObject().SetActive(true);
  }
  progress::Tally::VideoRewardEarned();
  progress::LogEvent(progress::TrialTrapEventName(type, id));
}

void SelectTrap::ShowBought(int type, int id) {
  if (platform::Text* label = _UI[At(type)].trialText[At(id)]) label->GetGameObject().SetActive(false);
  UpdateTraps();
  ShopControl::ins->UpdateTraps();
  SelectType(type);
  Select(type, id);
  progress::Tally::Bought(progress::AchievementId::kTrapsAndMapsOwned);
  if (settings::RateGame::ins != nullptr) settings::RateGame::ins->Show();
}

void SelectTrap::DontSelectTrap() {
  for (std::size_t i = 0; i < _UI.size() && i < kFamilies; ++i) {
    SelectUI& ui = _UI[i];
    for (std::size_t k = 0; k < ui.traps.size(); ++k) {
      ui.active[k] = false;
      SetShown(ui.selectTrap[k], false);
    }
  }
}

void SelectTrap::ResetBar(bool showTabs) {
  for (SelectUI& ui : _UI) {
    SetShown(ui.type, showTabs);
    // Walks the reset events, whose number may differ from that of the buttons: with 4 events and
    // 3 buttons, entry 3 is still invoked but has no marks to clear.
    for (std::size_t k = 0; k < ui.resetEvent.size(); ++k) {
      SetShown(ui.selectType, false);
      SetShown(ui.trapsType, false);
      ui.resetEvent[k].Invoke();
      if (k >= ui.traps.size()) continue;
      if (ui.cooldownImage[k] != nullptr) {
        ui.cooldownImage[k]->GetGameObject().SetActive(false);
        ui.cooldownImage[k]->SetFillAmount(1.0f);
      }
      ui.active[k] = false;
      SetShown(ui.selectTrap[k], false);
    }
  }
}

void SelectTrap::ResetALL() {
  ResetBar(true);
  UpdateTraps();
  // Trap (0, 0) is armed directly below instead of through Select, so this path raises neither a
  // purchase prompt nor a first-use hint. Its lock is hidden last because UpdateTraps may just
  // have shown it.
  if (_UI.empty() || _UI[0].traps.empty()) return;
  SelectUI& first = _UI[0];
  SetShown(first.selectType, true);
  SetShown(first.trapsType, true);
  first.active[0] = true;
  SetShown(first.selectTrap[0], true);
  SetShown(first.locked[0], false);
}

void SelectTrap::GoHome() { ResetBar(false); }

void SelectTrap::ExpandHorizons() {
  if (_ExpandHorizons.empty() || _ExpandHorizons[0] == nullptr) return;
  // The first entry's state decides for the whole group, so entries and tabs that differed end up
  // alike.
  const bool shown = !_ExpandHorizons[0]->IsActiveSelf();
  for (GameObject* object : _ExpandHorizons) SetShown(object, shown);
  for (SelectUI& ui : _UI) SetShown(ui.type, shown);
}

void SelectTrap::ActiveControlTrap() {
  // Read once before anything changes: the bar's objects take this value and the control panel
  // takes its opposite.
  const bool controlUp = _ControlTrapUI != nullptr && _ControlTrapUI->IsActiveSelf();
  for (GameObject* object : _ExpandHorizons) SetShown(object, controlUp);
  for (SelectUI& ui : _UI) SetShown(ui.type, controlUp);
  SetShown(_ExpandButton, controlUp);
  SetShown(_ControlTrapUI, !controlUp);
  for (GameObject* control : _ControlTrap) SetShown(control, !controlUp);
  // The steerable traps have no reset event: the swap resets them.
  for (TrapFrame* trap : std::vector<TrapFrame*>(m_traps)) {
    if (!trap->GetUse().resetEvent) trap->ResetALL();
  }
}

void SelectTrap::UseSkill(int skill) {
  for (TrapFrame* trap : std::vector<TrapFrame*>(m_traps)) {
    if (!trap->GetUse().resetEvent) trap->Skill(skill);
  }
}

// The fill is one minus the elapsed share: a 10 second cooldown begun at 100 stands at 0.6 when
// the clock reads 104. The values in cooldownStart must therefore come from the same unscaled
// clock.
void SelectTrap::OnUpdate() {
  // The fill runs in the player's time, as the cooldowns do.
  const auto now = static_cast<float>(GetWorld().GetClock().GetUnscaledTime());
  for (SelectUI& ui : _UI) {
    // The cooldown list is sized by the designer and cooldownImage by the UI tree, so the walk
    // stops at the shorter.
    for (std::size_t k = 0; k < ui.cooldown.size() && k < ui.cooldownImage.size(); ++k) {
      platform::Image* image = ui.cooldownImage[k];
      if (image == nullptr || !image->GetGameObject().IsActiveSelf()) continue;
      // A cooldown of zero has nothing left to run.
      image->SetFillAmount(ui.cooldown[k] > 0.0f ? 1.0f - (now - ui.cooldownStart[k]) / ui.cooldown[k] : 0.0f);
      // Once drained, the overlay is hidden, which takes it out of this loop, and refilled ready
      // for the next cooldown.
      if (image->GetFillAmount() <= 0.0f) {
        image->GetGameObject().SetActive(false);
        image->SetFillAmount(1.0f);
      }
    }
  }
}

}  // namespace traps
