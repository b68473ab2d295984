#pragma once
// The home screen as the settings panel sees it. The screen switcher, in a room above, answers
// and sets itself here on creation; with none set the call does nothing.

namespace settings {

class HomeScreen {
 public:
  /// The one screen switcher, set on its creation; null before and after.
  static inline HomeScreen* link = nullptr;

  /// Leaves the level for the home screen (through the level's result panel).
  virtual void GoHome() = 0;

 protected:
  HomeScreen() = default;
  HomeScreen(const HomeScreen&) = default;
  HomeScreen& operator=(const HomeScreen&) = default;
  ~HomeScreen() = default;
};

}  // namespace settings
