/*
 * Reads JSON into typed, range-checked values and reports a bad one by source name and path. Text
 * is parsed once into a tree; a reader is a pointer into that tree plus the path that led there.
 * Field and Items step down to child readers, and the typed getters check the value before
 * converting it. Failed checks end in Fail, which throws DataError, so code after a check may rely
 * on it.
 */
#include "content/data_file.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/log.hpp"

namespace content {

// Shared by the readers made from one parse. They point straight into `root`, so the tree must
// stay unchanged while they are in use.
struct FieldReader::Source {
  std::string name;
  nlohmann::json root;
};

namespace {

std::string Describe(const nlohmann::json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array of " + std::to_string(value.size());
  std::string text = value.dump();
  // A long string is shown by its start: the message must stay one readable line.
  constexpr std::size_t kShown = 40;
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

// Stream formatting keeps bounds short in messages: 0.5 prints as "0.5", where std::to_string
// would give "0.500000".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The digit's value from 0 to 15, or -1 for any other character, which Color refuses.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

FieldReader::FieldReader(std::shared_ptr<const Source> source, const nlohmann::json* value, std::string path)
    : m_source(std::move(source)), m_value(value), m_path(std::move(path)) {}

void FieldReader::Fail(std::string_view expected) const {
  std::string message = m_source->name + ": ";
  if (!m_path.empty()) message += m_path + ": ";
  // A null value stands for a key that was not found, so there is nothing to describe.
  if (m_value == nullptr) {
    message += "missing, expected " + std::string(expected);
  } else {
    message += "expected " + std::string(expected) + ", got " + Describe(*m_value);
  }
  throw DataError(message);
}

FieldReader FieldReader::Field(std::string_view key) const {
  if (m_value == nullptr || !m_value->is_object()) Fail("an object");
  const std::string name(key);
  const auto it = m_value->find(name);
  // A missing key does not throw here: the child gets a null value, and the first getter called on
  // it reports the full path.
  const nlohmann::json* child = it == m_value->end() ? nullptr : &*it;
  const std::string shown = platform::Log::Printable(name);
  return FieldReader(m_source, child, m_path.empty() ? shown : m_path + "." + shown);
}

std::vector<std::string> FieldReader::Keys() const {
  if (m_value == nullptr || !m_value->is_object()) Fail("an object");
  std::vector<std::string> keys;
  keys.reserve(m_value->size());
  for (const auto& item : m_value->items()) keys.push_back(item.key());
  return keys;
}

std::vector<FieldReader> FieldReader::Items(std::size_t minCount, std::size_t maxCount) const {
  const std::string expected =
      "an array of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " entries";
  // The null test comes first, because the other tests dereference the value.
  if (m_value == nullptr || !m_value->is_array() || m_value->size() < minCount || m_value->size() > maxCount) {
    Fail(expected);
  }
  std::vector<FieldReader> items;
  items.reserve(m_value->size());
  for (std::size_t i = 0; i < m_value->size(); ++i) {
    // The index joins the path without a dot, so a field inside an entry reads like
    // "list[2].name".
    items.push_back(FieldReader(m_source, &(*m_value)[i], m_path + "[" + std::to_string(i) + "]"));
  }
  return items;
}

int FieldReader::Int(int min, int max) const {
  const std::string expected = "an integer from " + std::to_string(min) + " to " + std::to_string(max);
  // A number written 2.0 is stored as floating point and refused, even though it is whole.
  if (m_value == nullptr || !m_value->is_number_integer()) Fail(expected);
  // Compared as a double so that values beyond int's range are refused, not wrapped.
  const double value = m_value->get<double>();
  if (value < min || value > max) Fail(expected);
  return static_cast<int>(m_value->get<std::int64_t>());
}

float FieldReader::Float(float min, float max) const {
  const std::string expected = "a number from " + Number(min) + " to " + Number(max);
  if (m_value == nullptr || !m_value->is_number()) Fail(expected);
  // A number beyond every float has no float to become.
  const double number = m_value->get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail(expected);
  // Compared as the float it becomes, so that a bound written in the file as it is in code passes.
  const auto value = static_cast<float>(number);
  // With a minimum of 0.1f, the text 0.1 is as a double slightly below the bound, but equals it
  // once converted.
  if (value < min || value > max) Fail(expected);
  return value;
}

bool FieldReader::Bool() const {
  if (m_value == nullptr || !m_value->is_boolean()) Fail("true or false");
  return m_value->get<bool>();
}

std::string FieldReader::String() const {
  if (m_value == nullptr || !m_value->is_string() || m_value->get_ref<const std::string&>().empty()) {
    Fail("a string that is not empty");
  }
  return m_value->get<std::string>();
}

// The result is the position in `names`, so the order the caller lists them in decides what it
// gets back. Matching is exact, including case.
int FieldReader::Choice(std::initializer_list<std::string_view> names) const {
  std::string expected = "one of";
  const char* separator = " ";
  for (const std::string_view name : names) {
    expected += separator + ('"' + std::string(name) + '"');
    separator = ", ";
  }
  if (m_value != nullptr && m_value->is_string()) {
    const std::string& text = m_value->get_ref<const std::string&>();
    int index = 0;
    for (const std::string_view name : names) {
      if (text == name) return index;
      ++index;
    }
  }
  Fail(expected);
}

platform::Vec3 FieldReader::Color() const {
  constexpr std::string_view kExpected = "a colour written \"#rrggbb\"";
  if (m_value == nullptr || !m_value->is_string()) Fail(kExpected);
  const std::string& text = m_value->get_ref<const std::string&>();
  if (text.size() != 7 || text[0] != '#') Fail(kExpected);
  platform::Vec3 color{0.0f};
  for (int channel = 0; channel < 3; ++channel) {
    const int high = HexDigit(text[1 + channel * 2]);
    const int low = HexDigit(text[2 + channel * 2]);
    if (high < 0 || low < 0) Fail(kExpected);
    // Two hex digits make 0 to 255, scaled to 0..1: "#ff8000" gives 1, 128/255 (about 0.502) and
    // 0.
    color[channel] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return color;
}

FieldReader ParseDataFile(std::string_view text, std::string name) {
  auto source = std::make_shared<FieldReader::Source>();
  source->name = std::move(name);
  try {
    source->root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // A syntax error, or a number too large for any double ("1e400"). nlohmann's message starts
    // with its own error code; what follows it is what helps.
    std::string what = error.what();
    const std::size_t start = what.find("] ");
    if (start != std::string::npos) what = what.substr(start + 2);
    throw DataError(source->name + ": not valid JSON: " + what);
  }
  // Taken before `source` is moved from. The address stays valid because the move hands over
  // ownership and leaves the tree where it is.
  const nlohmann::json* root = &source->root;
  return FieldReader(std::move(source), root, "");
}

FieldReader LoadDataFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(path + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty, which is not valid JSON, so it ends in the parser's
  // DataError.
  text << file.rdbuf();
  return ParseDataFile(text.str(), path);
}

}  // namespace content
