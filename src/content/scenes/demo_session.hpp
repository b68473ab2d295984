#pragma once
// A session of real play that runs by itself, every press a pointer click on what the screen
// shows: once the loading panels are gone it plays map 0 with the nuclear bomb, leaves through the
// result panel and collects the gold, opens the shop, tries a locked trap through a rewarded video,
// earns gold with the gold offers until it can buy map 1, buys it, plays it the same way and quits,
// keeping the figures of that last level.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/sequence.hpp"

namespace platform {
class Button;
}

namespace content {

/// What the session saw.
struct DemoFigures {
  /// The destroy percentage when the player left the last level.
  int destroyPercent = 0;
  /// Floors destroyed in the last level.
  int floorsDestroyed = 0;
  /// Buildings destroyed in the last level.
  int buildingsDestroyed = 0;
  /// Gold before the last level's collect.
  int goldBefore = 0;
  /// Gold once the collected coins have landed.
  int goldAfter = 0;
  /// The map the last level was played on.
  int mapPlayed = -1;
  /// Trial uses the rewarded video gave the tried trap.
  int trialUses = 0;
  /// Whether the session got to the end.
  bool finished = false;
};

class DemoSession final : public platform::Copyable<DemoSession, platform::Behaviour> {
 public:
  /// Bombs dropped in each level.
  static constexpr int kBombs = 3;
  /// Seconds between two drops: past the bomb's cooldown and its blast series.
  static constexpr double kBetweenBombs = 5.0;
  /// The locked trap the session tries, and the map it buys.
  static constexpr int kTriedFamily = 0;
  static constexpr int kTriedTrap = 1;
  static constexpr int kBoughtMap = 1;

  /// A session that writes its figures to `figures` (which must outlive it).
  explicit DemoSession(DemoFigures* figures = nullptr) : m_figures(figures) {}

 protected:
  void OnStart() override;

 private:
  platform::Sequence Play();
  /// Bombs the map in play, spread over the street.
  platform::Sequence BombTheCity();
  /// Leaves the level through the settings' home button and collects the result panel's gold.
  platform::Sequence LeaveAndCollect();
  /// Plays map `id` from the level's map list, collecting the result panel first when the level
  /// in play has counted something (a plane that flew into a tower, say).
  platform::Sequence SwitchMap(int id);
  /// Shop: tries the locked trap with a rewarded video.
  platform::Sequence TryLockedTrap();
  /// Shop: watches gold offers until the map is affordable, then buys it.
  platform::Sequence BuyMap();
  /// Presses a rewarded video's way in, watches it to the end and closes it.
  platform::Sequence WatchRewardedVideo(platform::Button& button);
  /// Clicks `button` where the screen shows it, after closing any advertisement over it.
  platform::Sequence Click(platform::Button& button);
  [[nodiscard]] int Gold() const;
  /// Logs a step of the session with its frame.
  void Say(const std::string& step) const;

  DemoFigures* m_figures;
};

}  // namespace content
