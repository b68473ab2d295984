#pragma once
// Designer data files (JSON under assets/), read field by field with types and ranges checked.
// The first bad field stops the reading with one message naming the file, the field's path and
// what was expected, e.g. "maps.json: maps[2].floors.max: expected an integer from 3 to 30, got 45".

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace content {

/// The one error of data reading; its message is ready to show as it is.
class DataError : public std::runtime_error {
 public:
  /// An error with `message` as it is to be shown.
  using std::runtime_error::runtime_error;
};

/// One value of a data file at a known path; readers of missing values fail only when read.
class FieldReader {
 public:
  /// The member `key` of this object (it may be missing); fails unless this value is an object.
  [[nodiscard]] FieldReader Field(std::string_view key) const;
  /// The names of this object's members, in name order; fails unless this value is an object.
  [[nodiscard]] std::vector<std::string> Keys() const;
  /// The elements of this array, which must have `minCount` to `maxCount` of them.
  [[nodiscard]] std::vector<FieldReader> Items(std::size_t minCount, std::size_t maxCount) const;

  /// An integer in [min, max].
  [[nodiscard]] int Int(int min, int max) const;
  /// A number in [min, max].
  [[nodiscard]] float Float(float min, float max) const;
  /// true or false.
  [[nodiscard]] bool Bool() const;
  /// A string that is not empty.
  [[nodiscard]] std::string String() const;
  /// One of `names`, as its index in the list.
  [[nodiscard]] int Choice(std::initializer_list<std::string_view> names) const;
  /// A colour written "#rrggbb", as channels in [0, 1].
  [[nodiscard]] platform::Vec3 Color() const;

  /// Stops the reading: "file: path: expected <expected>, got <value>" (or "missing, expected").
  [[noreturn]] void Fail(std::string_view expected) const;
  /// Where the value sits in its file, e.g. "maps[2].floors.max"; empty for the root.
  [[nodiscard]] const std::string& GetPath() const { return m_path; }

 private:
  friend FieldReader ParseDataFile(std::string_view text, std::string name);
  struct Source;

  FieldReader(std::shared_ptr<const Source> source, const nlohmann::json* value, std::string path);

  std::shared_ptr<const Source> m_source;
  const nlohmann::json* m_value;  // null when the field is missing
  std::string m_path;
};

/// Parses `text` as the data file called `name` (the name the messages show); its root value.
FieldReader ParseDataFile(std::string_view text, std::string name);
/// Reads and parses the data file at `path`; its root value.
FieldReader LoadDataFile(const std::string& path);

}  // namespace content
