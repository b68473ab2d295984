#pragma once
// The consent step on a machine without a consent service: whether the player must be offered
// the privacy options comes from "consent.json" in the data folder ({"privacyOptionsRequired":
// true}); without the file they are offered, the careful default.

#include <functional>

namespace platform {

class Storage;

class ConsentStep {
 public:
  /// The file the answer comes from.
  static constexpr const char* kFileName = "consent.json";

  /// A step reading `storage`'s data folder.
  explicit ConsentStep(Storage& storage) : m_storage(&storage) {}
  /// Runs the step; `done` gets whether the privacy options must be offered.
  void Run(const std::function<void(bool privacyOptionsRequired)>& done) const;

 private:
  Storage* m_storage;
};

}  // namespace platform
