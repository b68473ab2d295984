#pragma once
// Switches the interface between the home screen and a level, calling the other controllers in a
// fixed order, and gives the plain buttons their click sounds. It answers the rooms below that
// ask for a screen change: the map controller, the map list and the settings panel.

#include <vector>

#include "base/controller.hpp"
#include "city/map_screens.hpp"
#include "progress/level_screen.hpp"
#include "settings/home_screen.hpp"
#include "settings/sound_id.hpp"

namespace platform {
class Animator;
class Button;
class GameObject;
}  // namespace platform

namespace shell {

class MainUI final : public base::Controller<MainUI>,
                     public city::MapScreens,
                     public progress::LevelScreen,
                     public settings::HomeScreen {
 public:
  /// The animation state of the covering animation.
  static constexpr const char* kLoadingState = "loading";
  /// Sound of the first group of buttons.
  static constexpr settings::SoundId kButtonSound01 = settings::SoundId::kClickPrimary;
  /// Sound of the second group of buttons.
  static constexpr settings::SoundId kButtonSound02 = settings::SoundId::kClickSecondary;

  /// Shown in a level, hidden at home; the first one tells whether a level is on.
  std::vector<platform::GameObject*> _IngameON;
  /// Shown at home, hidden in a level.
  std::vector<platform::GameObject*> _HomeON;
  /// Plays the covering animation.
  platform::Animator* _Loading = nullptr;
  /// Buttons whose press plays kButtonSound01.
  std::vector<platform::Button*> _ButtonHaveAudio01;
  /// Buttons whose press plays kButtonSound02.
  std::vector<platform::Button*> _ButtonHaveAudio02;

  /// Enters a level on map 0.
  void GoIngame();
  /// Leaves the level through the summary's result panel.
  void GoHome() override;
  /// Starts map `id` through the summary's result panel.
  void PlayMap(int id) override;
  /// Arms trap (`type`, `id`) when a level is on.
  void ArmInLevel(int type, int id) override;
  /// Plays the covering animation.
  void Loading();
  /// Whether a level is on: the first in-level object is shown.
  [[nodiscard]] bool IsIngame() const;
  /// Whether the home screen is up: the first home object is shown.
  [[nodiscard]] bool IsHomeShown() const override;

 protected:
  /// Answers the rooms below.
  void Awake() override;
  void Destroyed() override;
  /// Adds the click sounds to the buttons.
  void OnStart() override;

  void OnMapLoading() override { Loading(); }
  void OnSetupStep() override;
  void OnHomeShown() override;

 private:
  /// The home screen comes back once the summary is done.
  void HomeContinuation();
  /// Map `id` starts: loaded, counted, its summary cleared.
  static void StartMap(int id);
  /// Shows or hides every object of `objects`.
  static void SetShown(const std::vector<platform::GameObject*>& objects, bool shown);
};

}  // namespace shell
