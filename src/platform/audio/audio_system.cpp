/*
 * Turns play requests on sources into backend voices, once a frame. Shown sources and listeners
 * join the system's lists and leave them when hidden, so EndFrame walks shown sources only. Play
 * just sets flags; the next EndFrame with the clip ready starts the voice, and later ones advance
 * the time and send gain, direction, pitch and highs. Voice 0 means none: such a source still
 * keeps time and ends when its clip would.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace platform {

float LinearRolloff(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1.0f;
  if (distance >= maxDistance) return 0.0f;
  return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

// Squares the roll-off, so highs drop sooner than loudness: with distances 0 and 10, a sound at 5
// has loudness 0.5 but highs 0.15 + 0.85 * 0.25 = 0.3625.
float DistanceHighs(float distance, float minDistance, float maxDistance) {
  const float near = LinearRolloff(distance, minDistance, maxDistance);
  return kFarHighs + (1.0f - kFarHighs) * near * near;
}

// The minimum is settled first because the maximum is held to it: (5, 2) becomes 5 and 5.
void AudioSource::SetDistances(float minDistance, float maxDistance) {
  m_minDistance = std::max(minDistance, 0.0f);
  m_maxDistance = std::max(maxDistance, m_minDistance);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || m_clip == nullptr) return;
  m_playing = true;
  m_restart = true;
  m_time = 0.0f;
}

void AudioSource::Stop() {
  m_playing = false;
  // When OnHidden calls this the source no longer counts as live, so holding a voice must also be
  // enough to reach the system.
  if (AudioSystem* audio = IsActiveAndEnabled() || m_voice != 0 ? GetWorld().GetSystem<AudioSystem>() : nullptr) {
    audio->Release(*this);
  }
}

void AudioSource::OnShown() {
  if (AudioSystem* audio = GetWorld().GetSystem<AudioSystem>()) audio->GetSources().Add(*this, m_slot);
  if (m_playOnShown) Play();
}

void AudioSource::OnHidden() {
  Stop();
  if (AudioSystem* audio = GetWorld().GetSystem<AudioSystem>()) audio->GetSources().Remove(m_slot);
}

void AudioListener::OnShown() {
  if (AudioSystem* audio = GetWorld().GetSystem<AudioSystem>()) audio->GetListeners().Add(*this, m_slot);
}

void AudioListener::OnHidden() {
  if (AudioSystem* audio = GetWorld().GetSystem<AudioSystem>()) audio->GetListeners().Remove(m_slot);
}

AudioSystem::AudioSystem(const Clock& clock, std::unique_ptr<AudioBackend> backend)
    : m_clock(clock), m_backend(backend != nullptr ? std::move(backend) : CreateSilentBackend()) {}

// A device that fails to open gives a null backend, which the constructor replaces with the silent
// one.
std::unique_ptr<AudioSystem> AudioSystem::Open(const Clock& clock, const std::string& device) {
  return std::make_unique<AudioSystem>(clock, OpenOpenAlBackend(device));
}

AudioSystem::~AudioSystem() {
  for (AudioSource* source : m_sources.Items()) Release(*source);
}

void AudioSystem::Release(AudioSource& source) {
  if (source.m_voice != 0) m_backend->Stop(source.m_voice);
  source.m_voice = 0;
}

void AudioSystem::EndFrame() {
  const float dt = m_clock.GetDeltaTime();
  const float pitch = m_clock.GetEffectiveTimeScale();
  const GameObject* ears = m_listeners.Items().empty() ? nullptr : &m_listeners.Items().front()->GetGameObject();
  // Undoes the listener's turn and position; with no listener, the ears sit unturned at the world
  // origin.
  const Mat4 worldToEars = ears != nullptr ? glm::inverse(glm::translate(Mat4(1.0f), ears->GetPosition()) *
                                                          glm::mat4_cast(ears->GetRotation()))
                                           : Mat4(1.0f);
  for (AudioSource* source : m_sources.Items()) {
    if (!source->m_playing) continue;
    if (source->m_restart) {
      // A clip still being made holds its start (and its clock) until its samples are in.
      if (!source->m_clip->ready) continue;
      source->m_restart = false;
      Release(*source);
      // May return 0 when no voice is free; the restart flag is already cleared, so the start
      // isn't tried again.
      source->m_voice = m_backend->Start(source->m_clip, source->m_loop);
    } else {
      source->m_time += dt;
    }
    const float length = source->m_clip->GetLength();
    if (source->m_time >= length) {
      // Keeps the overshoot: 2.1 seconds into a 2 second loop becomes 0.1. A clip of zero length
      // ends even when looping, as fmod can't divide by it.
      if (source->m_loop && length > 0.0f) {
        source->m_time = std::fmod(source->m_time, length);
      } else {
        source->m_playing = false;
        Release(*source);
        continue;
      }
    }
    const Vec3 relative = Vec3(worldToEars * Vec4(source->GetGameObject().GetPosition(), 1.0f));
    const float distance = glm::length(relative);
    const float rolloff = LinearRolloff(distance, source->m_minDistance, source->m_maxDistance);
    // A held game is silent; slow motion plays every sound slower and lower, as its clock runs.
    const bool silent = source->m_mute || pitch <= 0.0f;
    // With volume and master at 1, a roll-off of 0.2 at blend 0.5 gives 0.6.
    const float gain = silent ? 0.0f : source->m_volume * m_master * Lerp(1.0f, rolloff, source->m_blend);
    const float highs = Lerp(1.0f, DistanceHighs(distance, source->m_minDistance, source->m_maxDistance), source->m_blend);
    // The blend also pulls the sound toward the middle of the head: 0 is plain stereo centre.
    if (source->m_voice != 0) m_backend->Update(source->m_voice, gain, Normalize(relative) * source->m_blend, pitch, highs);
  }
}

}  // namespace platform
