#pragma once
// What a falling floor does where it lands. It raises a puff of dust when it comes down hard
// enough to have fallen some height, a few puffs at most in one frame, however many floors land
// at once. A floor still whole that comes down onto another floor or the ground from several
// storeys breaks apart whole, so a tower that loses its lower floors pancakes floor by floor;
// the floors riding on it keep falling through the space it gave up. Breaks are rationed across
// the city, a few at once and a few a second, and their pieces start at rest, so a collapse
// never puts more than a few floors' pieces in flight at a time: the floors over the ration
// land whole.

#include <cstdint>
#include <limits>

#include "base/controller.hpp"
#include "platform/core/math.hpp"

namespace platform {
struct Contact;
}

namespace city {

class FloorControl;

class FloorLanding final : public base::Controller<FloorLanding> {
 public:
  /// Slowest speed into the surface that raises a puff, world units per second (a fall of about
  /// a storey).
  float _DustSpeed = 6.0f;
  /// Most puffs raised in one frame.
  int _PerFrame = 3;
  /// Slowest speed into the surface below at which a whole floor breaks, world units per second
  /// (a fall of a few storeys).
  float _BreakSpeed = 12.0f;
  /// Most floors broken by landing in one frame.
  int _BreaksPerFrame = 2;
  /// Floors broken by landing a second, over a while; the others land whole.
  float _BreaksPerSecond = 1.5f;
  /// Share of its speed that a floor riding on one that breaks keeps as it falls on.
  float _CrushKeep = 0.7f;

  /// `floor`, falling, touched something: dust where it landed hard and, from high enough, the
  /// break.
  void Landed(FloorControl& floor, const platform::Contact& contact);
  /// Raises a puff at `point` if what landed met the surface of `normal` at `relativeVelocity`
  /// hard enough and this frame has puffs left; says whether it did.
  bool Dust(platform::Vec3 point, platform::Vec3 normal, platform::Vec3 relativeVelocity);
  /// Breaks `floor` if it came down at `relativeVelocity` onto a surface below it of `normal`
  /// hard enough, is still whole and this frame has breaks left; says whether it did.
  bool Break(FloorControl& floor, platform::Vec3 normal, platform::Vec3 relativeVelocity);
  /// Floors broken by landing since the map was last loaded.
  [[nodiscard]] int GetBroken() const { return m_broken; }

 private:
  /// Starts a new frame's allowance of puffs, and tops the breaks up, when the frame has changed.
  void NewFrame();
  /// The floors above `floor` in its building that fell with it go on falling at `speed`.
  static void FallOn(const FloorControl& floor, float speed);

  std::uint64_t m_frame = 0;
  int m_raised = 0;
  // Breaks left: topped up by the time that passed, never above a frame's worth.
  float m_breaks = std::numeric_limits<float>::infinity();
  double m_time = 0.0;
  int m_broken = 0;
};

}  // namespace city
