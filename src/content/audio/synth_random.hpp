#pragma once
// Random numbers for synthesis: cheap enough to draw every sample, and the same sequence from the
// same seed with every compiler and standard library, so a clip comes out identical everywhere.

#include <cstdint>

namespace content {

class SynthRandom {
 public:
  /// A sequence starting from `seed`; every seed, zero included, gives a good sequence.
  explicit SynthRandom(std::uint32_t seed) : m_state(0x9e3779b97f4a7c15ull * (seed + 1ull)) {}

  /// The next 32 random bits.
  std::uint32_t NextBits() {
    // A counter run through a strong mixer: no short cycles, no bad seeds.
    m_state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  /// A real in [0, 1).
  float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
  /// A real in [-1, 1).
  float Signed() { return Unit() * 2.0f - 1.0f; }
  /// A real in [a, b).
  float Range(float a, float b) { return a + (b - a) * Unit(); }

 private:
  std::uint64_t m_state;
};

}  // namespace content
