#include "content/audio/echo.hpp"

#include <cstddef>
#include <vector>

#include "content/audio/one_pole.hpp"

namespace content {

void ApplyEcho(std::span<float> samples, const EchoSettings& settings, int sampleRate) {
  const auto length = static_cast<std::size_t>(settings.delay * static_cast<float>(sampleRate));
  if (settings.wet <= 0.0f || length == 0) return;
  // Each pass through the loop loses some top, as a far wall would take it.
  OnePole dullness(static_cast<float>(sampleRate), 5000.0f);
  std::vector<float> line(length, 0.0f);
  std::size_t index = 0;
  for (float& sample : samples) {
    const float delayed = line[index];
    line[index] = dullness.Low(sample + delayed * settings.feedback);
    if (++index == length) index = 0;
    sample += delayed * settings.wet;
  }
}

}  // namespace content
