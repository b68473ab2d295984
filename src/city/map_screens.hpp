#pragma once
// The screens as the map controller sees them. The screen switcher, in the room above the city,
// answers these calls and sets itself here on creation; with none set they do nothing.

#include "base/link.hpp"

namespace city {

class MapScreens : public base::Link<MapScreens> {
 public:
  /// A map starts loading: the covering animation plays.
  virtual void OnMapLoading() = 0;
  /// One building of the first map is set up: the loading panels may move on.
  virtual void OnSetupStep() = 0;
  /// Map 0 is back under the home screen: a plane crash is staged over it.
  virtual void OnHomeShown() = 0;
};

}  // namespace city
