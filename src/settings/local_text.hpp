#pragma once
// Marks a label as showing a text of the string table: the key (and the numbers put into the
// text), which the label is shown in again whenever the language changes.

#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace settings {

class LocalText final : public platform::Copyable<LocalText, platform::Component> {
 public:
  /// A label that shows the text of `key` with `args` filled in.
  explicit LocalText(std::string key = {}, std::vector<std::string> args = {})
      : m_key(std::move(key)), m_args(std::move(args)) {}

  /// The key of the text shown.
  [[nodiscard]] const std::string& GetKey() const { return m_key; }
  /// Shows the text of `key` with `args` from now on.
  void SetKey(std::string key, std::vector<std::string> args = {});
  /// Sets the label on this object to the text in the language in use.
  void Refresh() const;

 protected:
  /// The language may have changed since the label was built hidden.
  void OnCreate() override { Refresh(); }

 private:
  std::string m_key;
  std::vector<std::string> m_args;
};

}  // namespace settings
