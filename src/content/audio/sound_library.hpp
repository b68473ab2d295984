#pragma once
// The game's clips made from the sound table at start-up and stored as shared assets, where the
// audio player finds them by path.

#include <memory>
#include <string>
#include <vector>

#include "content/audio/sound_clip.hpp"
#include "content/audio/sound_table.hpp"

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

/// Every clip of `table`, the sounds by number and then the music, made on all cores.
std::vector<NamedClip> SynthesizeTable(const SoundTable& table);
/// Stores every clip of `clips` at its path as the audio player's platform::AudioClip.
void AddSoundAssets(platform::Resources& resources, const std::vector<NamedClip>& clips);
/// Makes and stores every clip of assets/sounds.json; the table, for the voices. Throws DataError.
SoundTable LoadSounds(platform::Resources& resources);

}  // namespace content
