#pragma once
// The loading scene's controller: shows a tip, loads the game scene at once and stays over it
// (the first time in a run) with a disclaimer panel and then a loading panel, each for a
// fixed stretch of wall-clock time. When the loading panel goes, the home screen's planes start.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/clock.hpp"

namespace platform {
class GameObject;
class Storage;
class Text;
}  // namespace platform

namespace shell {

class Loading final : public base::Controller<Loading> {
 public:
  /// The scene loaded before the first frame.
  static constexpr const char* kGameScene = "Game";

  /// The disclaimer panel, shown first.
  platform::GameObject* _DisclaimerBG = nullptr;
  /// When the current panel phase began.
  platform::Clock::WallTime _TimeLine{};
  /// Seconds the disclaimer panel stays.
  float _DisclaimerLifeTime = 0.0f;
  /// The loading panel shown after the disclaimer.
  platform::GameObject* _LoadingBG = nullptr;
  /// Seconds the loading panel stays.
  float _LoadingLifeTime = 0.0f;
  /// Keys of the tips, one of which is shown.
  std::vector<std::string> _Tips;
  /// Where the tip is shown.
  platform::Text* _TipText = nullptr;

  /// Clears the loading flag as a launch begins, before any loading scene reads it: a run
  /// ended without its quit (killed, as phones end apps) left it set, which would keep every
  /// later launch from its panels and its home-screen planes.
  static void ForgetEarlierRuns(platform::Storage& storage);
  /// The disclaimer half of the per-frame check; the map set-up calls it between buildings.
  void CheckStartLoading();
  /// Whether this object is being kept across the load of the game scene.
  [[nodiscard]] bool IsKept() const { return m_kept; }

 protected:
  /// Decides whether to stay across the scene load and starts the first phase.
  void Awake() override;
  /// Shows a tip, stays across loads when decided so, and loads the game scene.
  void OnStart() override;
  /// Advances the panels.
  void OnUpdate() override;
  /// The panels are over for this run.
  void OnQuit() override;

 private:
  /// Seconds of wall-clock time since `_TimeLine`.
  [[nodiscard]] double Elapsed() const;
  /// Closes the loading panel once its time is over.
  void CheckEndLoading();
  /// Writes the loading flag.
  void WriteFlag(int value);

  bool m_kept = false;
};

}  // namespace shell
