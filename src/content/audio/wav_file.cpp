#include "content/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace content {
namespace {

// WAV is little-endian throughout; written byte by byte, so the host's order does not matter.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

bool WriteWav(const SoundClip& clip, const std::string& path) {
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample);
  const auto channels = static_cast<std::uint32_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // size of the format chunk
  Put(out, 1, 2);   // integer PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * kBytesPerSample, 4);  // bytes per second
  Put(out, channels * kBytesPerSample, 2);         // bytes per frame
  Put(out, 8 * kBytesPerSample, 2);                // bits per sample
  out += "data";
  Put(out, dataBytes, 4);
  for (const float sample : clip.samples) {
    const auto value = static_cast<std::int32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint32_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace content
