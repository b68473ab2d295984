/*
 * Fills the audio player from the shipped sound table, which is read first because the clip job
 * and both loops draw on it. Effects become entries with null voice slots, and music tracks become
 * child objects with looping sources.
 */
#include "content/scenes/audio_builder.hpp"

#include "content/audio/sound_library.hpp"
#include "content/scenes/clip_maker.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"
#include "platform/core/worker_threads.hpp"
#include "settings/audio_control.hpp"

namespace content {
namespace {

// The music sits under the effects.
constexpr float kMusicVolume = 0.45f;

}  // namespace

void BuildAudio(platform::Scene& scene) {
  platform::World& world = scene.GetWorld();
  const SoundTable table = ReadShippedSounds();
  platform::GameObject& root = scene.CreateObject("Audio");
  root.SetActive(false);  // filled first, created after
  // The job captures its own copy of the table, since the local one is gone once this function
  // returns.
  root.AddComponent<ClipMaker>().Start(PromiseSoundAssets(world.GetResources(), table),
                                       [table] { return MakeAudioClips(table, platform::BackgroundThreads()); });
  auto& audio = root.AddComponent<settings::AudioControl>();
  for (const SoundSettings& sound : table.sounds) {
    // Entries are appended in table order, so an entry's index equals the sound's position in the
    // table.
    settings::AudioControl::Sound& entry = audio._Sound.emplace_back();
    entry.obj.assign(static_cast<std::size_t>(sound.voices), nullptr);
    entry.name = sound.name;
    entry.loop = sound.loop;
    entry.volume = sound.volume;
    entry.spatialBlend = sound.spatialBlend;
  }
  for (const MusicSettings& music : table.music) {
    platform::GameObject& object = root.CreateChild(music.name);
    auto& source = object.AddComponent<platform::AudioSource>();
    source.SetClip(world.GetResources().LoadAsset<platform::AudioClip>(SoundAssetPath(music.name)));
    source.SetLoop(true);
    source.SetVolume(kMusicVolume);
    // Each track is switched off in its own right, so activating the root below leaves it off.
    object.SetActive(false);
    audio._Music.push_back(&object);
  }
  root.SetActive(true);
}

}  // namespace content
