/*
 * Feeds small JSON tables to ReadSoundTable and checks both the values read and the exact wording
 * of the errors. SmallTable builds a valid table from Sound and Music entries; one test reads it
 * as it stands, while another makes one change at a time and compares the text ErrorOf returns.
 * Sound i uses recipe family i % 6, so the positions written in the cases and their messages
 * depend on the order of kFamilies.
 */
#include "content/audio/sound_table.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace content {
namespace {

using nlohmann::json;

// One valid recipe of each family, in the order of SoundRecipe's alternatives.
const char* const kFamilies[] = {
    R"({"kind": "blast", "decay": 0.2, "pitch": 90, "thump": 0.5, "sub": 0.5, "crack": 0.5, "brightness": 4000,
        "crackle": 0.2, "rumble": 0.2, "metal": 0, "drive": 0.3, "reverb": 0.2})",
    R"({"kind": "grains", "rate": 100, "rateEnd": 10, "grainLength": 0.02, "low": 200, "high": 2000, "ring": 0,
        "bed": 0, "bedLow": 100, "bedHigh": 1000, "reverb": 0.2})",
    R"({"kind": "drone", "pitch": 100, "wave": "saw", "tone": 1, "detune": 0, "brightness": 2000, "pulse": 0,
        "pulseDepth": 0, "wobble": 0, "wobbleDepth": 0, "noise": 0, "noiseColour": "pink", "noiseFreq": 800,
        "noiseQ": 1, "gust": 0, "drive": 0})",
    R"({"kind": "sweep", "attack": 0.01, "release": 0.05, "wave": "sine", "tone": 1, "from": 1000, "to": 500,
        "curve": 1, "vibrato": 0, "vibratoDepth": 0, "noise": 0, "noiseFrom": 2000, "noiseTo": 500, "noiseQ": 1,
        "echo": 0})",
    R"({"kind": "voice", "attack": 0.01, "release": 0.05, "pitch": 80, "pitchEnd": 60, "jitter": 0.3, "vibrato": 0,
        "vibratoDepth": 0, "flutter": 0, "flutterDepth": 0, "rough": 0.3, "breath": 0.2,
        "formants": [{"freq": 500, "q": 5, "gain": 1}], "shift": 1, "drive": 0.3, "reverb": 0.2})",
    R"({"kind": "notes", "instrument": "bell", "notes": [{"at": 0, "key": 69, "length": 0.05, "level": 1}],
        "echo": 0, "reverb": 0})",
};
// The place of the notes recipe in kFamilies, and so also of the first sound that uses it, since 5
// % 6 is 5.
constexpr int kNotesFamily = 5;

// The remainder of the index picks the family, so sounds 3, 9 and 15 are sweeps, while the number
// in the name keeps names distinct, as the table demands. The length of 0.1 passes only because
// loop is false: a loop must last at least 1.
json Sound(int index) {
  return {{"name", "s" + std::to_string(index)},
          {"use", "a test"},
          {"length", 0.1},
          {"loop", false},
          {"volume", 0.5},
          {"spatialBlend", 1},
          {"voices", 2},
          {"recipe", json::parse(kFamilies[index % 6])}};
}

// The entries share one song and differ only in name. The leading m keeps them apart from the
// sounds, because a music loop may not take a sound's name.
json Music(int index) {
  json song = json::parse(R"({"tempo": 120, "bars": 2, "root": 60, "scale": "major", "chords": [1, 5], "chordNotes": 3,
    "swing": 0, "room": 0.3, "reverb": 0.1,
    "parts": [{"instrument": "pad", "level": 0.5, "octave": 0, "follow": "chord", "steps": ["*---------------"]}],
    "drums": [{"drum": "kick", "level": 0.5, "steps": ["x...x...x...x..."]}]})");
  return {{"name", "m" + std::to_string(index)}, {"use", "a test"}, {"song", song}};
}

// The smallest table the game accepts: sounds up to the numbers it plays by value, two music loops.
json SmallTable() {
  // The braces around the two music entries make a JSON array, because the entries are objects and
  // not pairs of a name and a value.
  json table = {
      {"sampleRate", 22050}, {"musicSampleRate", 11025}, {"sounds", json::array()}, {"music", {Music(0), Music(1)}}};
  // Adds exactly the least number accepted, so removing a single sound is enough to make the table
  // too short.
  for (int i = 0; i < kLeastSounds; ++i) table["sounds"].push_back(Sound(i));
  return table;
}

// Writes the table out as text and parses it again, so that each case passes through ParseDataFile
// as well as the reader and the messages carry the file name. Only DataError becomes a returned
// string; another exception leaves the function and fails the test.
std::string ErrorOf(const json& file) {
  try {
    (void)ReadSoundTable(ParseDataFile(file.dump(), "sounds.json"));
  } catch (const DataError& error) {
    return error.what();
  }
  // A broken table that is accepted gives this text, which matches none of the expected messages
  // and so fails its case.
  return "no error";
}

TEST(SoundTableTest, ReadsEverySoundAndEveryMusicLoop) {
  const SoundTable table = ReadSoundTable(ParseDataFile(SmallTable().dump(), "sounds.json"));
  EXPECT_EQ(table.sampleRate, 22050);
  EXPECT_EQ(table.musicSampleRate, 11025);
  ASSERT_EQ(table.sounds.size(), static_cast<std::size_t>(kLeastSounds));
  for (std::size_t i = 0; i < table.sounds.size(); ++i) {
    const SoundSettings& sound = table.sounds[i];
    EXPECT_EQ(sound.name, "s" + std::to_string(i));
    // Each family's recipe comes back as that family.
    EXPECT_EQ(sound.recipe.index(), i % 6) << sound.name;
  }
  const SoundSettings& first = table.sounds[0];
  EXPECT_EQ(first.use, "a test");
  EXPECT_EQ(first.length, 0.1f);
  EXPECT_FALSE(first.loop);
  EXPECT_EQ(first.volume, 0.5f);
  EXPECT_EQ(first.spatialBlend, 1.0f);
  EXPECT_EQ(first.voices, 2);
  EXPECT_EQ(std::get<BlastRecipe>(first.recipe).brightness, 4000.0f);
  const NotesRecipe& tune = std::get<NotesRecipe>(table.sounds[kNotesFamily].recipe);
  ASSERT_EQ(tune.notes.size(), 1u);
  EXPECT_EQ(tune.notes[0].key, 69);

  ASSERT_EQ(table.music.size(), 2u);
  const Song& song = table.music[1].song;
  EXPECT_EQ(table.music[1].name, "m1");
  EXPECT_EQ(song.chords, (std::vector<int>{1, 5}));
  // Two bars of four beats at 120 beats a minute: eight beats of half a second.
  EXPECT_EQ(song.GetSeconds(), 4.0f);
  ASSERT_EQ(song.parts.size(), 1u);
  EXPECT_EQ(song.parts[0].instrument, Instrument::kPad);
  EXPECT_TRUE(song.parts[0].followsChords);
  ASSERT_EQ(song.drums.size(), 1u);
  EXPECT_EQ(song.drums[0].bars, (std::vector<std::string>{"x...x...x...x..."}));
}

// One change to the valid table and the full error text it must cause. Because null stands for
// removal, a case cannot set a field to null.
struct BrokenTable {
  const char* what;
  const char* field;  // JSON pointer into the table
  json value;         // null removes the field
  const char* message;
};

TEST(SoundTableTest, BrokenEntriesNameFileFieldAndExpectation) {
  // Some cases break a rule that ties two fields together. Turning on loop raises the least length
  // to 1, so the error names length and not loop; a high of 100 is refused because that recipe's
  // low is 200. Removing /sounds/15 leaves 15 sounds where 16 are required.
  const BrokenTable cases[] = {
      {"volume above full", "/sounds/3/volume", 1.5,
       "sounds.json: sounds[3].volume: expected a number from 0 to 1, got 1.5"},
      {"too many voices", "/sounds/3/voices", 9,
       "sounds.json: sounds[3].voices: expected an integer from 1 to 8, got 9"},
      {"no loop flag", "/sounds/3/loop", nullptr, "sounds.json: sounds[3].loop: missing, expected true or false"},
      {"loop too short to hide its seam", "/sounds/3/loop", true,
       "sounds.json: sounds[3].length: expected a number from 1 to 30, got 0.1"},
      {"name unfit for a path", "/sounds/3/name", "Big Bang",
       R"(sounds.json: sounds[3].name: expected a name of lower-case letters, digits and "_", got "Big Bang")"},
      {"name taken", "/sounds/3/name", "s1",
       R"(sounds.json: sounds[3].name: expected a name no other clip has, got "s1")"},
      {"unknown family", "/sounds/3/recipe/kind", "laser",
       R"(sounds.json: sounds[3].recipe.kind: expected one of "blast", "grains", "drone", "sweep", "voice", "notes", got "laser")"},
      {"blast without decay", "/sounds/0/recipe/decay", nullptr,
       "sounds.json: sounds[0].recipe.decay: missing, expected a number from 0.01 to 4"},
      {"grains with the band upside down", "/sounds/1/recipe/high", 100,
       "sounds.json: sounds[1].recipe.high: expected a number from 200 to 20000, got 100"},
      {"unknown wave", "/sounds/2/recipe/wave", "noise",
       R"(sounds.json: sounds[2].recipe.wave: expected one of "sine", "triangle", "saw", "square", got "noise")"},
      {"sweep to an unheard pitch", "/sounds/3/recipe/to", 5,
       "sounds.json: sounds[3].recipe.to: expected a number from 10 to 20000, got 5"},
      {"voice without a mouth", "/sounds/4/recipe/formants", json::array(),
       "sounds.json: sounds[4].recipe.formants: expected an array of 1 to 5 entries, got an array of 0"},
      {"key off the keyboard", "/sounds/5/recipe/notes/0/key", 130,
       "sounds.json: sounds[5].recipe.notes[0].key: expected an integer from 12 to 120, got 130"},
      {"unknown instrument", "/sounds/5/recipe/instrument", "kazoo",
       R"(sounds.json: sounds[5].recipe.instrument: expected one of "bell", "keys", "pluck", "chip", "brass", "pad", "bass", "lead", got "kazoo")"},
      {"a numbered sound missing", "/sounds/15", nullptr,
       "sounds.json: sounds: expected an array of 16 to 128 entries, got an array of 15"},
      {"sample rate too low", "/sampleRate", 100,
       "sounds.json: sampleRate: expected an integer from 8000 to 96000, got 100"},
      {"one music loop only", "/music/1", nullptr,
       "sounds.json: music: expected an array of 2 to 8 entries, got an array of 1"},
      {"music named like a sound", "/music/0/name", "s2",
       R"(sounds.json: music[0].name: expected a name no other clip has, got "s2")"},
      {"chord off the scale", "/music/0/song/chords/1", 8,
       "sounds.json: music[0].song.chords[1]: expected an integer from 1 to 7, got 8"},
      {"pattern a bar short", "/music/1/song/parts/0/steps/0", "1---",
       R"(sounds.json: music[1].song.parts[0].steps[0]: expected 16 steps, each one of ".-123456789*", got "1---")"},
      {"note in a drum pattern", "/music/1/song/drums/0/steps/0", "x...1...........",
       R"(sounds.json: music[1].song.drums[0].steps[0]: expected 16 steps, each one of ".xo", got "x...1...........")"},
  };
  for (const BrokenTable& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so that an earlier change cannot cause a later error.
    json broken = SmallTable();
    const json::json_pointer field(c.field);
    if (!c.value.is_null()) {
      broken[field] = c.value;
    } else if (broken[field.parent_pointer()].is_array()) {
      // An array entry is erased by its number, so the pointer's last part is converted from text:
      // /sounds/15 gives 15. Erasing by key, as objects need, would throw on an array.
      broken[field.parent_pointer()].erase(std::stoul(field.back()));
    } else {
      broken[field.parent_pointer()].erase(field.back());
    }
    // The whole text is compared, so a change to the reader's wording, field paths or limits must
    // be matched in the cases above.
    EXPECT_EQ(ErrorOf(broken), c.message);
  }
}

TEST(SoundTableTest, ClipsLiveUnderAudio) { EXPECT_EQ(SoundAssetPath("gold_spent"), "Audio/gold_spent"); }

}  // namespace
}  // namespace content
