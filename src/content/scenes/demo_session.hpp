#pragma once
// A session of real play that runs by itself: once the loading panels are gone it presses play,
// drops the nuclear bomb on map 0 a few times, leaves the level through the settings' home
// button, collects the result panel's gold and quits, keeping the figures of the level.

#include "platform/core/behaviour.hpp"
#include "platform/core/sequence.hpp"

namespace content {

/// What the session saw of its level.
struct DemoFigures {
  /// The destroy percentage when the player left.
  int destroyPercent = 0;
  /// Floors destroyed in the level.
  int floorsDestroyed = 0;
  /// Buildings destroyed in the level.
  int buildingsDestroyed = 0;
  /// Gold before the collect.
  int goldBefore = 0;
  /// Gold once the collected coins have landed.
  int goldAfter = 0;
  /// Whether the session got to the end.
  bool finished = false;
};

class DemoSession final : public platform::Copyable<DemoSession, platform::Behaviour> {
 public:
  /// Bombs dropped in the level.
  static constexpr int kBombs = 3;
  /// Seconds between two drops: past the bomb's cooldown and its blast series.
  static constexpr double kBetweenBombs = 5.0;

  /// A session that writes its figures to `figures` (which must outlive it).
  explicit DemoSession(DemoFigures* figures = nullptr) : m_figures(figures) {}

 protected:
  void OnStart() override;

 private:
  platform::Sequence Play();
  /// A tap at the screen point of building `index` of the map in play.
  void TapBuilding(int index);
  [[nodiscard]] int Gold() const;

  DemoFigures* m_figures;
};

}  // namespace content
