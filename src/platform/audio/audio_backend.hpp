#pragma once
// Where voices end up: a sound device, or nowhere.

#include <memory>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/math.hpp"

namespace platform {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Short name for logs ("openal", "silent").
  [[nodiscard]] virtual const char* GetName() const = 0;
  /// Starts `clip`; returns a voice number, 0 when no voice is free.
  virtual int Start(const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
  /// Sets a voice's gain, its position relative to the listener (right, up, forward), its pitch
  /// (1 plays as recorded; slow motion lowers it) and the gain of its highs on top of the gain
  /// (1 as recorded; less dulls a far sound, as the air does).
  virtual void Update(int voice, float gain, Vec3 relative, float pitch, float highs) = 0;
  /// Stops a voice and frees it.
  virtual void Stop(int voice) = 0;
};

/// OpenAL Soft on the device called `device` (empty: the default one); null with one log line
/// when there is no such device.
std::unique_ptr<AudioBackend> OpenOpenAlBackend(const std::string& device);
/// A backend that plays nothing.
std::unique_ptr<AudioBackend> CreateSilentBackend();

}  // namespace platform
