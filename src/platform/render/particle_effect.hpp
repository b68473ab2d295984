#pragma once
// A particle effect: emits billboards from its object as its settings say. It restarts each
// time its object is shown (when set to play on show), and can be played, stopped and asked
// whether it still plays. Particles live in world space, so they trail a moving emitter.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/render/live_list.hpp"
#include "platform/render/particle_settings.hpp"

namespace platform {

class ParticleEffect final : public Copyable<ParticleEffect, Behaviour> {
 public:
  /// One living particle.
  struct Particle {
    /// Position in world space.
    Vec3 position{0.0f};
    /// Velocity in world units per second.
    Vec3 velocity{0.0f};
    /// Seconds lived.
    float age = 0.0f;
    /// Seconds it lives in all.
    float lifetime = 1.0f;
    /// Half-width at birth.
    float size = 1.0f;
  };

  ParticleEffect() = default;
  /// An effect with `settings`.
  explicit ParticleEffect(const ParticleSettings& settings) : m_settings(settings) {}

  /// The settings.
  [[nodiscard]] const ParticleSettings& GetSettings() const { return m_settings; }
  /// Replaces the settings; takes effect for new particles.
  void SetSettings(const ParticleSettings& settings) { m_settings = settings; }
  /// Switches looping.
  void SetLooping(bool looping) { m_settings.looping = looping; }
  /// Whether cycles repeat.
  [[nodiscard]] bool IsLooping() const { return m_settings.looping; }

  /// Starts from the beginning: clears living particles and begins a new cycle.
  void Play();
  /// Stops emitting; with `clear` the living particles go at once too.
  void Stop(bool clear = false);
  /// Emitting, or particles still alive.
  [[nodiscard]] bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  /// Whether it is emitting now.
  [[nodiscard]] bool IsEmitting() const { return m_emitting; }
  /// The living particles.
  [[nodiscard]] const std::vector<Particle>& GetParticles() const { return m_particles; }
  /// Advances the effect by `dt` seconds (the per-frame hook calls it with the frame time).
  void Simulate(float dt);

  /// Colour of a particle for drawing.
  [[nodiscard]] Vec4 ColorOf(const Particle& particle) const;
  /// Half-width of a particle for drawing.
  [[nodiscard]] float SizeOf(const Particle& particle) const;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void Emit(int count);
  /// Share of particles the quality level allows.
  [[nodiscard]] float QualityFraction() const;
  /// Particles a cycle starts with at the quality level: at least one if the burst asks for any.
  [[nodiscard]] int BurstCount() const;
  float Uniform(Vec2 range);

  ParticleSettings m_settings;
  std::vector<Particle> m_particles;
  std::minstd_rand m_random{12345u};
  float m_cycleTime = 0.0f;
  float m_emitDebt = 0.0f;
  bool m_emitting = false;
  LiveSlot m_slot;
};

}  // namespace platform
