/*
 * Hands out the values of a trap's record while noting which keys were asked for. The typed
 * readers all go through Field, which does the noting, and CheckAllRead later compares the notes
 * with the keys really present. TrapTuningFile cuts the records out of the whole file and passes
 * on the number of sounds, which bounds every sound number.
 */
#include "content/trap_tuning.hpp"

#include "content/assets.hpp"
#include "content/audio/sound_table.hpp"
#include "traps/trap_names.hpp"

namespace content {

TrapTuning::TrapTuning(FieldReader record, int soundCount) : m_record(std::move(record)), m_soundCount(soundCount) {
  // An absent record or one that is no object fails here, before any field is read.
  (void)m_record.Keys();
}

FieldReader TrapTuning::Field(std::string_view key) {
  m_read.emplace(key);
  return m_record.Field(key);
}

// The nested record starts its own set of read keys, while this one notes only the group's key.
// CheckAllRead here therefore does not look inside the group; that takes a call on the group
// itself.
TrapTuning TrapTuning::Group(std::string_view key) { return TrapTuning(Field(key), m_soundCount); }

void TrapTuning::CheckAllRead() const {
  for (const std::string& key : m_record.Keys()) {
    if (!m_read.contains(key)) m_record.Field(key).Fail("no such field: the trap does not read it");
  }
}

void TrapTuning::Real(const char* name, float& value, float min, float max) { value = Field(name).Float(min, max); }

void TrapTuning::Int(const char* name, int& value, int min, int max) { value = Field(name).Int(min, max); }

void TrapTuning::Span(const char* name, std::array<float, 2>& value, float min, float max) {
  const FieldReader field = Field(name);
  const std::vector<FieldReader> items = field.Items(2, 2);
  const std::array<float, 2> read{items[0].Float(min, max), items[1].Float(min, max)};
  // Equal ends are accepted: [2, 5] and [3, 3] pass, [5, 2] is refused. `value` is written only
  // after this check.
  if (read[0] > read[1]) field.Fail("[low, high] with low not above high");
  value = read;
}

void TrapTuning::Vector(const char* name, platform::Vec3& value, float min, float max) {
  const std::vector<FieldReader> items = Field(name).Items(3, 3);
  value = {items[0].Float(min, max), items[1].Float(min, max), items[2].Float(min, max)};
}

void TrapTuning::Sound(const char* name, int& value) { value = ReadSound(Field(name)); }

void TrapTuning::Sounds(const char* name, std::span<int> values) {
  // The list must be as long as the caller's span, which this method cannot resize.
  const std::vector<FieldReader> items = Field(name).Items(values.size(), values.size());
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = ReadSound(items[k]);
}

// With 40 sounds the valid numbers are 0 to 39.
int TrapTuning::ReadSound(const FieldReader& field) const { return field.Int(0, m_soundCount - 1); }

// Each call returns a fresh record with nothing marked as read, so one trap's readers have to
// share a single result.
TrapTuning TrapTuningFile::For(std::string_view name) const { return TrapTuning(m_root.Field(name), m_soundCount); }

void TrapTuningFile::CheckNames() const {
  for (const std::string& key : m_root.Keys()) {
    if (traps::ResetOrderOf(key) == traps::kTrapNames.size()) m_root.Field(key).Fail("a record named after a trap's controller");
  }
}

TrapTuningFile LoadTrapTuning() {
  // The sounds are read first because their count is needed to build the trap file's reader.
  const auto sounds = static_cast<int>(ReadSoundTable(LoadDataFile(AssetPath("sounds.json"))).sounds.size());
  TrapTuningFile file(LoadDataFile(AssetPath("traps.json")), sounds);
  file.CheckNames();
  return file;
}

}  // namespace content
