// The filter calls are the sound library's own exports; it always carries them.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

constexpr int kVoices = 32;
// The lowest pitch a voice is given: OpenAL takes no zero.
constexpr float kLowestPitch = 0.01f;

class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
    alGenSources(kVoices, m_sources);
    for (const ALuint s : m_sources) {
      // Distance fading is ours (LinearRolloff); positions only steer the panning.
      alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    // Each voice's highs go through a low-pass of its own (DistanceHighs); a device without the
    // filters plays every sound as recorded.
    if (alcIsExtensionPresent(device, "ALC_EXT_EFX") == AL_TRUE) {
      alGenFilters(kVoices, m_filters);
      for (const ALuint f : m_filters) alFilteri(f, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
      m_filtered = alGetError() == AL_NO_ERROR;
    }
  }
  ~OpenAlBackend() override {
    alDeleteSources(kVoices, m_sources);
    if (m_filtered) alDeleteFilters(kVoices, m_filters);
    for (auto& [clip, entry] : m_buffers) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
  }

  [[nodiscard]] const char* GetName() const override { return "openal"; }

  int Start(const std::shared_ptr<AudioClip>& clip, bool loop) override {
    if (clip == nullptr || clip->samples.empty()) return 0;
    for (int v = 0; v < kVoices; ++v) {
      ALint state = 0;
      alGetSourcei(m_sources[v], AL_SOURCE_STATE, &state);
      if (m_busy[v] && state == AL_PLAYING) continue;
      const ALuint s = m_sources[v];
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
      alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
      alSourcef(s, AL_GAIN, 0.0f);
      alSourcePlay(s);
      m_busy[v] = true;
      return v + 1;
    }
    return 0;
  }

  void Update(int voice, float gain, Vec3 relative, float pitch, float highs) override {
    const ALuint s = m_sources[voice - 1];
    if (m_filtered) {
      // A source takes a copy of its filter's settings when it is given the filter.
      const ALuint f = m_filters[voice - 1];
      alFilterf(f, AL_LOWPASS_GAINHF, std::clamp(highs, 0.0f, 1.0f));
      alSourcei(s, AL_DIRECT_FILTER, static_cast<ALint>(f));
    }
    alSourcef(s, AL_GAIN, gain);
    // OpenAL refuses a pitch of zero; a held game is silenced by its gain instead.
    alSourcef(s, AL_PITCH, std::max(pitch, kLowestPitch));
    // OpenAL's listener looks down -Z; ours looks along +Z.
    alSource3f(s, AL_POSITION, relative.x, relative.y, -relative.z);
  }

  void Stop(int voice) override {
    alSourceStop(m_sources[voice - 1]);
    alSourcei(m_sources[voice - 1], AL_BUFFER, 0);
    m_busy[voice - 1] = false;
  }

 private:
  struct Entry {
    std::weak_ptr<AudioClip> owner;
    ALuint buffer = 0;
  };

  ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
    Entry& entry = m_buffers[clip.get()];
    if (entry.buffer != 0 && entry.owner.lock() == clip) return entry.buffer;
    if (entry.buffer == 0) alGenBuffers(1, &entry.buffer);
    entry.owner = clip;
    alBufferData(entry.buffer, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    return entry.buffer;
  }

  ALCdevice* m_device;
  ALCcontext* m_context;
  ALuint m_sources[kVoices] = {};
  ALuint m_filters[kVoices] = {};
  bool m_filtered = false;
  bool m_busy[kVoices] = {};
  std::unordered_map<const AudioClip*, Entry> m_buffers;
};

class SilentBackend final : public AudioBackend {
 public:
  [[nodiscard]] const char* GetName() const override { return "silent"; }
  int Start(const std::shared_ptr<AudioClip>& /*clip*/, bool /*loop*/) override { return 0; }
  void Update(int /*voice*/, float /*gain*/, Vec3 /*relative*/, float /*pitch*/, float /*highs*/) override {}
  void Stop(int /*voice*/) override {}
};

// While alive, the process's standard error goes nowhere. Looking for a sound device with none
// there makes the sound library and the system's sound layer print their whole search (a dozen
// lines); the game says the outcome in one line of its own instead.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    m_saved = dup(STDERR_FILENO);
    if (m_saved >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
      close(m_saved);
      m_saved = -1;
    }
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
  }

 private:
  int m_saved = -1;
};

// Opens the device quietly, unless the player asked the sound library for its own log.
ALCdevice* OpenDevice(const std::string& device) {
  const char* name = device.empty() ? nullptr : device.c_str();
  if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return alcOpenDevice(name);
  // Also keeps the library quiet after the open: it reads the level when it first starts.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  const QuietStandardError quiet;
  return alcOpenDevice(name);
}

}  // namespace

std::unique_ptr<AudioBackend> OpenOpenAlBackend(const std::string& device) {
  ALCdevice* handle = OpenDevice(device);
  ALCcontext* context = handle != nullptr ? alcCreateContext(handle, nullptr) : nullptr;
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context != nullptr) alcDestroyContext(context);
    if (handle != nullptr) alcCloseDevice(handle);
    Log::Info("no sound device" + (device.empty() ? std::string() : " '" + device + "'") + ": playing silence");
    return nullptr;
  }
  return std::make_unique<OpenAlBackend>(handle, context);
}

std::unique_ptr<AudioBackend> CreateSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace platform
