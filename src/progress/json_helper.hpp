#pragma once
// The save files' text: one object whose only member "Items" is the array of records, compact.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace progress {

class JsonHelper {
 public:
  /// The array of records of a save text, each still to be read; throws std::exception with the
  /// reason when the text is not a save text.
  static nlohmann::ordered_json ItemsOf(std::string_view text) {
    nlohmann::ordered_json wrapper = nlohmann::ordered_json::parse(text);
    if (!wrapper.is_object() || !wrapper.contains("Items") || !wrapper["Items"].is_array()) {
      throw std::invalid_argument("no Items array");
    }
    return std::move(wrapper["Items"]);
  }

  /// The records of a save text; throws std::exception with the reason when it is not one.
  template <class Record>
  static std::vector<Record> FromJson(std::string_view text) {
    return ItemsOf(text).get<std::vector<Record>>();
  }

  /// The save text of `items`: compact, or indented when `prettyPrint`.
  template <class Record>
  static std::string ToJson(const std::vector<Record>& items, bool prettyPrint = false) {
    nlohmann::ordered_json wrapper;
    wrapper["Items"] = items;
    return wrapper.dump(prettyPrint ? 4 : -1);
  }
};

}  // namespace progress
