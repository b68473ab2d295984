#pragma once
// Measures shared by the sound tests: the jump at a loop's seam, the pitch of a tone, the spread
// of a sound's energy over its frequencies and how long it stays loud.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace test_support {

/// The jump from a loop's last sample back to its first.
inline float SeamJump(std::span<const float> samples) { return std::fabs(samples.front() - samples.back()); }

/// The largest step between neighbouring samples within `span` samples of either end: what the
/// sound itself does next to the seam.
inline float LargestStepNearEnds(std::span<const float> samples, std::size_t span) {
  float largest = 0.0f;
  const std::size_t n = samples.size();
  for (std::size_t i = 1; i < std::min(span, n); ++i) {
    largest =
        std::max({largest, std::fabs(samples[i] - samples[i - 1]), std::fabs(samples[n - i] - samples[n - i - 1])});
  }
  return largest;
}

/// Upward zero crossings per second: the pitch of a plain tone, the brightness of a noise.
inline float CrossingsPerSecond(std::span<const float> samples, int sampleRate) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
  return static_cast<float>(crossings) * static_cast<float>(sampleRate) / static_cast<float>(samples.size());
}

/// The power of `samples` at each of its frequencies, averaged over half-overlapping windows of
/// up to 4096 samples (fewer for a shorter sound): bin k lies at k * GetHz() Hz.
class Spectrum {
 public:
  /// The spectrum of `samples`, made at `sampleRate`.
  Spectrum(std::span<const float> samples, int sampleRate) {
    std::size_t size = 1;
    while (size * 2 <= std::min<std::size_t>(samples.size(), 4096)) size *= 2;
    m_hz = static_cast<float>(sampleRate) / static_cast<float>(size);
    m_power.assign(size / 2, 0.0);
    std::vector<std::complex<double>> frame(size);
    for (std::size_t start = 0; start + size <= samples.size(); start += size / 2) {
      for (std::size_t k = 0; k < size; ++k) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size));
        frame[k] = samples[start + k] * hann;
      }
      Transform(frame);
      for (std::size_t k = 0; k < m_power.size(); ++k) m_power[k] += std::norm(frame[k]);
    }
  }

  /// Hz between neighbouring bins.
  [[nodiscard]] float GetHz() const { return m_hz; }
  /// The share of the whole energy that lies from `low` up to `high` Hz.
  [[nodiscard]] double Share(float low, float high) const {
    double band = 0.0;
    double all = 0.0;
    for (std::size_t k = 0; k < m_power.size(); ++k) {
      const float hz = static_cast<float>(k) * m_hz;
      all += m_power[k];
      if (hz >= low && hz < high) band += m_power[k];
    }
    return all > 0.0 ? band / all : 0.0;
  }
  /// How far the strongest bin from `low` to `high` Hz stands above the median of the bins around
  /// it: about a few for noise, whatever its slope, and tens for a ringing tone.
  [[nodiscard]] double Peakiness(float low, float high) const {
    constexpr std::size_t kAround = 15;
    double most = 0.0;
    for (std::size_t k = kAround; k + kAround < m_power.size(); ++k) {
      const float hz = static_cast<float>(k) * m_hz;
      if (hz < low || hz >= high) continue;
      std::vector<double> near(m_power.begin() + static_cast<std::ptrdiff_t>(k - kAround),
                               m_power.begin() + static_cast<std::ptrdiff_t>(k + kAround + 1));
      std::nth_element(near.begin(), near.begin() + kAround, near.end());
      if (near[kAround] > 0.0) most = std::max(most, m_power[k] / near[kAround]);
    }
    return most;
  }

 private:
  // An in-place radix-2 fast Fourier transform; the size is a power of two.
  static void Transform(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
      std::size_t bit = n >> 1;
      for (; (j & bit) != 0; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
      const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
      const std::complex<double> step(std::cos(angle), std::sin(angle));
      for (std::size_t i = 0; i < n; i += length) {
        std::complex<double> turn(1.0);
        for (std::size_t k = 0; k < length / 2; ++k) {
          const std::complex<double> even = a[i + k];
          const std::complex<double> odd = a[i + k + length / 2] * turn;
          a[i + k] = even + odd;
          a[i + k + length / 2] = even - odd;
          turn *= step;
        }
      }
    }
  }

  float m_hz = 1.0f;
  std::vector<double> m_power;
};

/// The loudness (root mean square) of each stretch of `windowSeconds` of `samples`, in order.
inline std::vector<float> WindowLoudness(std::span<const float> samples, int sampleRate, float windowSeconds) {
  const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(windowSeconds * static_cast<float>(sampleRate)));
  std::vector<float> loudness;
  for (std::size_t start = 0; start + window <= samples.size(); start += window) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    loudness.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
  }
  return loudness;
}

/// Seconds from the start until the sound falls for good to `belowDb` decibels under its loudest
/// twentieth of a second: how long it is heard.
inline float HeardSeconds(std::span<const float> samples, int sampleRate, float belowDb) {
  constexpr float kWindow = 0.05f;
  const std::vector<float> loudness = WindowLoudness(samples, sampleRate, kWindow);
  if (loudness.empty()) return 0.0f;
  const float floor = *std::max_element(loudness.begin(), loudness.end()) * std::pow(10.0f, -belowDb / 20.0f);
  std::size_t last = 0;
  for (std::size_t i = 0; i < loudness.size(); ++i) {
    if (loudness[i] > floor) last = i + 1;
  }
  return static_cast<float>(last) * kWindow;
}

}  // namespace test_support
