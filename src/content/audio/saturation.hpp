#pragma once
// Soft clipping: the grit of a blast, the rasp of a roar, and a ceiling for loud layers.

#include <algorithm>

namespace content {

/// `x` pushed by `drive` (0 leaves it as it is, 1 drives hard) through a smooth curve toward ±1.
inline float Saturate(float x, float drive) {
  if (drive <= 0.0f) return x;
  // Small signals come out up to five times louder; large ones flatten.
  // A rational stand-in for tanh, exact to within 2 % and flat at ±1 beyond ±3.
  const float v = std::clamp(x * (1.0f + 4.0f * drive), -3.0f, 3.0f);
  return v * (27.0f + v * v) / (27.0f + 9.0f * v * v);
}

}  // namespace content
