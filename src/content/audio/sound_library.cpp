/*
 * Turns the sound table into clips. SynthesizeTable spreads the synthesis over several threads,
 * MakeAudioClips converts its result for the player, and PromiseSoundAssets registers empty clips
 * to be filled later. All go through the sounds first and then the music, so one index means the
 * same clip in each result; keep those orders in step.
 */
#include "content/audio/sound_library.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "content/assets.hpp"
#include "content/audio/sound_synthesis.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/worker_threads.hpp"

namespace content {

std::vector<NamedClip> SynthesizeTable(const SoundTable& table, std::size_t threads) {
  // One job per clip; the clips are independent, so any core may take any of them.
  std::vector<std::function<SoundClip()>> jobs;
  std::vector<NamedClip> clips;
  for (const SoundSettings& sound : table.sounds) {
    // The job holds references into the table, which is fine because all jobs finish before this
    // function returns.
    jobs.emplace_back([&sound, &table] { return SynthesizeSound(sound, table.sampleRate, SoundSeed(sound.name)); });
    clips.push_back({sound.name, nullptr});
  }
  for (const MusicSettings& music : table.music) {
    jobs.emplace_back(
        [&music, &table] { return SynthesizeMusic(music, table.musicSampleRate, SoundSeed(music.name)); });
    clips.push_back({music.name, nullptr});
  }

  // Taken from the back: the music, the longest work, starts first and the short clips fill in.
  std::atomic<std::size_t> taken{0};
  auto work = [&] {
    // The shared counter gives each number to just one thread. With 10 jobs, n = 0 takes job 9 and
    // n = 9 takes job 0.
    for (std::size_t n = taken++; n < jobs.size(); n = taken++) {
      const std::size_t job = jobs.size() - 1 - n;
      // No lock is needed: each job writes its own element, and the vector no longer grows.
      clips[job].clip = std::make_shared<SoundClip>(jobs[job]());
    }
  };
  {
    const std::size_t cores = threads > 0 ? threads : platform::UsableCores();
    std::vector<std::jthread> helpers;
    // Counts from 1 because the caller works too: 8 cores and 3 jobs start 2 helpers.
    for (std::size_t i = 1; i < std::min(cores, jobs.size()); ++i) helpers.emplace_back(work);
    work();
  }  // every helper has joined, its last clip stored
  return clips;
}

std::vector<platform::AudioClip> MakeAudioClips(const SoundTable& table, std::size_t threads) {
  std::vector<platform::AudioClip> made;
  for (const NamedClip& clip : SynthesizeTable(table, threads)) {
    made.push_back(platform::AudioClip::FromFloats(clip.name, clip.clip->sampleRate, clip.clip->samples));
  }
  return made;
}

std::vector<std::shared_ptr<platform::AudioClip>> PromiseSoundAssets(platform::Resources& resources,
                                                                     const SoundTable& table) {
  std::vector<std::shared_ptr<platform::AudioClip>> promised;
  const auto promise = [&](const std::string& name, int sampleRate) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = name;
    clip->sampleRate = sampleRate;
    // Marked before the clip is stored, so a lookup by path cannot find it already claiming to be
    // ready.
    clip->ready = false;
    resources.AddAsset(SoundAssetPath(name), clip);
    promised.push_back(std::move(clip));
  };
  for (const SoundSettings& sound : table.sounds) promise(sound.name, table.sampleRate);
  for (const MusicSettings& music : table.music) promise(music.name, table.musicSampleRate);
  return promised;
}

SoundTable ReadShippedSounds() { return ReadSoundTable(LoadDataFile(AssetPath("sounds.json"))); }

}  // namespace content
