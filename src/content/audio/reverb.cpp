#include "content/audio/reverb.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "content/audio/one_pole.hpp"

namespace content {
namespace {

// Delays of the parallel combs in milliseconds for a middle-sized room; spread and unrelated so
// their echoes do not pile up on a common beat.
constexpr std::array<float, 6> kCombMs = {29.7f, 33.9f, 37.3f, 41.1f, 44.9f, 48.7f};
// Two diffusers in series after the combs smear their echoes into a wash.
constexpr std::array<float, 2> kDiffuserMs = {5.3f, 1.7f};
constexpr float kDiffuserGain = 0.6f;

class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : m_buffer(length < 1 ? 1 : length, 0.0f) {}
  /// The sample written `length` steps ago.
  [[nodiscard]] float Read() const { return m_buffer[m_index]; }
  /// Writes the newest sample and steps on.
  void Write(float x) {
    m_buffer[m_index] = x;
    if (++m_index == m_buffer.size()) m_index = 0;
  }

 private:
  std::vector<float> m_buffer;
  std::size_t m_index = 0;
};

struct Comb {
  DelayLine line;
  float feedback;
  OnePole damping;
};

}  // namespace

float GetReverbSeconds(const ReverbSettings& settings) { return 0.4f + 3.6f * settings.size; }

void ApplyReverb(std::span<float> samples, const ReverbSettings& settings, int sampleRate) {
  if (settings.wet <= 0.0f) return;
  const float rate = static_cast<float>(sampleRate);
  // A bigger room has longer paths and a longer tail: the time to fall by 60 dB.
  const float scale = 0.6f + 0.8f * settings.size;
  const float decaySeconds = GetReverbSeconds(settings);
  const float dampingCutoff = 12000.0f * std::pow(0.08f, settings.damping);

  std::vector<Comb> combs;
  combs.reserve(kCombMs.size());
  for (const float ms : kCombMs) {
    const float seconds = ms * 0.001f * scale;
    combs.push_back({DelayLine(static_cast<std::size_t>(seconds * rate)),
                     std::pow(10.0f, -3.0f * seconds / decaySeconds), OnePole(rate, dampingCutoff)});
  }
  std::vector<DelayLine> diffusers;
  for (const float ms : kDiffuserMs) diffusers.emplace_back(static_cast<std::size_t>(ms * 0.001f * rate));

  const float dry = 1.0f - settings.wet;
  const float wet = settings.wet / static_cast<float>(combs.size()) * 2.0f;
  for (float& sample : samples) {
    const float input = sample;
    float tail = 0.0f;
    for (Comb& comb : combs) {
      const float delayed = comb.line.Read();
      tail += delayed;
      comb.line.Write(input + comb.feedback * comb.damping.Low(delayed));
    }
    for (DelayLine& diffuser : diffusers) {
      const float delayed = diffuser.Read();
      const float through = tail + kDiffuserGain * delayed;
      diffuser.Write(through);
      tail = delayed - kDiffuserGain * through;
    }
    sample = input * dry + tail * wet;
  }
}

}  // namespace content
