#pragma once
// The city's camera: frames the map in play from the view worked out for it, puts its anchor (its
// first child, where the traps that fly in from the player's side set out) where that view wants
// it, and shakes when a blast hits the city (a short random walk), or jolts hard and settles when
// a big one goes off.

#include <vector>

#include "base/controller.hpp"
#include "platform/core/math.hpp"
#include "platform/core/sequence.hpp"

namespace city {

/// Where the camera's rig stands to frame a map, the point it looks at, and where its anchor stands.
struct CameraView {
  /// Rig position.
  platform::Vec3 position{0.0f};
  /// The point looked at.
  platform::Vec3 target{0.0f};
  /// World position of the camera's anchor while the view is unmoved; it rides with the camera.
  platform::Vec3 anchor{0.0f};
};

class CameraControl final : public base::Controller<CameraControl> {
 public:
  /// Length of one shake, seconds.
  float _Duration = 0.4f;
  /// Largest step of the shake per frame along X and along Y, world units.
  float _Magnitude = 0.0f;
  /// The local position recorded on the first frame.
  platform::Vec3 originalPos{0.0f};
  /// Per map, the view that frames it.
  std::vector<CameraView> _Views;

  /// Starts one shake; several may run at once.
  void Shake();
  /// Starts a jolt of up to `amplitude` world units that dies away over `seconds`.
  void Jolt(float amplitude, float seconds);
  /// Moves the rig (the camera's parent, or the parent of the player's orbit) to the view of map
  /// `map`, drops the player's offset and puts the camera's first child at the view's anchor; a
  /// map with none leaves them be.
  void FrameMap(int map);

 protected:
  void OnStart() override;

 private:
  platform::Sequence CameraShake();
  platform::Sequence CameraJolt(float amplitude, float seconds);
};

}  // namespace city
