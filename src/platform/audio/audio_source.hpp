#pragma once
// Plays a clip from its object: 2D, fully positional, or a blend; loud within the min
// distance, fading linearly to silence at the max distance, its highs fading first. Plays when its object is shown,
// unless told otherwise.

#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"
#include "platform/render/live_list.hpp"

namespace platform {

class AudioSource final : public Copyable<AudioSource> {
 public:
  /// The clip.
  [[nodiscard]] const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
  /// Sets the clip (a playing source keeps playing the old one until played again).
  void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
  /// Loudness 0 to 1.
  [[nodiscard]] float GetVolume() const { return m_volume; }
  /// Sets the loudness (clamped to 0..1).
  void SetVolume(float volume) { m_volume = Clamp01(volume); }
  /// Whether the clip repeats.
  [[nodiscard]] bool GetLoop() const { return m_loop; }
  /// Sets repeating.
  void SetLoop(bool loop) { m_loop = loop; }
  /// Whether it is silenced (it keeps its place in the clip).
  [[nodiscard]] bool GetMute() const { return m_mute; }
  /// Silences or unsilences.
  void SetMute(bool mute) { m_mute = mute; }
  /// 0 plays flat, 1 fully positional.
  [[nodiscard]] float GetSpatialBlend() const { return m_blend; }
  /// Sets the blend (clamped to 0..1).
  void SetSpatialBlend(float blend) { m_blend = Clamp01(blend); }
  /// Full loudness up to this distance.
  [[nodiscard]] float GetMinDistance() const { return m_minDistance; }
  /// Silent from this distance on.
  [[nodiscard]] float GetMaxDistance() const { return m_maxDistance; }
  /// Sets both distances (max at least min).
  void SetDistances(float minDistance, float maxDistance);
  /// Whether showing the object starts the clip.
  [[nodiscard]] bool GetPlayOnShown() const { return m_playOnShown; }
  /// Sets whether showing the object starts the clip.
  void SetPlayOnShown(bool play) { m_playOnShown = play; }

  /// Starts the clip from the beginning (nothing while the object is hidden).
  void Play();
  /// Stops it.
  void Stop();
  /// Whether the clip is playing.
  [[nodiscard]] bool IsPlaying() const { return m_playing; }
  /// Seconds into the clip.
  [[nodiscard]] float GetTime() const { return m_time; }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  friend class AudioSystem;

  std::shared_ptr<AudioClip> m_clip;
  float m_volume = 1.0f;
  bool m_loop = false;
  bool m_mute = false;
  float m_blend = 0.0f;
  float m_minDistance = 1.0f;
  float m_maxDistance = 500.0f;
  bool m_playOnShown = true;
  bool m_playing = false;
  bool m_restart = false;
  float m_time = 0.0f;
  int m_voice = 0;
  LiveSlot m_slot;
};

/// Loudness factor of linear roll-off: 1 up to `minDistance`, 0 from `maxDistance`, linear between.
float LinearRolloff(float distance, float minDistance, float maxDistance);
/// Gain of the highs at `distance`, on top of the roll-off: the air dulls a far sound before it
/// quietens it, so the highs fade faster than the loudness, down to kFarHighs at `maxDistance`,
/// while the lows carry on.
float DistanceHighs(float distance, float minDistance, float maxDistance);
/// The highs a sound keeps at the far end of its distances.
inline constexpr float kFarHighs = 0.15f;

}  // namespace platform
