/*
 * Runs a star-rating prompt whose panel is child 0 of the controller's object. Show opens it when
 * two preference keys allow, a star press records the choice and repaints the row, and Rate or
 * Later closes it. The flag Rate stores keeps every later Show from opening the panel.
 */
#include "settings/rate_game.hpp"

#include "base/pref_keys.hpp"
#include "platform/core/child_index.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "services/tavro_bridge.hpp"

namespace settings {
namespace {

/// Ratings above this open the store page.
constexpr int kGoodRating = 3;

platform::Preferences& Prefs(const platform::Component& component) {
  return component.GetWorld().GetSystem<platform::Storage>()->GetPreferences();
}

}  // namespace

void RateGame::OnStart() {
  _StarRate = 5;
  for (std::size_t k = 0; k < _Stars.size(); ++k) {
    if (_Stars[k] != nullptr) _Stars[k]->onClick.AddListener([this, k] { SelectStar(static_cast<int>(k) + 1); });
  }
  if (_Later != nullptr) _Later->onClick.AddListener([this] { Later(); });
  if (_Rate != nullptr) _Rate->onClick.AddListener([this] { Rate(); });
}

void RateGame::Show() {
  platform::Preferences& prefs = Prefs(*this);
  if (prefs.GetInt(base::keys::kRateDone) != 0) return;
  if (prefs.GetInt(base::keys::kCanShowRateGame) != 1) return;
  // The allowance is spent on opening, whatever the player then presses, so another Show returns
  // above until the key is 1 again.
  prefs.SetInt(base::keys::kCanShowRateGame, 0);
  if (platform::GameObject* panel = GetGameObject().GetChild(0)) panel->SetActive(true);
  if (_StarAnim != nullptr) {
    _StarAnim->SetEnabled(true);
    _StarAnim->Play("star");
  }
}

void RateGame::SelectStar(int _star) {
  // The animation stays off from the first choice until the next Show enables it.
  if (_StarAnim != nullptr) _StarAnim->SetEnabled(false);
  _StarRate = _star;
  for (std::size_t i = 0; i < _Stars.size(); ++i) {
    if (_Stars[i] == nullptr) continue;
    platform::GameObject* filled = platform::ChildAt(_Stars[i]->GetGameObject(), {0});
    if (filled == nullptr) continue;
    // With 3 stars chosen, indices 0 to 2 are filled and the rest are hidden.
    const bool on = static_cast<int>(i) < _star;
    filled->SetActive(on);
    if (auto* picture = filled->GetComponent<platform::Image>()) picture->SetColor({1.0f, 1.0f, 1.0f, on ? 1.0f : 0.0f});
  }
}

void RateGame::Rate() {
  Later();
  // Ratings of 4 and 5 go to the bridge, while 1 to 3 only set the done flag below. If no star was
  // pressed, the 5 from OnStart counts.
  if (_StarRate > kGoodRating) {
    if (services::TavroBridge::instance != nullptr) services::TavroBridge::instance->RateGame();
    platform::Log::Info("Rate");
  }
  Prefs(*this).SetInt(base::keys::kRateDone, 1);
}

void RateGame::Later() {
  if (platform::GameObject* panel = GetGameObject().GetChild(0)) panel->SetActive(false);
}

}  // namespace settings
