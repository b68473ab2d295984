#pragma once
// An audio backend that records what the audio system asks of a device, for tests.

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace test_support {

class RecordingBackend final : public platform::AudioBackend {
 public:
  /// One started voice, as last updated.
  struct Voice {
    float gain = -1.0f;
    platform::Vec3 relative{0.0f};
    float pitch = -1.0f;
    float highs = -1.0f;
    bool stopped = false;
  };
  explicit RecordingBackend(std::vector<Voice>& voices) : m_voices(voices) {}
  [[nodiscard]] const char* GetName() const override { return "recording"; }
  int Start(const std::shared_ptr<platform::AudioClip>& /*clip*/, bool /*loop*/) override {
    m_voices.emplace_back();
    return static_cast<int>(m_voices.size());
  }
  void Update(int voice, float gain, platform::Vec3 relative, float pitch, float highs) override {
    m_voices[static_cast<std::size_t>(voice - 1)].highs = highs;
    m_voices[static_cast<std::size_t>(voice - 1)].gain = gain;
    m_voices[static_cast<std::size_t>(voice - 1)].relative = relative;
    m_voices[static_cast<std::size_t>(voice - 1)].pitch = pitch;
  }
  void Stop(int voice) override { m_voices[static_cast<std::size_t>(voice - 1)].stopped = true; }

 private:
  std::vector<Voice>& m_voices;
};

}  // namespace test_support
