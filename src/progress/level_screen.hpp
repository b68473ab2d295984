#pragma once
// The level as the shop, the map list and the tally see it. The screen switcher, in a room above, answers
// and sets itself here on creation; with none set the calls do nothing.

#include "base/link.hpp"

namespace progress {

class LevelScreen : public base::Link<LevelScreen> {
 public:
  /// Starts map `id` once the level in play has shown its result panel (at once when it has
  /// nothing to collect).
  virtual void PlayMap(int id) = 0;
  /// Arms trap (`type`, `id`) in the bar when a level is on (after a purchase or trial made in
  /// the shop); nothing at home.
  virtual void ArmInLevel(int type, int id) = 0;
  /// Whether the home screen is up.
  [[nodiscard]] virtual bool IsHomeShown() const = 0;
};

}  // namespace progress
