#pragma once
// The home screen as the settings panel sees it. The screen switcher, in a room above, answers
// and sets itself here on creation; with none set the call does nothing.

#include "base/link.hpp"

namespace settings {

class HomeScreen : public base::Link<HomeScreen> {
 public:
  /// Leaves the level for the home screen (through the level's result panel).
  virtual void GoHome() = 0;
};

}  // namespace settings
