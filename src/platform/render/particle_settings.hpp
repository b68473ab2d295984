#pragma once
// How a particle effect emits and how its billboards age, with the stock looks the game uses.

#include "platform/core/math.hpp"

namespace platform {

struct ParticleSettings {
  /// Seconds one cycle of emission lasts.
  float duration = 1.0f;
  /// Starts a new cycle when one ends.
  bool looping = true;
  /// Starts playing whenever the object is shown.
  bool playOnShown = true;
  /// Particles per second while emitting.
  float rate = 20.0f;
  /// Particles emitted at once when a cycle starts.
  int burst = 0;
  /// Most particles alive at once.
  int maxParticles = 200;
  /// Lifetime range in seconds.
  Vec2 lifetime{0.8f, 1.2f};
  /// Start speed range in world units per second.
  Vec2 speed{1.0f, 2.0f};
  /// Main direction of emission in the object's space.
  Vec3 direction = axis::kUp;
  /// Half-angle of the emission cone in degrees (180: every direction).
  float spread = 20.0f;
  /// Half-angle of a hollow left in the middle of the cone, degrees (90 with a spread of 90: a
  /// flat ring out from the main direction, as a shockwave runs along the ground).
  float spreadInner = 0.0f;
  /// Radius of the sphere particles start in.
  float radius = 0.2f;
  /// Half-width range at birth.
  Vec2 startSize{0.3f, 0.5f};
  /// Size at death relative to birth.
  float endSizeScale = 1.0f;
  /// Colour at birth and at death (alpha fades between them).
  Vec4 startColor{1.0f};
  Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  /// Colour reached at `midAt` of the lifetime, on the way from the start colour to the end one.
  Vec4 midColor{1.0f};
  /// Share of the lifetime at which `midColor` is reached (0: straight from start to end), so a
  /// puff can cool quickly and then hang before it fades.
  float midAt = 0.0f;
  /// Upward acceleration (negative falls).
  float gravity = 0.0f;
  /// Fraction of speed lost per second, against the wind.
  float drag = 0.0f;
  /// World velocity of the air the drag pulls particles toward, so smoke drifts with it.
  Vec3 wind{0.0f};
  /// Stretch along the velocity: world length per unit of speed (0: round billboards).
  float stretch = 0.0f;
  /// Adds light rather than covering what is behind.
  bool additive = false;

  /// The same look `factor` times as large: the places, sizes, speeds and pulls grow with it,
  /// the times stay, so each particle follows the same course at the larger size.
  [[nodiscard]] ParticleSettings Scaled(float factor) const;
  /// The highest a particle climbs above its emitter, its half-width counted: one thrown at the top
  /// speed up the steepest way its cone allows from the top of the start sphere, aged as the
  /// effect ages it.
  [[nodiscard]] float Peak() const;
  /// Colour at `t`, the share of a particle's lifetime gone (0 to 1).
  [[nodiscard]] Vec4 ColorAt(float t) const;

  /// Flickering flames rising from a bed.
  static ParticleSettings Fire();
  /// Slow grey smoke.
  static ParticleSettings Smoke();
  /// A shower of bright streaks that fall.
  static ParticleSettings Sparks();
  /// A ring of brown dust that hangs and settles.
  static ParticleSettings Dust();
  /// One short bright flash.
  static ParticleSettings Flash();
  /// A straight glowing beam along the forward axis.
  static ParticleSettings Beam();
};

}  // namespace platform
