#pragma once
// What a falling floor does where it lands: it raises a puff of dust when it comes down hard
// enough to have fallen some height (a few puffs at most in one frame, however many floors land
// at once), and a floor still whole that comes down from several storeys breaks apart, so a
// tower that loses its lower floors pancakes instead of sliding down intact onto its stump.

#include <cstdint>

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
  /// Slowest speed into the surface at which a whole floor breaks, world units per second (a
  /// fall of a few storeys).
  float _BreakSpeed = 12.0f;

  /// `floor`, falling, touched something: dust and, from high enough, the break.
  void Landed(FloorControl& floor, const platform::Contact& contact);
  /// Raises a puff at `point` if what landed met the surface of `normal` at `relativeVelocity`
  /// hard enough and this frame has puffs left; says whether it did.
  bool Dust(platform::Vec3 point, platform::Vec3 normal, platform::Vec3 relativeVelocity);

 private:
  std::uint64_t m_frame = 0;
  int m_raised = 0;
};

}  // namespace city
