#pragma once
// The game's clips made from the sound table and stored as shared assets, where the audio player
// finds them by path. The assets are stored first, still empty, so that the scene can be built and
// drawn while the clips are made.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/sound_clip.hpp"
#include "content/audio/sound_table.hpp"
#include "platform/audio/audio_clip.hpp"

namespace platform {
class Resources;
}

namespace content {

/// A clip with the name it is stored under.
struct NamedClip {
  /// Its name; its asset path is SoundAssetPath(name).
  std::string name;
  /// The clip.
  std::shared_ptr<SoundClip> clip;
};

/// Every clip of `table`, the sounds by number and then the music, made on `threads` threads
/// (the caller's among them; 0 means every core the game may use).
std::vector<NamedClip> SynthesizeTable(const SoundTable& table, std::size_t threads = 0);
/// Every clip of `table` in the audio player's form (16-bit, ready to hand to the sound device), in
/// SynthesizeTable's order.
std::vector<platform::AudioClip> MakeAudioClips(const SoundTable& table, std::size_t threads);
/// Stores an empty clip, not yet ready, at the path of every clip of `table`; them, in
/// SynthesizeTable's order, for MakeAudioClips' clips to fill.
std::vector<std::shared_ptr<platform::AudioClip>> PromiseSoundAssets(platform::Resources& resources,
                                                                     const SoundTable& table);
/// The sound table of assets/sounds.json. Throws DataError.
SoundTable ReadShippedSounds();

}  // namespace content
