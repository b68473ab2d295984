/*
 * Keeps the achievement counters, shows each one's current tier on its card and pays out collected
 * tiers. Awake loads the records, OnStart builds the cards, and from then on both counting and
 * collecting end in UpdateAchie, which redraws the cards from _Infor and saves. _Achie, _Amount
 * and _Infor are parallel lists sharing one index, so their order must match.
 */
#include "progress/achievement.hpp"

#include "platform/core/child_index.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/money_fx.hpp"
#include "progress/number_text.hpp"
#include "settings/language.hpp"

namespace progress {
namespace {

constexpr int kCoins = 15;
/// First-run counts: traps and maps owned from the start, and maps owned from the start.
constexpr auto kBoughtCounter = static_cast<std::size_t>(AchievementId::kTrapsAndMapsOwned);
constexpr float kBoughtAtFirstRun = 3.0f;
constexpr auto kMapsBoughtCounter = static_cast<std::size_t>(AchievementId::kMapsBought);
constexpr float kMapsBoughtAtFirstRun = 1.0f;

void Show(platform::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// A threshold of zero or less gives a full bar instead of a division by zero.
void Fill(platform::Image* bar, float count, float threshold) {
  if (bar != nullptr) bar->SetFillAmount(threshold > 0.0f ? count / threshold : 1.0f);
}

void Label(platform::Text* text, std::string value) {
  if (text != nullptr) text->SetText(std::move(value));
}

}  // namespace

// Renaming the game object makes it read and write a different save file.
std::string Achievement::GetFileName() const { return GetGameObject().GetName() + ".json"; }

void Achievement::Awake() {
  // Loaded here rather than before the first frame: a count reported by a controller that starts
  // earlier would otherwise save the starting records over the player's file.
  JsonSaveFile<Infor>(*GetWorld().GetSystem<platform::Storage>(), GetFileName())
      .Load(_Infor, _TempInfor, [](std::vector<Infor>& records) {
        if (records.size() > kBoughtCounter) records[kBoughtCounter].amount = kBoughtAtFirstRun;
        if (records.size() > kMapsBoughtCounter) records[kMapsBoughtCounter].amount = kMapsBoughtAtFirstRun;
      });
}

void Achievement::OnStart() {
  Show(_Notice, false);
  // Grows the list to one card per achievement but never shrinks it.
  if (_Achie.size() < _Amount.size()) _Achie.resize(_Amount.size());
  platform::World& world = GetWorld();
  // Every copy is made from card 0 before any card gets its press handler, or the copies would
  // carry card 0's handler too and one press would collect two achievements.
  for (std::size_t k = 1; k < _Achie.size() && _Achie[0].card != nullptr; ++k) {
    _Achie[k].card = &world.Instantiate(*_Achie[0].card, _Content);
  }
  for (std::size_t k = 0; k < _Achie.size(); ++k) {
    Achie& a = _Achie[k];
    if (a.card == nullptr) {
      platform::Log::Error("achievements: no card " + std::to_string(k));
      continue;
    }
    // The parts are found by child position, {1, 0} being child 0 of child 1, so reordering the
    // card's children in the design breaks these lookups. A part that isn't found stays null,
    // which Show, Fill and Label accept.
    const platform::GameObject& card = *a.card;
    a.complete = platform::ChildAt(card, {0});
    a.icon = platform::ChildComponent<platform::Image>(card, {1, 0});
    a.requestText = platform::ChildComponent<platform::Text>(card, {2});
    a.progress = platform::ChildComponent<platform::Image>(card, {3, 0});
    a.progressText = platform::ChildComponent<platform::Text>(card, {4});
    a.money = platform::ChildAt(card, {5});
    a.moneyText = platform::ChildComponent<platform::Text>(card, {5, 0});
    a.allDone = platform::ChildAt(card, {6});
    a.notice = platform::ChildAt(card, {7});
    if (a.complete != nullptr) {
      if (auto* button = a.complete->GetComponent<platform::Button>()) {
        // Captures the index rather than the reference `a`, which would dangle if _Achie were ever
        // resized.
        button->onClick.AddListener([this, k] { ClaimReward(static_cast<int>(k)); });
      }
    }
    Show(a.notice, false);
    if (a.icon != nullptr && k < _IconName.size()) {
      a.icon->SetTexture(world.GetResources().LoadAsset<platform::Texture>("Achievement Icon/" + _IconName[k]));
    }
    if (k < _Request.size() && a.requestText != nullptr) settings::SayOn(*a.requestText, _Request[k]);
  }
  // Adding 0 to counter 0 changes no count; the call is made for its refresh and save.
  UpdateAchie(0, 0.0f);
}

// Walks the tiers upwards and stops at the first one that is either not reached or not collected.
// With thresholds 10 and 50, a count of 12 and tier 0 collected, the first pass falls through and
// the second shows 12 of 50. The tier count is the shortest of the three lists, so a short saved
// record is never read past its end.
void Achievement::Refresh(std::size_t k) {
  Achie& a = _Achie[k];
  const float c = _Infor[k].amount;
  const std::vector<float>& t = _Amount[k].amount;
  const std::vector<int>& m = _Amount[k].money;
  const std::size_t tiers = std::min({t.size(), m.size(), _Infor[k].claimed.size()});
  for (std::size_t j = 0; j < tiers; ++j) {
    if (c < t[j]) {
      Show(a.complete, false);
      Show(a.allDone, false);
      Show(a.money, true);
      Show(a.notice, false);
      Fill(a.progress, c, t[j]);
      Label(a.progressText, CountOf(c, t[j]));
      Label(a.moneyText, std::to_string(m[j]));
      return;
    }
    if (!_Infor[k].claimed[j]) {
      Show(a.complete, true);
      Show(a.notice, true);
      // Only ever switched on here; UpdateAchie hides the shared badge before the loop, so one
      // waiting card is enough to show it.
      Show(_Notice, true);
      Fill(a.progress, 1.0f, 1.0f);
      Label(a.progressText, CountOf(c, t[j]));
      Label(a.moneyText, std::to_string(m[j]));
      return;
    }
    // Reached only when the last tier is collected too, since lower tiers fall through to the next
    // pass.
    if (j + 1 == tiers) {
      Show(a.complete, true);
      Show(a.allDone, true);
      Show(a.money, false);
      Fill(a.progress, 1.0f, 1.0f);
      Label(a.progressText, CountOf(c, t[j]));
      Show(a.notice, false);
      return;
    }
    // Provisional values for the next tier; the next pass sets the bar and its text again.
    Show(a.complete, false);
    Fill(a.progress, c, t[j + 1]);
    Label(a.progressText, CountOf(c, t[j + 1]));
    Label(a.moneyText, std::to_string(m[j + 1]));
    Show(a.notice, false);
  }
}

// An index outside the records is logged and adds nothing, but the refresh and save still run.
void Achievement::UpdateAchie(int _rank, float _amount) {
  if (_rank >= 0 && static_cast<std::size_t>(_rank) < _Infor.size()) {
    _Infor[static_cast<std::size_t>(_rank)].amount += _amount;
  } else {
    platform::Log::Error("achievements: no counter " + std::to_string(_rank));
  }
  Show(_Notice, false);
  const std::size_t count = std::min({_Achie.size(), _Amount.size(), _Infor.size()});
  for (std::size_t k = 0; k < count; ++k) Refresh(k);
  JsonSaveFile<Infor>(*GetWorld().GetSystem<platform::Storage>(), GetFileName()).Save(_Infor);
}

// Pays one tier per call, the lowest that is reached and not collected. With thresholds 10 and 50
// and a count of 60, the first press pays tier 0 and the second tier 1; a further press pays
// nothing unless a higher tier is reached.
void Achievement::ClaimReward(int _id) {
  if (_id < 0 || static_cast<std::size_t>(_id) >= std::min(_Amount.size(), _Infor.size())) return;
  const auto k = static_cast<std::size_t>(_id);
  Infor& record = _Infor[k];
  const std::size_t tiers = std::min({_Amount[k].amount.size(), _Amount[k].money.size(), record.claimed.size()});
  for (std::size_t j = 0; j < tiers; ++j) {
    if (record.amount < _Amount[k].amount[j] || record.claimed[j]) continue;
    record.claimed[j] = true;
    const Achie& a = _Achie[k];
    const platform::Vec3 from = a.money != nullptr ? MoneyFX::PointOf(*a.money) : platform::Vec3(0.0f);
    MoneyFX::ins->GoldFX(from, {}, _Amount[k].money[j], kCoins);
    // Moves the card on to its next state and writes the claimed flag to the file.
    UpdateAchie(0, 0.0f);
    return;
  }
}

}  // namespace progress
