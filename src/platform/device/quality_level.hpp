#pragma once
// What each graphics quality level buys: shadow detail, particle counts, draw distance and point
// lights; and the highest level a renderer can hold at the game's frame rate.

#include <string_view>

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
  /// Point lights (fires, blast flashes) that light the scene at most; 0 lights by the sun alone.
  int pointLights = 4;

  /// Highest level for a software renderer, which draws every pixel on the processor: the one
  /// without sun shadows, whose extra pass and per-pixel lookups take about half of its frame.
  static constexpr int kSoftwareMax = 0;
  /// Highest level for a small (phone-class or old integrated) graphics chip.
  static constexpr int kSmallChipMax = 2;

  /// The settings of `level` (clamped to kMin..kMax).
  static QualityLevel For(int level);
  /// The highest level the renderer named `renderer` (the driver's name for it) holds; kMax
  /// for one it does not know, or none.
  static int HighestFor(std::string_view renderer);
};

}  // namespace platform
