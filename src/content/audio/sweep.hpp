#pragma once
// A glide between two values, for pitches, cut-offs and rates.

namespace content {

/// From `from` to `to` over `seconds`, evenly in ratio as the ear hears pitch; both above zero.
struct Sweep {
  /// Value at the start.
  float from = 1.0f;
  /// Value at the end and after it.
  float to = 1.0f;
  /// Length of the glide.
  float seconds = 1.0f;
  /// Shape: 1 glides evenly, above 1 lingers near `from` and moves late, below 1 moves early.
  float curve = 1.0f;

  /// The value at `time` seconds from the start.
  [[nodiscard]] float At(float time) const;
};

}  // namespace content
