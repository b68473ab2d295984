#include "content/audio/sound_library.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "content/assets.hpp"
#include "content/audio/sound_synthesis.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/resources.hpp"

namespace content {

std::vector<NamedClip> SynthesizeTable(const SoundTable& table) {
  // One job per clip; the clips are independent, so any core may take any of them.
  std::vector<std::function<SoundClip()>> jobs;
  std::vector<NamedClip> clips;
  for (const SoundSettings& sound : table.sounds) {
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
    for (std::size_t n = taken++; n < jobs.size(); n = taken++) {
      const std::size_t job = jobs.size() - 1 - n;
      clips[job].clip = std::make_shared<SoundClip>(jobs[job]());
    }
  };
  {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min(cores, jobs.size()); ++i) helpers.emplace_back(work);
    work();
  }  // every helper has joined, its last clip stored
  return clips;
}

void AddSoundAssets(platform::Resources& resources, const std::vector<NamedClip>& clips) {
  // Stored in the audio player's own form: 16-bit, ready to hand to the sound device.
  for (const NamedClip& clip : clips) {
    resources.AddAsset(SoundAssetPath(clip.name), std::make_shared<platform::AudioClip>(platform::AudioClip::FromFloats(
                                                      clip.name, clip.clip->sampleRate, clip.clip->samples)));
  }
}

SoundTable LoadSounds(platform::Resources& resources) {
  SoundTable table = ReadSoundTable(LoadDataFile(AssetPath("sounds.json")));
  AddSoundAssets(resources, SynthesizeTable(table));
  return table;
}

}  // namespace content
