#include "progress/save_records.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace progress {
namespace {

using Json = nlohmann::ordered_json;

// Reads a value with its exact JSON type: a number where a bool belongs makes a bad file, not a 1.
void Read(const Json& value, const std::string& what, bool& out) {
  if (!value.is_boolean()) throw std::invalid_argument(what + " must be true or false");
  out = value.get<bool>();
}
// Every int of a record is a count of trial uses: from 0 up to the largest int, never wrapped.
void Read(const Json& value, const std::string& what, int& out) {
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                               : value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                                                     value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) throw std::invalid_argument(what + " must be a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()));
  out = static_cast<int>(value.get<std::int64_t>());
}
// A number beyond every float has no float to become.
void Read(const Json& value, const std::string& what, float& out) {
  if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
    throw std::invalid_argument(what + " must be a number within a float's range");
  }
  out = static_cast<float>(value.get<double>());
}
template <class T>
void Read(const Json& value, const std::string& what, std::vector<T>& out) {
  if (!value.is_array()) throw std::invalid_argument(what + " must be an array");
  out.assign(value.size(), T{});
  for (std::size_t i = 0; i < value.size(); ++i) {
    T item{};
    Read(value[i], what + "[" + std::to_string(i) + "]", item);
    out[i] = item;
  }
}
template <class T>
void Field(const Json& record, const char* name, T& out) {
  if (!record.is_object() || !record.contains(name)) throw std::invalid_argument(std::string(name) + " is missing");
  Read(record[name], name, out);
}

// A count that ran past the largest float (or a broken one) is written as a number the reader
// takes back, never as the null a JSON writer puts for it.
float Writable(float value) {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

// Entries past the end of a short saved array come from the designer's; a note saying which.
template <class T>
std::string FillFromDesign(std::vector<T>& saved, const std::vector<T>& design, const char* name) {
  if (saved.size() >= design.size()) return {};
  const std::string note = " " + std::string(name) + "[" + std::to_string(saved.size()) + ".." +
                           std::to_string(design.size() - 1) + "]";
  saved.insert(saved.end(), design.begin() + static_cast<std::ptrdiff_t>(saved.size()), design.end());
  return note;
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const TrapFamilyRecord& r) {
  j = {{"owned", r.owned}, {"trialNumber", r.trialNumber}, {"remaining", r.remaining}};
}
void from_json(const nlohmann::ordered_json& j, TrapFamilyRecord& r) {
  Field(j, "owned", r.owned);
  Field(j, "trialNumber", r.trialNumber);
  Field(j, "remaining", r.remaining);
}

void to_json(nlohmann::ordered_json& j, const MapRecord& r) { j = {{"owned", r.owned}, {"trial", r.trial}}; }
void from_json(const nlohmann::ordered_json& j, MapRecord& r) {
  Field(j, "owned", r.owned);
  Field(j, "trial", r.trial);
}

void to_json(nlohmann::ordered_json& j, const MissionRecord& r) { j = {{"amount", Writable(r.amount)}, {"claimed", r.claimed}}; }
void from_json(const nlohmann::ordered_json& j, MissionRecord& r) {
  Field(j, "amount", r.amount);
  Field(j, "claimed", r.claimed);
}

void to_json(nlohmann::ordered_json& j, const AchievementRecord& r) { j = {{"amount", Writable(r.amount)}, {"claimed", r.claimed}}; }
void from_json(const nlohmann::ordered_json& j, AchievementRecord& r) {
  Field(j, "amount", r.amount);
  Field(j, "claimed", r.claimed);
}

std::string FillFromDesign(TrapFamilyRecord& saved, const TrapFamilyRecord& design) {
  return FillFromDesign(saved.owned, design.owned, "owned") + FillFromDesign(saved.trialNumber, design.trialNumber, "trialNumber") +
         FillFromDesign(saved.remaining, design.remaining, "remaining");
}

std::string FillFromDesign(AchievementRecord& saved, const AchievementRecord& design) {
  return FillFromDesign(saved.claimed, design.claimed, "claimed");
}

}  // namespace progress
