#pragma once
// The game's sound table (assets/sounds.json): every sound effect under its sound number, and the
// music loops, each with the recipe its clip is synthesized from.

#include <string>
#include <string_view>
#include <vector>

#include "content/audio/song.hpp"
#include "content/audio/sound_recipe.hpp"
#include "content/data_file.hpp"
#include "settings/sound_id.hpp"

namespace content {

/// One sound effect: what the audio player needs for its voices, and how its clip is made.
struct SoundSettings {
  /// Clip name; the clip is the asset at SoundAssetPath(name) and the voices bear the name too.
  std::string name;
  /// What the game plays it for, for whoever picks sound numbers.
  std::string use;
  /// Seconds of one play, or of one round of a loop.
  float length = 1.0f;
  /// Whether its voices repeat it until stopped.
  bool loop = false;
  /// Volume of its voices, 0 to 1.
  float volume = 1.0f;
  /// 0 plays it flat (2D), 1 places it fully in the world (3D).
  float spatialBlend = 1.0f;
  /// How many copies of it can play at once, 1 to 8.
  int voices = 1;
  /// How its clip is synthesized.
  SoundRecipe recipe;
};

/// One music loop.
struct MusicSettings {
  /// Clip name; the clip is the asset at SoundAssetPath(name).
  std::string name;
  /// Where the game plays it.
  std::string use;
  /// What is played.
  Song song;
};

/// The whole table.
struct SoundTable {
  /// Samples per second of the sound effects.
  int sampleRate = 44100;
  /// Samples per second of the music, which needs less top and takes most room.
  int musicSampleRate = 22050;
  /// The sound effects; the index is the sound number the game plays them by (settings::SoundId
  /// names the ones it plays by name).
  std::vector<SoundSettings> sounds;
  /// The music loops, by settings::MusicId.
  std::vector<MusicSettings> music;
};

/// The fewest sound effects a table may hold: the game plays some by name, up to the second click.
inline constexpr int kLeastSounds = static_cast<int>(settings::SoundId::kClickSecondary) + 1;

/// The table in a sounds file whose root value is `root`.
SoundTable ReadSoundTable(const FieldReader& root);
/// The resource path of the clip named `name`: "Audio/" + name.
std::string SoundAssetPath(std::string_view name);

}  // namespace content
