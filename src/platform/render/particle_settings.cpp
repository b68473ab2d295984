/*
 * Does the arithmetic on a particle look and builds the stock looks. Each stock look starts from
 * the struct's defaults and overrides some fields, so a changed default reaches the looks that
 * leave it alone. Peak repeats the motion step of ParticleEffect::Simulate, so changes to gravity,
 * wind or drag there belong here too.
 */
#include "platform/render/particle_settings.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ParticleSettings ParticleSettings::Scaled(float factor) const {
  ParticleSettings s = *this;
  s.speed *= factor;
  s.radius *= factor;
  s.startSize *= factor;
  s.gravity *= factor;
  s.wind *= factor;
  // Drag and endSizeScale are ratios and stay. So does stretch: it is length per unit of speed, so
  // doubled speeds already double the streaks.
  return s;
}

float ParticleSettings::Peak() const {
  constexpr float kStep = 1.0f / 60.0f;
  // The direction of the band nearest straight up: its angle from up is how far the main
  // direction leans outside the band, or none when up lies inside it.
  const float lean = std::acos(std::clamp(Normalize(direction).y, -1.0f, 1.0f));
  const float outer = glm::radians(std::clamp(spread, 0.0f, 180.0f));
  const float inner = glm::radians(std::clamp(spreadInner, 0.0f, std::clamp(spread, 0.0f, 180.0f)));
  // Leaning 90 degrees with a spread of 20 leaves 70; leaning 10 inside a hollow of 30 leaves 20;
  // with up inside the band it is 0.
  const float steepest = lean > outer ? lean - outer : std::max(0.0f, inner - lean);
  float height = radius;
  float climb = std::max(speed.x, speed.y) * std::cos(steepest);
  float peak = height + startSize.y;
  for (float age = 0.0f; age < lifetime.y; age += kStep) {
    // Gravity, then drag, then movement, in the same order as the simulation.
    climb += gravity * kStep;
    climb = wind.y + (climb - wind.y) * std::max(0.0f, 1.0f - drag * kStep);
    height += climb * kStep;
    peak = std::max(peak, height + startSize.y * Lerp(1.0f, endSizeScale, age / lifetime.y));
  }
  return peak;
}

Vec4 ParticleSettings::ColorAt(float t) const {
  const float age = Clamp01(t);
  // Also keeps the next line from dividing by zero.
  if (midAt <= 0.0f) return glm::mix(startColor, endColor, age);
  if (age < midAt) return glm::mix(startColor, midColor, age / midAt);
  // With midAt at 0.25, a t of 0.625 is (0.625 - 0.25) / 0.75 = 0.5, halfway from the middle
  // colour to the end. The floor covers a midAt of 1.
  return glm::mix(midColor, endColor, Clamp01((age - midAt) / std::max(1.0f - midAt, 1e-3f)));
}

ParticleSettings ParticleSettings::Fire() {
  ParticleSettings s;
  s.rate = 60.0f;
  // At most about 60 * 1.1 = 66 particles live at once, so the cap leaves room.
  s.maxParticles = 160;
  s.lifetime = {0.6f, 1.1f};
  s.speed = {1.5f, 3.0f};
  s.spread = 12.0f;
  s.radius = 0.6f;
  s.startSize = {0.5f, 0.9f};
  s.endSizeScale = 0.3f;
  s.startColor = {1.0f, 0.65f, 0.15f, 0.9f};
  s.endColor = {0.9f, 0.15f, 0.02f, 0.0f};
  s.gravity = 1.0f;
  s.additive = true;
  return s;
}

ParticleSettings ParticleSettings::Smoke() {
  ParticleSettings s;
  s.rate = 14.0f;
  s.maxParticles = 80;
  s.lifetime = {2.5f, 4.0f};
  s.speed = {1.0f, 2.0f};
  s.spread = 15.0f;
  s.radius = 0.5f;
  s.startSize = {0.6f, 1.0f};
  s.endSizeScale = 3.0f;
  s.startColor = {0.30f, 0.30f, 0.32f, 0.55f};
  s.endColor = {0.55f, 0.55f, 0.58f, 0.0f};
  s.drag = 0.3f;
  return s;
}

ParticleSettings ParticleSettings::Sparks() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.2f;
  // With no rate, the burst supplies all the particles; the duration just sets when emission ends,
  // and the sparks outlive it.
  s.rate = 0.0f;
  s.burst = 60;
  s.lifetime = {0.5f, 1.0f};
  s.speed = {6.0f, 12.0f};
  s.spread = 70.0f;
  s.startSize = {0.05f, 0.09f};
  s.endSizeScale = 0.5f;
  s.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
  s.endColor = {1.0f, 0.4f, 0.1f, 0.0f};
  s.gravity = -12.0f;
  s.stretch = 0.05f;
  s.additive = true;
  return s;
}

ParticleSettings ParticleSettings::Dust() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.3f;
  s.rate = 0.0f;
  s.burst = 40;
  s.lifetime = {1.5f, 3.0f};
  s.speed = {2.0f, 5.0f};
  s.spread = 85.0f;
  s.radius = 1.0f;
  s.startSize = {0.8f, 1.4f};
  s.endSizeScale = 2.5f;
  s.startColor = {0.55f, 0.48f, 0.38f, 0.6f};
  s.endColor = {0.60f, 0.55f, 0.48f, 0.0f};
  s.gravity = -0.5f;
  // Drag against the pull limits the fall to about 0.5 / 1.2 = 0.42 units per second.
  s.drag = 1.2f;
  return s;
}

ParticleSettings ParticleSettings::Flash() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0.0f;
  s.burst = 1;
  s.lifetime = {0.15f, 0.15f};
  s.speed = {0.0f, 0.0f};
  s.radius = 0.0f;
  s.startSize = {3.0f, 3.0f};
  // The single billboard stands still and grows from a half-width of 3 to 6.
  s.endSizeScale = 2.0f;
  s.startColor = {1.0f, 0.95f, 0.8f, 1.0f};
  s.endColor = {1.0f, 0.6f, 0.2f, 0.0f};
  s.additive = true;
  return s;
}

ParticleSettings ParticleSettings::Beam() {
  ParticleSettings s;
  s.rate = 40.0f;
  s.maxParticles = 60;
  s.lifetime = {0.3f, 0.4f};
  // The speed and lifetime set the beam's length, 60 * 0.3 to 60 * 0.4, or 18 to 24 units.
  // Particles leave about 1.5 units apart and stretch to 7.2, so they overlap into a line.
  s.speed = {60.0f, 60.0f};
  s.direction = axis::kForward;
  s.spread = 0.0f;
  s.radius = 0.0f;
  s.startSize = {0.25f, 0.3f};
  s.startColor = {0.5f, 0.8f, 1.0f, 1.0f};
  s.endColor = {0.3f, 0.5f, 1.0f, 0.6f};
  s.stretch = 0.12f;
  s.additive = true;
  return s;
}

}  // namespace platform
