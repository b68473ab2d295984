#include "content/scenes/demo_session.hpp"

#include "city/building_control.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/button.hpp"
#include "progress/pref_keys.hpp"
#include "settings/setting.hpp"
#include "shell/loading.hpp"
#include "shell/main_ui.hpp"
#include "traps/nuclear_bomb.hpp"

namespace content {
namespace {

// Seconds for a map load, for a look at the result panel, and for the collected coins to land.
constexpr double kSettle = 1.5;
constexpr double kReadResult = 1.0;
constexpr double kCoinsLand = 4.0;
// The tap aims this high up the building.
constexpr float kAimHeight = 8.0f;

bool LoadingPanelsUp() {
  const shell::Loading* loading = shell::Loading::ins;
  return loading != nullptr && loading->IsKept() &&
         (loading->_DisclaimerBG->IsActiveSelf() || loading->_LoadingBG->IsActiveSelf());
}

}  // namespace

void DemoSession::OnStart() { StartSequence(Play()); }

int DemoSession::Gold() const {
  return GetWorld().GetSystem<platform::Storage>()->GetPreferences().GetInt(progress::keys::kGold);
}

void DemoSession::TapBuilding(int index) {
  const auto& buildings = city::MapControl::ins->_Building[static_cast<std::size_t>(city::MapControl::ins->_MapPlaying)].building;
  const city::BuildingControl& building = *buildings[static_cast<std::size_t>(index) % buildings.size()];
  const platform::Camera* camera = platform::Camera::GetMain(GetWorld());
  const platform::Vec3 screen = camera->WorldToScreenPoint(building.GetGameObject().GetPosition() + platform::Vec3(0.0f, kAimHeight, 0.0f));
  auto& input = *GetWorld().GetSystem<platform::Input>();
  input.Push({platform::InputEvent::Kind::kPointerDown, {screen.x, screen.y}});
  input.Push({platform::InputEvent::Kind::kPointerUp, {screen.x, screen.y}});
}

platform::Sequence DemoSession::Play() {
  while (LoadingPanelsUp()) co_await platform::NextFrame();
  GetGameObject().GetScene().Find("Canvas/Home UI/Play")->GetComponent<platform::Button>()->onClick.Invoke();
  co_await platform::Wait(kSettle);
  const int count = static_cast<int>(city::MapControl::ins->_Building[0].building.size());
  for (int bomb = 0; bomb < kBombs; ++bomb) {
    // Spread over the street: the first, the middle and the last third.
    TapBuilding(count * (2 * bomb + 1) / (2 * kBombs));
    co_await platform::Wait(kBetweenBombs);
  }
  const city::Summary& summary = *city::Summary::ins;
  m_figures->destroyPercent = summary.GetDestroyPercent();
  m_figures->floorsDestroyed = static_cast<int>(summary._Amount[0]);
  m_figures->buildingsDestroyed = static_cast<int>(summary._Amount[1]);
  m_figures->goldBefore = Gold();
  settings::Setting::ins->_HomeButton->onClick.Invoke();
  co_await platform::Wait(kReadResult);
  summary._GetRewardButton->onClick.Invoke();
  co_await platform::Wait(kCoinsLand);
  m_figures->goldAfter = Gold();
  m_figures->finished = !shell::MainUI::ins->IsIngame();
  GetWorld().Quit();
}

}  // namespace content
