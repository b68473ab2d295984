#include "content/audio/sound_table.hpp"

#include <set>

#include "content/audio/recipe_fields.hpp"

namespace content {
namespace {

// Clip names become resource paths and file names: kept to characters that are safe in both.
std::string ReadClipName(const FieldReader& field, std::set<std::string>& taken) {
  const std::string name = field.String();
  if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
    field.Fail("a name of lower-case letters, digits and \"_\"");
  }
  if (!taken.insert(name).second) field.Fail("a name no other clip has");
  return name;
}

SoundSettings ReadSound(const FieldReader& field, std::set<std::string>& taken) {
  SoundSettings sound;
  sound.name = ReadClipName(field.Field("name"), taken);
  sound.use = field.Field("use").String();
  sound.loop = field.Field("loop").Bool();
  // A loop's round must be long enough not to be heard repeating, and to hide its seam in.
  sound.length = sound.loop ? field.Field("length").Float(1.0f, 30.0f) : field.Field("length").Float(0.01f, 30.0f);
  sound.volume = ReadLevel(field.Field("volume"));
  sound.spatialBlend = ReadLevel(field.Field("spatialBlend"));
  sound.voices = field.Field("voices").Int(1, 8);
  sound.recipe = ReadSoundRecipe(field.Field("recipe"));
  return sound;
}

}  // namespace

SoundTable ReadSoundTable(const FieldReader& root) {
  SoundTable table;
  table.sampleRate = root.Field("sampleRate").Int(8000, 96000);
  table.musicSampleRate = root.Field("musicSampleRate").Int(8000, 96000);
  std::set<std::string> taken;
  for (const FieldReader& sound : root.Field("sounds").Items(kLeastSounds, 128)) {
    table.sounds.push_back(ReadSound(sound, taken));
  }
  for (const FieldReader& music : root.Field("music").Items(2, 8)) {
    table.music.push_back(
        {ReadClipName(music.Field("name"), taken), music.Field("use").String(), ReadSong(music.Field("song"))});
  }
  return table;
}

std::string SoundAssetPath(std::string_view name) { return "Audio/" + std::string(name); }

}  // namespace content
