// The shipped blasts, crashes and collapses as a player hears them: measured on their samples, by
// the spread of their energy over the frequencies and by how long they stay loud.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "content/assets.hpp"
#include "content/audio/mix.hpp"
#include "content/audio/sound_synthesis.hpp"
#include "content/audio/sound_table.hpp"
#include "sound_checks.hpp"

namespace content {
namespace {

using test_support::HeardSeconds;
using test_support::Spectrum;

const SoundTable& Table() {
  static const SoundTable table = ReadSoundTable(LoadDataFile(AssetPath("sounds.json")));
  return table;
}

// The named shipped sound as the game makes it, made once.
const std::vector<float>& Samples(const std::string& name) {
  static std::map<std::string, std::vector<float>> made;
  if (const auto found = made.find(name); found != made.end()) return found->second;
  const auto sound = std::find_if(Table().sounds.begin(), Table().sounds.end(),
                                  [&](const SoundSettings& s) { return s.name == name; });
  if (sound == Table().sounds.end()) throw std::runtime_error("no sound " + name + " in the table");
  return made[name] = SynthesizeSound(*sound, Table().sampleRate, SoundSeed(name)).samples;
}

float Seconds(float seconds) { return seconds * static_cast<float>(Table().sampleRate); }

std::span<const float> First(const std::string& name, float seconds) {
  const std::span<const float> all(Samples(name));
  return all.first(std::min(all.size(), static_cast<std::size_t>(Seconds(seconds))));
}

// How long each blast is heard (until it lies 30 dB under its loudest), and how much of its
// energy lies below 200 Hz, where the boom, the thump and the rumble are.
struct Blast {
  const char* name;
  float shortest;
  float longest;
  double lowShare;
};

constexpr Blast kBlasts[] = {
    {"explosion_small", 0.3f, 0.9f, 0.6},   {"explosion_medium", 1.0f, 2.2f, 0.7},
    {"explosion_big", 2.0f, 3.5f, 0.75},    {"explosion_nuclear", 7.0f, 10.0f, 0.85},
    {"plane_crash", 1.5f, 3.0f, 0.4},       {"meteor_impact", 3.0f, 5.0f, 0.75},
};

TEST(BlastSoundsTest, EachBlastBoomsLowForAsLongAsItsWeight) {
  for (const Blast& blast : kBlasts) {
    SCOPED_TRACE(blast.name);
    const std::vector<float>& samples = Samples(blast.name);
    const float heard = HeardSeconds(samples, Table().sampleRate, 30.0f);
    EXPECT_GE(heard, blast.shortest);
    EXPECT_LE(heard, blast.longest);
    EXPECT_GE(Spectrum(samples, Table().sampleRate).Share(0.0f, 200.0f), blast.lowShare);
    // Loud enough to feel: about -14 dB over its first half second, for all the normalized peak.
    EXPECT_GE(Rms(First(blast.name, 0.5f)), 0.2f);
    // The tail dies away inside the clip rather than stopping short at its end.
    const std::span<const float> all(samples);
    EXPECT_LT(Rms(all.last(static_cast<std::size_t>(Seconds(0.1f)))), 0.03f * Rms(First(blast.name, 0.5f)));
  }
}

TEST(BlastSoundsTest, BiggerBombsSoundDeeperAndLonger) {
  const char* const bySize[] = {"explosion_small", "explosion_medium", "explosion_big", "explosion_nuclear"};
  for (std::size_t i = 1; i < std::size(bySize); ++i) {
    SCOPED_TRACE(bySize[i]);
    const auto heard = [](const char* name) { return HeardSeconds(Samples(name), Table().sampleRate, 30.0f); };
    const auto low = [](const char* name) { return Spectrum(Samples(name), Table().sampleRate).Share(0.0f, 200.0f); };
    EXPECT_GT(heard(bySize[i]), 1.5f * heard(bySize[i - 1]));
    EXPECT_GT(low(bySize[i]), low(bySize[i - 1]));
  }
}

TEST(BlastSoundsTest, EveryBlastOpensWithASharpCrack) {
  for (const Blast& blast : kBlasts) {
    SCOPED_TRACE(blast.name);
    // The first twentieth of a second is far brighter than the blast as a whole.
    const double opening = Spectrum(First(blast.name, 0.025f), Table().sampleRate).Share(2000.0f, 20000.0f);
    const double whole = Spectrum(Samples(blast.name), Table().sampleRate).Share(2000.0f, 20000.0f);
    EXPECT_GT(opening, 3.0 * whole);
  }
}

TEST(BlastSoundsTest, APlaneCrashRingsWithTornMetalWhereABombDoesNot) {
  const auto ring = [](const char* name) { return Spectrum(Samples(name), Table().sampleRate).Peakiness(400.0f, 2500.0f); };
  EXPECT_GT(ring("plane_crash"), 3.0 * ring("explosion_big"));
}

TEST(BlastSoundsTest, ABuildingComingDownGrindsLowThroughItsFall) {
  const std::vector<float>& samples = Samples("building_collapse");
  EXPECT_GE(HeardSeconds(samples, Table().sampleRate, 30.0f), 3.0f);
  EXPECT_GE(Spectrum(samples, Table().sampleRate).Share(0.0f, 400.0f), 0.6);
  // Still grinding at half way: within 10 dB of its opening.
  const std::span<const float> all(samples);
  EXPECT_GT(Rms(all.subspan(all.size() / 2, static_cast<std::size_t>(Seconds(0.5f)))), 0.3f * Rms(First("building_collapse", 0.5f)));
}

}  // namespace
}  // namespace content
