#pragma once
// What a falling floor does where it lands: it raises a puff of dust when it comes down hard
// enough to have fallen some height, a few puffs at most in one frame, however many floors land
// at once. It stays whole: a floor broken where it lands would put all its pieces in flight at
// once, several times the bodies a big blast sets moving.

#include <cstdint>

#include "base/controller.hpp"
#include "platform/core/math.hpp"

namespace platform {
struct Contact;
}

namespace city {

class FloorLanding final : public base::Controller<FloorLanding> {
 public:
  /// Slowest speed into the surface that raises a puff, world units per second (a fall of about
  /// a storey).
  float _DustSpeed = 6.0f;
  /// Most puffs raised in one frame.
  int _PerFrame = 3;

  /// A falling floor touched something: dust where it landed hard.
  void Landed(const platform::Contact& contact);
  /// Raises a puff at `point` if what landed met the surface of `normal` at `relativeVelocity`
  /// hard enough and this frame has puffs left; says whether it did.
  bool Dust(platform::Vec3 point, platform::Vec3 normal, platform::Vec3 relativeVelocity);

 private:
  std::uint64_t m_frame = 0;
  int m_raised = 0;
};

}  // namespace city
