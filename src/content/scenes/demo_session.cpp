/*
 * Plays the game through its own buttons as a chain of coroutines. OnStart starts Play, which
 * awaits one stage after another; the stages await Click or WatchRewardedVideo, so a step begins
 * once the one before it has ended. Buttons are found by path in the scene or through the
 * controllers' `ins` pointers, so those controllers must exist by then. LeaveAndCollect runs once
 * a level and overwrites its figures, which is why the last level's remain.
 */
#include "content/scenes/demo_session.hpp"

#include <string>

#include "base/pref_keys.hpp"
#include "content/scenes/pointer_play.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_point.hpp"
#include "progress/maps_ui.hpp"
#include "progress/popup.hpp"
#include "progress/shop_control.hpp"
#include "progress/usability.hpp"
#include "settings/setting.hpp"
#include "shell/main_ui.hpp"

namespace content {
namespace {

// Seconds for a map load, for a look at a screen, and for the collected coins to land.
constexpr double kSettle = 1.5;
constexpr double kLook = 1.0;
constexpr double kCoinsLand = 4.0;
// A rewarded video is closed this long after it has earned its reward.
constexpr double kPastTheReward = 0.5;
// The tap aims this high up the building.
constexpr float kAimHeight = 8.0f;
// Gold offers watched at most while saving up for the map.
constexpr int kMostOffers = 20;

// `path` leads from a root object down by child names, as in "Canvas/Home UI/Play", and must end
// at an object that carries a Button.
platform::Button& ButtonAt(platform::Scene& scene, const std::string& path) {
  return *scene.Find(path)->GetComponent<platform::Button>();
}

}  // namespace

void DemoSession::OnStart() { StartSequence(Play()); }

void DemoSession::Say(const std::string& step) const {
  // The frame number lets a screenshot be taken at any step of the session.
  platform::Log::Info("demo: frame " + std::to_string(GetWorld().GetClock().GetFrameCount()) + ": " + step);
}

// Read afresh from the stored preferences at each call, so a caller must first wait until the
// coins it wants counted have landed.
int DemoSession::Gold() const {
  return GetWorld().GetSystem<platform::Storage>()->GetPreferences().GetInt(base::keys::kGold);
}

// The advertisement goes first because it would take the press, and the button's screen point is
// worked out only after that. The closing wait gives whatever the press opened time to appear.
// `button` is held by reference across the waits, so it must outlive the coroutine.
platform::Sequence DemoSession::Click(platform::Button& button) {
  co_await StartSequence(CloseAdvertisement(GetWorld()));
  PressAt(GetWorld(), platform::ScreenPointOf(button.GetGameObject()));
  co_await platform::Wait(kLook);
}

platform::Sequence DemoSession::WatchRewardedVideo(platform::Button& button) {
  co_await StartSequence(Click(button));
  const platform::AdService* ads = GetWorld().GetSystem<platform::AdService>();
  // Returns quietly when the press brought up no rewarded video, so callers judge by the outcome:
  // TryLockedTrap asks for the trap's state and BuyMap reads the gold again.
  if (ads == nullptr || ads->GetScreen() != platform::AdScreenKind::kRewarded) co_return;
  while (ads->GetWatched() < platform::AdService::kRewardedLength) co_await platform::NextFrame();
  co_await platform::Wait(kPastTheReward);
  PressAdClose(GetWorld());
  co_await platform::Wait(kLook);
}

platform::Sequence DemoSession::BombTheCity() {
  const int count = static_cast<int>(BuildingsInPlay().size());
  // Aims at the middle of each of kBombs equal parts. With 12 buildings and 3 bombs the indices
  // are 12 * 1 / 6 = 2, 12 * 3 / 6 = 6 and 12 * 5 / 6 = 10; the factor stays below 1, so the index
  // stays below any positive count.
  for (int bomb = 0; bomb < kBombs; ++bomb) {
    // The first, the middle and the last third of the street.
    PressAt(GetWorld(), BuildingPoint(GetWorld(), count * (2 * bomb + 1) / (2 * kBombs), kAimHeight));
    // Waits after the last bomb too, so that its blasts are over before LeaveAndCollect reads the
    // counts.
    co_await platform::Wait(kBetweenBombs);
  }
}

platform::Sequence DemoSession::LeaveAndCollect() {
  platform::Scene& scene = GetGameObject().GetScene();
  const city::Summary& summary = *city::Summary::ins;
  // Read before the home button is pressed, while the level is still in play. `_Amount` has the
  // floors at 0 and the buildings at 1.
  m_figures->destroyPercent = summary.GetDestroyPercent();
  m_figures->floorsDestroyed = static_cast<int>(summary._Amount[0]);
  m_figures->buildingsDestroyed = static_cast<int>(summary._Amount[1]);
  m_figures->mapPlayed = city::MapControl::ins->_MapPlaying;
  Say("leaving map " + std::to_string(m_figures->mapPlayed) + " at " +
                      std::to_string(m_figures->destroyPercent) + "%");
  co_await StartSequence(Click(ButtonAt(scene, "Canvas/Ingame UI/Settings")));
  co_await StartSequence(Click(*settings::Setting::ins->_HomeButton));
  // Taken with the result panel up but its gold not yet collected, so goldAfter minus goldBefore
  // is what the collect brought in.
  m_figures->goldBefore = Gold();
  co_await StartSequence(Click(*summary._GetRewardButton));
  co_await platform::Wait(kCoinsLand);
  m_figures->goldAfter = Gold();
  Say("collected, gold " + std::to_string(m_figures->goldAfter));
}

platform::Sequence DemoSession::TryLockedTrap() {
  progress::ShopControl& shop = *progress::ShopControl::ins;
  co_await StartSequence(Click(*shop._ShopButtons[0]));
  co_await StartSequence(Click(*shop._Traps[kTriedFamily].type));
  co_await StartSequence(Click(*shop._Traps[kTriedFamily].button[kTriedTrap]));
  Say("trying a locked trap");
  co_await StartSequence(WatchRewardedVideo(*progress::Popup::ins->_Buttons[1]));
  // If the video did not put the trap on trial, trialUses keeps its starting value of 0.
  if (shop.TrapCanUse(kTriedFamily, kTriedTrap) == progress::Usability::kOnTrial) {
    m_figures->trialUses = shop._Infor[kTriedFamily].remaining[kTriedTrap];
  }
  Say("trial uses " + std::to_string(m_figures->trialUses));
}

platform::Sequence DemoSession::BuyMap() {
  progress::ShopControl& shop = *progress::ShopControl::ins;
  const int price = shop._Maps[kBoughtMap].price;
  co_await StartSequence(Click(*shop._ShopButtons[2]));
  // Ends as soon as the gold covers the price: with 400 gold, a price of 1000 and 300 an offer,
  // two videos are watched. The limit keeps the session from looping forever when offers bring
  // nothing; the purchase is then tried all the same.
  for (int offer = 0; offer < kMostOffers && Gold() < price; ++offer) {
    Say("saving up, gold " + std::to_string(Gold()) + " of " + std::to_string(price));
    co_await StartSequence(WatchRewardedVideo(*shop._BuyButtons[0]));
    // The loop's test reads the gold next; without this wait it could miss coins still on their
    // way and watch one video too many.
    co_await platform::Wait(kCoinsLand);
  }
  co_await StartSequence(Click(*shop._ShopButtons[1]));
  co_await StartSequence(Click(*shop._Maps[kBoughtMap].button));
  Say("buying map " + std::to_string(kBoughtMap));
  co_await StartSequence(Click(*progress::Popup::ins->_Buttons[0]));
}

platform::Sequence DemoSession::SwitchMap(int id) {
  co_await StartSequence(Click(ButtonAt(GetGameObject().GetScene(), "Canvas/Ingame UI/Maps")));
  Say("playing map " + std::to_string(id));
  co_await StartSequence(Click(*progress::MapsUI::ins->_Maps[static_cast<std::size_t>(id)].button));
  const city::Summary& summary = *city::Summary::ins;
  // The summary's first child is the result panel, so its active flag tells whether picking the
  // map brought the panel up. It must be collected before the session goes on.
  if (summary.GetGameObject().GetChild(0)->IsActiveSelf()) {
    co_await StartSequence(Click(*summary._GetRewardButton));
    co_await platform::Wait(kCoinsLand);
  }
  co_await platform::Wait(kSettle);
}

platform::Sequence DemoSession::Play() {
  while (LoadingPanelsUp()) co_await platform::NextFrame();
  platform::Scene& scene = GetGameObject().GetScene();
  Say("home");
  co_await StartSequence(Click(ButtonAt(scene, "Canvas/Home UI/Play")));
  co_await platform::Wait(kSettle);
  co_await StartSequence(BombTheCity());
  co_await StartSequence(LeaveAndCollect());

  co_await StartSequence(Click(ButtonAt(scene, "Canvas/Home UI/Shop")));
  co_await StartSequence(TryLockedTrap());
  co_await StartSequence(BuyMap());
  co_await StartSequence(Click(ButtonAt(scene, "Canvas/Shop/Window/Close")));

  co_await StartSequence(Click(ButtonAt(scene, "Canvas/Home UI/Play")));
  co_await platform::Wait(kSettle);
  co_await StartSequence(SwitchMap(kBoughtMap));
  co_await StartSequence(BombTheCity());
  co_await StartSequence(LeaveAndCollect());
  // True only if the last LeaveAndCollect really ended outside a level; it has to be read before
  // the world quits.
  m_figures->finished = !shell::MainUI::ins->IsIngame();
  GetWorld().Quit();
}

}  // namespace content
