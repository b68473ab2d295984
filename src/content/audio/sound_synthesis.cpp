#include "content/audio/sound_synthesis.hpp"

#include <algorithm>

#include "content/audio/loop_seam.hpp"
#include "content/audio/mix.hpp"
#include "content/audio/one_pole.hpp"
#include "content/audio/song_render.hpp"

namespace content {
namespace {

// Every clip peaks here: a little headroom for the player's own mixing.
constexpr float kPeak = 0.89f;
// A one-shot's last few milliseconds fade out, so a reverberation cut short ends quietly.
constexpr float kEndFadeSeconds = 0.008f;
// Below this nothing is heard, and a slow offset would only waste the speaker's travel.
constexpr float kLowestHz = 25.0f;
// A loop's seam is hidden in a blend this long, or a quarter of the round if that is shorter.
constexpr float kSeamSeconds = 0.25f;

void RemoveSubsonic(std::vector<float>& samples, float rate) {
  OnePole filter(rate, kLowestHz);
  for (float& sample : samples) sample = filter.High(sample);
}

}  // namespace

std::uint32_t SoundSeed(std::string_view name) {
  // FNV-1a: a stable, well-spread hash of the name's bytes.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

SoundClip SynthesizeSound(const SoundSettings& sound, int sampleRate, std::uint32_t seed) {
  const auto rate = static_cast<float>(sampleRate);
  const auto count = static_cast<std::size_t>(sound.length * rate);
  SoundClip clip;
  clip.sampleRate = sampleRate;
  clip.loop = sound.loop;
  if (sound.loop) {
    const auto seam = static_cast<std::size_t>(std::min(kSeamSeconds, sound.length / 4.0f) * rate);
    clip.samples = RenderRecipe(sound.recipe, {sampleRate, count + seam, seed, sound.length});
    RemoveSubsonic(clip.samples, rate);
    CrossfadeLoop(clip.samples, seam);
  } else {
    clip.samples = RenderRecipe(sound.recipe, {sampleRate, count, seed, 0.0f});
    RemoveSubsonic(clip.samples, rate);
    FadeOut(clip.samples, static_cast<std::size_t>(kEndFadeSeconds * rate));
  }
  NormalizePeak(clip.samples, kPeak);
  return clip;
}

SoundClip SynthesizeMusic(const MusicSettings& music, int sampleRate, std::uint32_t seed) {
  SoundClip clip;
  clip.sampleRate = sampleRate;
  clip.loop = true;
  clip.samples = RenderSong(music.song, sampleRate, seed);
  NormalizePeak(clip.samples, kPeak);
  return clip;
}

}  // namespace content
