/*
 * Simulates particles step by step: Play opens a cycle with a burst, Simulate moves and ages what
 * lives and then emits at the set rate, and both create particles through Emit, which holds the
 * cap. Emission and particles end separately, so particles live on after a plain Stop. Play does
 * not reseed the random generator, so a replay draws new numbers.
 */
#include "platform/render/particle_effect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

void ParticleEffect::Play() {
  m_particles.clear();
  m_cycleTime = 0.0f;
  m_emitDebt = 0.0f;
  m_emitting = true;
  Emit(BurstCount());
}

void ParticleEffect::Stop(bool clear) {
  m_emitting = false;
  if (clear) m_particles.clear();
}

int ParticleEffect::BurstCount() const {
  // A lower quality thins a burst but never empties it: a flash, a blink or a bolt's stroke is a
  // burst of one particle, and rounding its share away would leave nothing on screen.
  const int share = static_cast<int>(std::round(static_cast<float>(m_settings.burst) * QualityFraction()));
  // A burst of 60 at a fraction of 0.5 gives 30; a burst of 1 at 0.25 rounds to 0 and is lifted to
  // 1.
  return m_settings.burst > 0 ? std::max(share, 1) : 0;
}

float ParticleEffect::QualityFraction() const {
  // The world is asked only while the effect is active; otherwise, or without a Device, the full
  // share applies.
  const Device* device = IsActiveAndEnabled() ? GetWorld().GetSystem<Device>() : nullptr;
  return device != nullptr ? device->GetQuality().particleFraction : 1.0f;
}

float ParticleEffect::Uniform(Vec2 range) {
  // The distribution needs its lower bound first, so a range given in reverse is put in order.
  std::uniform_real_distribution<float> pick(std::min(range.x, range.y), std::max(range.x, range.y));
  return pick(m_random);
}

void ParticleEffect::Emit(int count) {
  if (count <= 0) return;
  const Mat4& matrix = GetGameObject().GetLocalToWorld();
  // The w of 0 leaves the object's position out of the direction.
  const Vec3 axisWorld = Normalize(Vec3(matrix * Vec4(m_settings.direction, 0.0f)));
  // A helper nearly parallel to the axis would give a cross product close to zero, so a steep axis
  // uses the right vector.
  const Vec3 helper = std::abs(axisWorld.y) < 0.9f ? axis::kUp : axis::kRight;
  const Vec3 side = Normalize(glm::cross(helper, axisWorld));
  const Vec3 other = glm::cross(axisWorld, side);
  const float maxSpread = glm::radians(std::clamp(m_settings.spread, 0.0f, 180.0f));
  const float cosInner = std::cos(glm::radians(std::clamp(m_settings.spreadInner, 0.0f, std::clamp(m_settings.spread, 0.0f, 180.0f))));
  // Negative when the cap was lowered below the living count; the loop then adds nothing.
  const int room = m_settings.maxParticles - static_cast<int>(m_particles.size());
  for (int i = 0; i < std::min(count, room); ++i) {
    // A direction inside the cone and outside its hollow, spread evenly over that band of its cap.
    const float cosAngle = cosInner - Uniform({0.0f, 1.0f}) * (cosInner - std::cos(maxSpread));
    const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
    const float turn = Uniform({0.0f, 6.2831853f});
    const Vec3 dir = axisWorld * cosAngle + (side * std::cos(turn) + other * std::sin(turn)) * sinAngle;
    const Vec3 offset = Vec3(Uniform({-1, 1}), Uniform({-1, 1}), Uniform({-1, 1})) * m_settings.radius;
    Particle p;
    p.position = Vec3(matrix * Vec4(offset, 1.0f));
    p.velocity = dir * Uniform(m_settings.speed);
    // The floor keeps age / lifetime from dividing by zero in ColorOf and SizeOf.
    p.lifetime = std::max(Uniform(m_settings.lifetime), 1e-3f);
    p.size = Uniform(m_settings.startSize);
    m_particles.push_back(p);
  }
}

void ParticleEffect::Simulate(float dt) {
  for (Particle& p : m_particles) {
    p.age += dt;
    p.velocity.y += m_settings.gravity * dt;
    // Drag shrinks the difference from the wind; the clamp stops a long step at the wind's speed
    // instead of overshooting it.
    p.velocity = m_settings.wind + (p.velocity - m_settings.wind) * std::max(0.0f, 1.0f - m_settings.drag * dt);
    p.position += p.velocity * dt;
  }
  // Comes before emission, so the dead make room under the cap for this step's particles.
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_emitting) return;
  m_cycleTime += dt;
  m_emitDebt += m_settings.rate * QualityFraction() * dt;
  // Whole particles are emitted and the fraction carried over: at 20 per second and steps of
  // 0.016, the fourth step reaches 1.28, emits one and keeps 0.28. Particles the cap refuses are
  // not owed later.
  const int due = static_cast<int>(m_emitDebt);
  m_emitDebt -= static_cast<float>(due);
  Emit(due);
  if (m_cycleTime >= m_settings.duration) {
    if (m_settings.looping) {
      // Keeps the time past the end, so cycles do not drift; a step spanning several cycles still
      // gives one burst.
      m_cycleTime = std::fmod(m_cycleTime, std::max(m_settings.duration, 1e-3f));
      Emit(BurstCount());
    } else {
      m_emitting = false;
    }
  }
}

Vec4 ParticleEffect::ColorOf(const Particle& particle) const {
  return m_settings.ColorAt(particle.age / particle.lifetime);
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1.0f, m_settings.endSizeScale, particle.age / particle.lifetime);
}

void ParticleEffect::OnShown() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetParticleEffects().Add(*this, m_slot);
  if (m_settings.playOnShown) Play();
}

void ParticleEffect::OnHidden() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetParticleEffects().Remove(m_slot);
  Stop(true);
}

void ParticleEffect::OnDestroy() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetParticleEffects().Remove(m_slot);
}

void ParticleEffect::OnUpdate() { Simulate(GetWorld().GetClock().GetDeltaTime()); }

}  // namespace platform
