#pragma once
// Shakes the camera when a blast hits the city: a short random walk, then back to where it was.

#include "base/controller.hpp"
#include "platform/core/math.hpp"
#include "platform/core/sequence.hpp"

namespace city {

class CameraControl final : public base::Controller<CameraControl> {
 public:
  /// Length of one shake, seconds.
  float _Duration = 0.4f;
  /// Largest step of the shake per frame along X and along Y, world units.
  float _Magnitude = 0.0f;
  /// The local position recorded on the first frame.
  platform::Vec3 originalPos{0.0f};

  /// Starts one shake; several may run at once.
  void Shake();

 protected:
  void OnStart() override;

 private:
  platform::Sequence CameraShake();
};

}  // namespace city
