#pragma once
// Turns a flat part (drawn in its XY plane, facing -Z) square to the main camera every frame, so a
// hole's disc stays round however far the player turns the level's camera, and stands it a little
// in front of its parent's centre, on the line from it to the camera, so the building a hole opens
// in does not cut through it and the part still shows at its parent's place.

#include "platform/core/behaviour.hpp"

namespace content {

class FaceCamera final : public platform::Copyable<FaceCamera, platform::Behaviour> {
 public:
  /// How far in front of the parent's centre the part stands, as a share of its own X scale.
  float _Lift = 0.0f;

 protected:
  void OnUpdate() override;
};

}  // namespace content
