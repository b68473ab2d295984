#pragma once
// The language the game speaks: chosen from the system's preferred languages at the first start,
// changed in the settings and kept in the preference store. Every label that shows a text of the
// string table carries a LocalText, so a change of language re-labels every screen at once.

#include <string>
#include <utility>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/event.hpp"
#include "settings/string_table.hpp"

namespace platform {
class Text;
}  // namespace platform

namespace settings {

class Language final : public base::Controller<Language> {
 public:
  /// A controller that speaks the languages of `table`.
  explicit Language(StringTable table = {}) : _Table(std::move(table)) {}

  /// The texts of every language (designer-set).
  StringTable _Table;
  /// Runs after a change of language has re-labelled the screens.
  platform::Event<> onChanged;

  /// The code of the language in use.
  [[nodiscard]] const std::string& GetCode() const { return m_code; }
  /// The text of `key` in the language in use.
  [[nodiscard]] const std::string& Text(const std::string& key) const { return _Table.Lookup(m_code, key); }
  /// Speaks language `code` from now on (a code without a table changes nothing), stores it and
  /// re-labels every screen.
  void SetLanguage(const std::string& code);
  /// The previous (-1) or next (1) language of the table, going round at either end.
  void ChangeLanguage(int _number);

 protected:
  /// Reads the stored language (the system's preferred one at the first start).
  void Awake() override;

 private:
  std::string m_code = StringTable::kEnglish;
};

/// The text of `key` in the language in use, "{0}"... filled from `args`; the key itself when no
/// language controller runs (a panel built on its own shows its designer names as they are).
[[nodiscard]] std::string Say(const std::string& key, const std::vector<std::string>& args = {});
/// Shows the text of `key` on `label`, now and after every change of language.
void SayOn(platform::Text& label, std::string key, std::vector<std::string> args = {});

}  // namespace settings
