/*
 * Reads from a JSON file whether the privacy options must be offered and hands the answer to the
 * callback before Run returns.
 */
#include "platform/services/consent_step.hpp"

#include <nlohmann/json.hpp>

#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"

namespace platform {

void ConsentStep::Run(const std::function<void(bool privacyOptionsRequired)>& done) const {
  bool required = true;
  if (const std::optional<std::string> text = m_storage->Read(kFileName)) {
    // The false argument makes broken text give a discarded value instead of an exception. That
    // value is no object, so it ends in the error branch with `required` still true.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_object() && root.contains("privacyOptionsRequired") && root["privacyOptionsRequired"].is_boolean()) {
      required = root["privacyOptionsRequired"].get<bool>();
    } else {
      Log::Error(std::string("consent file '") + kFileName + "' has no true/false privacyOptionsRequired; offering the options");
    }
  }
  Log::Info(std::string("consent step done; privacy options ") + (required ? "offered" : "not needed"));
  if (done) done(required);
}

}  // namespace platform
