#pragma once
// Something drawn flat over the 3D picture, in the order the layers were added (the UI, then
// the debug overlay).

#include "platform/core/math.hpp"

namespace platform {

class DrawList2D;

class OverlayLayer {
 public:
  virtual ~OverlayLayer() = default;
  /// Appends this frame's flat geometry for a picture of `pixelSize`.
  virtual void BuildOverlay(DrawList2D& list, Vec2 pixelSize) = 0;
};

}  // namespace platform
