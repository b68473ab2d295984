#pragma once
// Mixes the live sound sources at the end of every frame: times the clips, works out each
// source's loudness and direction from the listener, and passes them to the backend. A machine
// without a sound device plays silence but keeps the same timing.

#include <memory>
#include <string>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/system.hpp"
#include "platform/render/live_list.hpp"

namespace platform {

class AudioListener;
class AudioSource;
class Clock;

class AudioSystem final : public System {
 public:
  /// Plays through `backend` (null: silence), timing clips by `clock`'s frame time.
  AudioSystem(const Clock& clock, std::unique_ptr<AudioBackend> backend);
  /// Opens the sound device `device` (empty: the default one), or falls back to silence.
  static std::unique_ptr<AudioSystem> Open(const Clock& clock, const std::string& device = "");
  ~AudioSystem() override;

  /// The backend's name.
  [[nodiscard]] const char* GetBackendName() const { return m_backend->GetName(); }
  /// Loudness of everything, 0 to 1.
  void SetMasterVolume(float volume) { m_master = Clamp01(volume); }

  /// Live sources (maintained by the sources).
  [[nodiscard]] LiveList<AudioSource>& GetSources() { return m_sources; }
  /// Live listeners; the first one hears.
  [[nodiscard]] LiveList<AudioListener>& GetListeners() { return m_listeners; }
  /// Lets a source's voice go.
  void Release(AudioSource& source);

  /// Times and positions every source.
  void EndFrame() override;

 private:
  const Clock& m_clock;
  std::unique_ptr<AudioBackend> m_backend;
  float m_master = 1.0f;
  LiveList<AudioSource> m_sources;
  LiveList<AudioListener> m_listeners;
};

}  // namespace platform
