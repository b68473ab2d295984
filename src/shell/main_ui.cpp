/*
 * Moves the interface between home and level by showing one group of objects, hiding the other and
 * then calling the controllers. GoIngame switches at once, while GoHome and PlayMap hand the
 * summary a callback that does the rest, in HomeContinuation or StartMap. Which screen is up is
 * not stored: it is read from the first object of each group.
 */
#include "shell/main_ui.hpp"

#include "city/fx_control.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "platform/core/event.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/button.hpp"
#include "progress/shop_analytics.hpp"
#include "services/mediation_bridge.hpp"
#include "settings/audio_control.hpp"
#include "settings/setting.hpp"
#include "shell/loading.hpp"
#include "traps/plane_crash.hpp"
#include "traps/select_trap.hpp"

namespace shell {

void MainUI::Awake() {
  // The base is named each time because all three have an Answer, and a bare call would be
  // ambiguous.
  city::MapScreens::Answer();
  progress::LevelScreen::Answer();
  settings::HomeScreen::Answer();
}

void MainUI::Destroyed() {
  city::MapScreens::Leave();
  progress::LevelScreen::Leave();
  settings::HomeScreen::Leave();
}

void MainUI::OnStart() {
  // One listener per group, shared by its buttons.
  const auto sound01 = [] { settings::AudioControl::ins->PlayAudio(kButtonSound01, nullptr, false, platform::Vec3(0.0f)); };
  const auto sound02 = [] { settings::AudioControl::ins->PlayAudio(kButtonSound02, nullptr, false, platform::Vec3(0.0f)); };
  for (platform::Button* button : _ButtonHaveAudio01) button->onClick.AddListener(sound01);
  for (platform::Button* button : _ButtonHaveAudio02) button->onClick.AddListener(sound02);
}

void MainUI::SetShown(const std::vector<platform::GameObject*>& objects, bool shown) {
  for (platform::GameObject* object : objects) object->SetActive(shown);
}

void MainUI::GoIngame() {
  // The cover starts first, so the switch below happens behind it. Inside this class the bare name
  // means the method, not the loading scene's controller.
  Loading();
  SetShown(_IngameON, true);
  SetShown(_HomeON, false);
  traps::SelectTrap::ins->ResetALL();
  settings::Setting::ins->GoIngame();
  city::MapControl::ins->LoadMap(0);
  city::FxControl::ins->ResetALL();
  settings::AudioControl::ins->ResetALL();
  services::MediationBridge::instance->ShowBanner();
}

// The callback holds `this`, so this object must still exist when the summary runs it; the one in
// PlayMap carries only the id.
void MainUI::GoHome() { city::Summary::ins->SetupALL(platform::EventOf([this] { HomeContinuation(); })); }

void MainUI::PlayMap(int id) { city::Summary::ins->SetupALL(platform::EventOf([id] { StartMap(id); })); }

void MainUI::StartMap(int id) {
  city::MapControl::ins->LoadMap(id);
  progress::LogEvent(progress::MapEventName(progress::kPlayLevelEvent, id));
  city::Summary::ins->ResetALL();
}

void MainUI::ArmInLevel(int type, int id) {
  if (!IsIngame()) return;
  traps::SelectTrap::ins->SelectType(type);
  traps::SelectTrap::ins->Select(type, id);
}

void MainUI::OnSetupStep() {
  // Lets the loading panels move on during a long set-up.
  if (shell::Loading::ins != nullptr) shell::Loading::ins->CheckStartLoading();
}

void MainUI::OnHomeShown() {
  if (traps::PlaneCrash::ins != nullptr) traps::PlaneCrash::ins->ActiveRandomInHome();
}

void MainUI::HomeContinuation() {
  Loading();
  SetShown(_IngameON, false);
  SetShown(_HomeON, true);
  traps::SelectTrap::ins->GoHome();
  city::MapControl::ins->GoHome();
  city::Summary::ins->ResetALL();
  city::FxControl::ins->ResetALL();
  settings::AudioControl::ins->ResetALL();
}

void MainUI::Loading() {
  if (_Loading == nullptr) return;
  // The cover may rest hidden between switches: it wakes here, in the very frame of the switch.
  _Loading->GetGameObject().SetActive(true);
  _Loading->Play(kLoadingState);
}

// An empty list answers false. SetShown gives the whole group one state, so the first object can
// speak for it.
bool MainUI::IsIngame() const { return !_IngameON.empty() && _IngameON.front()->IsActiveSelf(); }

bool MainUI::IsHomeShown() const { return !_HomeON.empty() && _HomeON.front()->IsActiveSelf(); }

}  // namespace shell
