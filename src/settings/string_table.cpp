/*
 * Holds one table of texts per language code and fills numbered placeholders in a text. Lookup
 * tries the asked language, then English, through TextsOf, and gives back the key itself when both
 * fail. FormatText works apart from the tables, on whatever text it is given.
 */
#include "settings/string_table.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace settings {

void StringTable::Add(const std::string& code, std::map<std::string, std::string> texts) {
  if (!Has(code)) m_codes.push_back(code);
  m_tables[code] = std::move(texts);
}

bool StringTable::Has(std::string_view code) const { return m_tables.find(code) != m_tables.end(); }

const std::map<std::string, std::string>& StringTable::TextsOf(std::string_view code) const {
  static const std::map<std::string, std::string> kNone;
  const auto it = m_tables.find(code);
  return it == m_tables.end() ? kNone : it->second;
}

const std::string& StringTable::Lookup(std::string_view code, const std::string& key) const {
  const std::map<std::string, std::string>& texts = TextsOf(code);
  if (const auto it = texts.find(key); it != texts.end()) return it->second;
  if (m_missing.emplace(std::string(code), key).second) {
    platform::Log::Error("text '" + key + "' is missing in language '" + std::string(code) + "'; showing the English one");
  }
  const std::map<std::string, std::string>& english = TextsOf(kEnglish);
  const auto it = english.find(key);
  // The result can be a reference to the caller's own `key`, so it must not outlive that argument.
  return it == english.end() ? key : it->second;
}

std::string FormatText(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text.find('}', at);
    // One or two digits count: in "{12}" `close` is `at` + 3, while "{}" and "{123}" are copied as
    // they stand.
    if (text[at] == '{' && close != std::string::npos && close > at + 1 && close <= at + 3 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at + 1), text.begin() + static_cast<std::ptrdiff_t>(close),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      const std::size_t index = std::stoul(text.substr(at + 1, close - at - 1));
      if (index < args.size()) {
        out += args[index];
        // Resuming after the brace means an inserted argument is not scanned for placeholders
        // itself.
        at = close + 1;
        continue;
      }
    }
    out += text[at++];
  }
  return out;
}

}  // namespace settings
