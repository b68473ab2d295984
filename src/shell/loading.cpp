/*
 * Takes the player through two timed panels while the game scene loads under them. Awake uses a
 * stored flag to decide whether this object outlives the scene load; OnStart then keeps it and
 * loads the scene, and OnUpdate closes the disclaimer, then the loading panel. Both phases measure
 * from `_TimeLine`, so it is set anew when the second begins.
 */
#include "shell/loading.hpp"

#include <chrono>
#include <cstdio>

#include "base/pref_keys.hpp"
#include "city/map_control.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/text.hpp"
#include "settings/language.hpp"
#include "traps/plane_crash.hpp"

namespace shell {
namespace {

void LogPhase(const char* panel, double seconds) {
  char line[64];
  std::snprintf(line, sizeof line, "%s panel closed after %.2f s", panel, seconds);
  platform::Log::Info(line);
}

}  // namespace

void Loading::ForgetEarlierRuns(platform::Storage& storage) { storage.GetPreferences().SetInt(base::keys::kCreateLoading, 0); }

void Loading::Awake() {
  platform::Storage* storage = GetWorld().GetSystem<platform::Storage>();
  if (storage != nullptr && storage->GetPreferences().GetInt(base::keys::kCreateLoading) == 0) {
    // Only an object that finds the flag at 0 is kept; setting it to 1 stops one that wakes
    // meanwhile from being kept as well.
    m_kept = true;
    WriteFlag(1);
  }
  _TimeLine = GetWorld().GetClock().GetWallClock();
}

void Loading::OnStart() {
  if (_TipText != nullptr && !_Tips.empty()) {
    settings::SayOn(*_TipText, _Tips[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(_Tips.size())))]);
  }
  if (m_kept) {
    // Kept here rather than on creation: moving a root while the scene brings its roots to life
    // would skip the roots after it.
    platform::GameObject* root = &GetGameObject();
    while (root->GetParent() != nullptr) root = root->GetParent();
    GetWorld().KeepAcrossLoads(*root);
  }
  // Comes after KeepAcrossLoads, since the load would otherwise take this object and its panels
  // away.
  GetWorld().LoadScene(kGameScene);
}

void Loading::OnUpdate() {
  CheckStartLoading();
  CheckEndLoading();
}

void Loading::OnQuit() { WriteFlag(0); }

double Loading::Elapsed() const {
  return std::chrono::duration<double>(GetWorld().GetClock().GetWallClock() - _TimeLine).count();
}

void Loading::CheckStartLoading() {
  // A closed panel ends the check, so the extra calls from the map set-up change nothing once the
  // phase is over.
  if (_DisclaimerBG == nullptr || !_DisclaimerBG->IsActiveSelf()) return;
  const double elapsed = Elapsed();
  if (elapsed <= _DisclaimerLifeTime) return;
  _DisclaimerBG->SetActive(false);
  if (_LoadingBG != nullptr) _LoadingBG->SetActive(true);
  LogPhase("disclaimer", elapsed);
  // The loading panel counts from here: with lifetimes of 3 and 5 seconds it closes a little after
  // 8, not after 5.
  _TimeLine = GetWorld().GetClock().GetWallClock();
}

void Loading::CheckEndLoading() {
  if (_LoadingBG == nullptr || !_LoadingBG->IsActiveSelf()) return;
  const double elapsed = Elapsed();
  if (elapsed <= _LoadingLifeTime) return;
  _LoadingBG->SetActive(false);
  WriteFlag(0);
  if (traps::PlaneCrash::ins != nullptr) traps::PlaneCrash::ins->ActiveRandomInHome();
  if (city::MapControl::ins != nullptr) city::MapControl::ins->StartCreatePlane();
  LogPhase("loading", elapsed);
}

void Loading::WriteFlag(int value) {
  if (platform::Storage* storage = GetWorld().GetSystem<platform::Storage>()) {
    storage->GetPreferences().SetInt(base::keys::kCreateLoading, value);
  }
}

}  // namespace shell
