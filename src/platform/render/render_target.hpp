#pragma once
// Where frames end up: a window (or the offscreen surface of a headless run).

#include "platform/core/math.hpp"

namespace platform {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  /// Drawable size in pixels.
  [[nodiscard]] virtual Vec2 GetPixelSize() const = 0;
  /// Shows the finished frame.
  virtual void Present() = 0;
};

}  // namespace platform
