#pragma once
// The level as the shop and the map list see it. The screen switcher, in a room above, answers
// and sets itself here on creation; with none set the calls do nothing.

namespace progress {

class LevelScreen {
 public:
  /// The one screen switcher, set on its creation; null before and after.
  static inline LevelScreen* link = nullptr;

  /// Starts map `id` once the level in play has shown its result panel (at once when it has
  /// nothing to collect).
  virtual void PlayMap(int id) = 0;
  /// Arms trap (`type`, `id`) in the bar when a level is on (after a purchase or trial made in
  /// the shop); nothing at home.
  virtual void ArmInLevel(int type, int id) = 0;

 protected:
  LevelScreen() = default;
  LevelScreen(const LevelScreen&) = default;
  LevelScreen& operator=(const LevelScreen&) = default;
  ~LevelScreen() = default;
};

}  // namespace progress
