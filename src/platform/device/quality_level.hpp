#pragma once
// What each graphics quality level buys: shadow detail, particle counts and draw distance.

namespace platform {

struct QualityLevel {
  /// Lowest and highest level.
  static constexpr int kMin = 0;
  static constexpr int kMax = 5;

  /// Whether the sun casts shadows at all.
  bool shadows = true;
  /// Side of the square shadow map in texels.
  int shadowMapSize = 1024;
  /// Share of each particle effect's particles that is emitted, 0 to 1.
  float particleFraction = 1.0f;
  /// Objects further than this from the camera are not drawn, in world units.
  float drawDistance = 400.0f;

  /// The settings of `level` (clamped to kMin..kMax).
  static QualityLevel For(int level);
};

}  // namespace platform
