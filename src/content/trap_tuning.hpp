#pragma once
// The designer values of the traps (assets/traps.json): one record per trap, under the trap's
// name. A trap walks its own fields (traps::Tuning); its scene builder reads the rest (models,
// effects, pool sizes) through Field. Every value is checked as it is read, and a record holding
// a field nobody read is refused, so a misspelt name never passes unseen.

#include <set>
#include <string>
#include <string_view>

#include "content/data_file.hpp"
#include "traps/tuning.hpp"

namespace content {

class TrapTuning final : public traps::Tuning {
 public:
  /// The record `record`, whose sound numbers must be below `soundCount`.
  TrapTuning(FieldReader record, int soundCount);

  /// The member `key` of the record, for the builder's own reading.
  [[nodiscard]] FieldReader Field(std::string_view key);
  /// The record `key` nested in this one, for a part the trap carries (a plane, a bomb).
  [[nodiscard]] TrapTuning Group(std::string_view key);
  /// Stops the reading if the record holds a field that was not read.
  void CheckAllRead() const;

  void Real(const char* name, float& value, float min, float max) override;
  void Int(const char* name, int& value, int min, int max) override;
  void Span(const char* name, std::array<float, 2>& value, float min, float max) override;
  void Vector(const char* name, platform::Vec3& value, float min, float max) override;
  void Sound(const char* name, int& value) override;
  void Sounds(const char* name, std::span<int> values) override;

 private:
  [[nodiscard]] int ReadSound(const FieldReader& field) const;

  FieldReader m_record;
  int m_soundCount;
  std::set<std::string, std::less<>> m_read;
};

/// The traps' designer data: the root of a parsed traps.json, and the number of sounds.
class TrapTuningFile {
 public:
  /// The data whose root value is `root`, its sound numbers below `soundCount`.
  TrapTuningFile(FieldReader root, int soundCount) : m_root(std::move(root)), m_soundCount(soundCount) {}

  /// The record of trap `name`; fails when the file has none.
  [[nodiscard]] TrapTuning For(std::string_view name) const;
  /// Stops the reading if the file holds a record for a name that is no trap's.
  void CheckNames() const;

 private:
  FieldReader m_root;
  int m_soundCount;
};

/// Reads assets/traps.json, its sound numbers checked against assets/sounds.json.
TrapTuningFile LoadTrapTuning();

}  // namespace content
