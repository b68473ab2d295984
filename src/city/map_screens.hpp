#pragma once
// The screens as the map controller sees them. The screen switcher, in the room above the city,
// answers these calls and sets itself here on creation; with none set they do nothing.

namespace city {

class MapScreens {
 public:
  /// The one screen switcher, set on its creation; null before and after.
  static inline MapScreens* link = nullptr;

  /// A map starts loading: the covering animation plays.
  virtual void OnMapLoading() = 0;
  /// One building of the first map is set up: the loading panels may move on.
  virtual void OnSetupStep() = 0;
  /// Map 0 is back under the home screen: a plane crash is staged over it.
  virtual void OnHomeShown() = 0;

 protected:
  MapScreens() = default;
  MapScreens(const MapScreens&) = default;
  MapScreens& operator=(const MapScreens&) = default;
  ~MapScreens() = default;
};

}  // namespace city
