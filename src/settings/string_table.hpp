#pragma once
// The game's words in every language it speaks: per language, one table from a key named for
// what the text is ("popup.buy.title") to its UTF-8 text. English is the language every other
// one falls back on, key by key.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

class StringTable {
 public:
  /// The code of the language every other one falls back on.
  static constexpr const char* kEnglish = "en";
  /// The key whose text names a language in its own words ("English", "中文").
  static constexpr const char* kNameKey = "language.name";

  /// Adds (or replaces) the texts of language `code`; languages keep the order they came in.
  void Add(const std::string& code, std::map<std::string, std::string> texts);
  /// The language codes, in the order they were added.
  [[nodiscard]] const std::vector<std::string>& GetCodes() const { return m_codes; }
  /// Whether language `code` has a table.
  [[nodiscard]] bool Has(std::string_view code) const;
  /// The texts of language `code`; empty when it has no table.
  [[nodiscard]] const std::map<std::string, std::string>& TextsOf(std::string_view code) const;
  /// The text of `key` in language `code`; the English one (after one log line per key and
  /// language) when that language lacks it; the key itself when English lacks it too.
  [[nodiscard]] const std::string& Lookup(std::string_view code, const std::string& key) const;

 private:
  std::vector<std::string> m_codes;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> m_tables;
  // The (language, key) pairs already logged as missing, so each is said once.
  mutable std::set<std::pair<std::string, std::string>> m_missing;
};

/// `text` with each "{0}", "{1}", ... replaced by that argument; other braces stay as they are.
[[nodiscard]] std::string FormatText(const std::string& text, const std::vector<std::string>& args);

}  // namespace settings
